#include "model/amounts.h"
#include "model/medicare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

using medicare::IndexedAmount;
using medicare::IndexedThresholds;
using medicare::TierOf;

// The surcharge per person for an income of the tiers of 2026, without inflation.
std::int32_t Surcharge2026(bool joint, double income) {
    return IndexedAmount(TierOf(income, IndexedThresholds(joint, 1.0)), 1.0);
}

TEST(Medicare, SurchargeAtEveryTierEdge) {
    struct Case {
        bool joint;
        double income;
        std::int32_t surcharge;
    };
    const Case cases[] = {
        {false, 0, 0},
        {false, 109'000, 0}, // over the threshold, not at it
        {false, 109'000.5, 1'148},
        {false, 109'001, 1'148},
        {false, 137'000, 1'148},
        {false, 137'001, 2'885},
        {false, 171'000, 2'885},
        {false, 171'001, 4'620},
        {false, 205'000, 4'620},
        {false, 205'001, 6'355},
        {false, 499'999, 6'355},
        {false, 500'000, 6'936}, // the top tier starts at its threshold
        {false, 5'000'000, 6'936},
        {true, 109'001, 0}, // a couple's thresholds are twice as high
        {true, 218'000, 0},
        {true, 218'001, 1'148},
        {true, 274'000, 1'148},
        {true, 274'001, 2'885},
        {true, 342'000, 2'885},
        {true, 342'001, 4'620},
        {true, 410'000, 4'620},
        {true, 410'001, 6'355},
        {true, 749'999, 6'355},
        {true, 750'000, 6'936},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Surcharge2026(c.joint, c.income), c.surcharge)
            << (c.joint ? "MFJ " : "Single ") << c.income;
    }
}

TEST(Medicare, ThresholdsRiseWithTheFactorOfTheIncomeYear) {
    // 2.5 % for three years: 109000 × 1.0769 = 117381 and 137000 × 1.0769 = 147534 go to the
    // nearest 1000.
    const double factor = std::pow(1.025, 3);
    EXPECT_EQ(IndexedThresholds(false, factor),
              (medicare::Thresholds{117'000, 148'000, 184'000, 221'000, 538'000}));
    EXPECT_EQ(IndexedThresholds(true, factor),
              (medicare::Thresholds{235'000, 295'000, 368'000, 442'000, 808'000}));
    EXPECT_EQ(IndexedThresholds(true, 1.0),
              (medicare::Thresholds{218'000, 274'000, 342'000, 410'000, 750'000}));

    // Halves go up, in double precision: 750000 × 1.002 is exactly 751500, while 500000 × 1.001
    // lies just below 500500.
    EXPECT_EQ(IndexedThresholds(true, std::pow(1.002, 1))[4], 752'000);
    EXPECT_EQ(IndexedThresholds(false, std::pow(1.001, 1))[4], 500'000);

    // Indexed, an income over the old threshold may be under the new one.
    EXPECT_EQ(TierOf(117'000, IndexedThresholds(false, factor)), 0);
    EXPECT_EQ(TierOf(117'001, IndexedThresholds(false, factor)), 1);
    EXPECT_EQ(TierOf(538'000, IndexedThresholds(false, factor)), 5);
}

TEST(Medicare, AmountsRiseWithTheFactorOfTheSurchargeYear) {
    struct Case {
        int tier;
        double factor;
        std::int32_t amount;
    };
    const Case cases[] = {
        {0, 1.0, 0},
        {0, 2.0, 0},
        {1, 1.0, 1'148},
        {5, 1.0, 6'936},
        {1, std::pow(1.025, 5), 1'299}, // 1298.86
        {5, std::pow(1.025, 5), 7'847}, // 7847.45
        {3, 1.025, 4'736},              // 4735.5 to the even 4736
        {3, 1.075, 4'966},              // 4966.5 to the even 4966
        {1, 1.125, 1'292},              // 1291.5 to the even 1292
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IndexedAmount(c.tier, c.factor), c.amount) << c.tier << " at " << c.factor;
    }
}

TEST(Medicare, IndexedFiguresWithoutA32BitResultAreRefused) {
    // 750000 × 3000 is past 2^31: no threshold wraps around.
    EXPECT_THROW(IndexedThresholds(true, 3'000.0), AmountOutOfRange);
    EXPECT_THROW(IndexedThresholds(false, NAN), AmountOutOfRange);
    EXPECT_THROW(IndexedAmount(5, 1e6), AmountOutOfRange);
}

} // namespace
