#include "model/amounts.h"
#include "model/medicare.h"
#include "model/medicare_year.h"
#include "model/plan.h"
#include "model/projection.h"
#include "model/real48.h"
#include "model/roth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>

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

// A plan of 2026 under 2026 law with no benefits, pension or budget and no growth: a year's income
// is exactly its IRA withdrawal. The taxpayer is `age` in 2026, the spouse `ageSp`.
void StartIncomePlan(Plan& plan, const char* status, int age, int ageSp) {
    LoadDefaults(plan, 2026);
    plan.BirthYr = static_cast<std::int16_t>(2026 - age);
    plan.BirthYrSp = static_cast<std::int16_t>(2026 - ageSp);
    DeriveAges(plan);
    plan.FilingStatus = status;
    ActivateTaxTable(plan);
    plan.Law = TaxLaw::Federal2026;
    plan.FirstAge = plan.Age;
    plan.SocSec = 0;
    plan.SocSecSp = 0;
    plan.MonthlyBudget = 0;
    plan.NonIRA = 0;
    plan.IRA = 5'000'000;
    plan.GrowthRate = Real48(0.0);
    plan.CountMedicare = true;
}

TEST(MedicareInTheRun, TheIncomeOfTwoYearsBeforeSetsTheTier) {
    struct Case {
        const char* what;
        bool conversion;
        float planned66;
        float surcharge68;
    };
    const Case cases[] = {
        {"at the threshold", false, 109'000, 0},
        {"a dollar over it", false, 109'001, 1'148},
        {"a conversion is income", true, 109'001, 1'148},
        {"the top tier starts at its threshold", false, 500'000, 6'936},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Plan plan;
        StartIncomePlan(plan, "Single", 65, 65);
        plan.EarlyTo = c.conversion ? EarlyDestination::Roth : EarlyDestination::Savings;
        plan.PlannedIRAWithdraw[66] = c.planned66;
        ASSERT_EQ(RunProjection(plan), RunEnd::Completed);
        ASSERT_EQ(plan.IncomeBeforeDeductions[66], c.planned66);
        EXPECT_EQ(plan.MedicareSurcharge[66], 0);
        EXPECT_EQ(plan.MedicareSurcharge[67], 0);
        EXPECT_EQ(plan.MedicareSurcharge[68], c.surcharge68);
        EXPECT_EQ(plan.MedicareSurcharge[69], 0);
    }
}

TEST(MedicareInTheRun, TheFirstTwoYearsPayNothingAndEachPersonFrom65) {
    // Every year's income in the top tier; the spouse is three years younger.
    Plan plan;
    StartIncomePlan(plan, "MFJ", 63, 60);
    for (int a = 63; a <= 74; ++a) {
        plan.PlannedIRAWithdraw[a] = 800'000;
    }
    ASSERT_EQ(RunProjection(plan), RunEnd::Completed);
    const std::map<int, float> want = {
        {63, 0},         {64, 0}, // the income of 61 and 62 lies before the plan
        {65, 6'936},     {66, 6'936},     {67, 6'936}, // the spouse is under 65
        {68, 2 * 6'936}, {69, 2 * 6'936},
    };
    for (const auto& [age, surcharge] : want) {
        EXPECT_EQ(plan.MedicareSurcharge[age], surcharge) << age;
    }
    // Under 65 none: a taxpayer of 62 with the same income pays nothing until 65.
    Plan young;
    StartIncomePlan(young, "Single", 62, 62);
    for (int a = 62; a <= 74; ++a) {
        young.PlannedIRAWithdraw[a] = 800'000;
    }
    ASSERT_EQ(RunProjection(young), RunEnd::Completed);
    EXPECT_EQ(young.MedicareSurcharge[64], 0);
    EXPECT_EQ(young.MedicareSurcharge[65], 6'936);
}

TEST(MedicareInTheRun, ThePresentWorthOfTheSurchargeIsRoundedByItself) {
    Plan plan;
    StartIncomePlan(plan, "Single", 65, 65);
    plan.GrowthRate = Real48(0.05);
    plan.PlannedIRAWithdraw[65] = 140'000;
    plan.PlannedIRAWithdraw[67] = 60'000;
    std::map<int, std::int32_t> tax;
    ASSERT_EQ(RunProjection(plan, [&](int a) { tax[a] = plan.YearFedTax; }), RunEnd::Completed);
    // The income of 65 is 140000, in the second tier: 2885 in the row of 67, two years on;
    // 2885 / 1.1025 = 2616.8. The tax's present worth is rounded apart.
    ASSERT_EQ(plan.MedicareSurcharge[67], 2'885);
    EXPECT_EQ(plan.PWMedicare[67], 2'617);
    ASSERT_GT(tax.at(67), 0);
    const double discount = std::pow(1 + double(Real48(0.05)), 2);
    EXPECT_EQ(plan.PWFedTax[67], RoundNearest(tax.at(67) / discount) + 2'617);
    double sum = 0;
    for (int a = 65; a <= 110; ++a) {
        sum += plan.PWFedTax[a];
    }
    EXPECT_EQ(plan.TotalFedTax, sum);
}

TEST(MedicareInTheRun, NotCountedNothingIsAdded) {
    Plan plan;
    StartIncomePlan(plan, "Single", 65, 65);
    plan.PlannedIRAWithdraw[65] = 140'000;
    ASSERT_EQ(RunProjection(plan), RunEnd::Completed);
    const float counted = plan.TotalFedTax;
    double surcharges = 0;
    for (int a = 65; a <= 110; ++a) {
        surcharges += plan.MedicareSurcharge[a];
    }
    EXPECT_EQ(plan.MedicareSurcharge[67], 2'885);
    plan.CountMedicare = false;
    ASSERT_EQ(RunProjection(plan), RunEnd::Completed);
    EXPECT_EQ(plan.TotalFedTax, counted - surcharges); // no growth: nothing discounted
    EXPECT_FALSE(CountsMedicare(plan));
    plan.CountMedicare = true;
    plan.Law = TaxLaw::Tables1998;
    EXPECT_FALSE(CountsMedicare(plan));
}

TEST(MedicareInTheRun, InflationIndexesTheThresholdsAndTheAmounts) {
    // At 2.5 % the surcharge of 2031 looks at the income of 2029 against 109000 × 1.025^3 =
    // 117381, to the nearest 1000 117000, and pays RoundNearest(1148 × 1.025^5) = 1299.
    struct Case {
        float planned68;
        float surcharge70;
    };
    for (const Case c : {Case{117'000, 0}, Case{117'001, 1'299}}) {
        Plan plan;
        StartIncomePlan(plan, "Single", 65, 65);
        plan.Inflation = 25;
        plan.PlannedIRAWithdraw[68] = c.planned68;
        ASSERT_EQ(RunProjection(plan), RunEnd::Completed);
        EXPECT_EQ(plan.MedicareSurcharge[70], c.surcharge70) << c.planned68;
    }
}

TEST(MedicareInTheRun, TheSurvivorAlonePaysByTheStatusOfTheIncomeYear) {
    // Both 65 in 2026; the first death in the year of 66, so 67 on are the survivor's years.
    Plan plan;
    StartIncomePlan(plan, "MFJ", 65, 65);
    plan.FirstDeath = 66;
    plan.PlannedIRAWithdraw[65] = 300'000; // a joint year: the second tier of MFJ
    plan.PlannedIRAWithdraw[66] = 200'000; // joint too: under MFJ's first threshold
    plan.PlannedIRAWithdraw[67] = 200'000; // Single: the third tier
    ASSERT_EQ(RunProjection(plan), RunEnd::Completed);
    EXPECT_EQ(plan.MedicareSurcharge[67], 2'885); // one person, the survivor
    EXPECT_EQ(plan.MedicareSurcharge[68], 0);
    EXPECT_EQ(plan.MedicareSurcharge[69], 4'620);

    // A younger surviving spouse pays from her own 65.
    Plan spouse;
    StartIncomePlan(spouse, "MFJ", 65, 62);
    spouse.FirstDeath = 66;
    spouse.Survives = Survivor::Spouse;
    for (int a = 65; a <= 70; ++a) {
        spouse.PlannedIRAWithdraw[a] = 300'000;
    }
    ASSERT_EQ(RunProjection(spouse), RunEnd::Completed);
    EXPECT_EQ(spouse.MedicareSurcharge[67], 0);     // she is 64; the taxpayer has died
    EXPECT_EQ(spouse.MedicareSurcharge[68], 2'885); // the joint income of 66
    EXPECT_EQ(spouse.MedicareSurcharge[69], 6'355); // her own of 67, by Single's thresholds
}

TEST(MedicareInTheRun, WhetherThePlansIncomeWouldPassTheFirstTier) {
    struct Case {
        TaxLaw law;
        float planned66;
        bool applies;
    };
    for (const Case c :
         {Case{TaxLaw::Federal2026, 109'000, false}, Case{TaxLaw::Federal2026, 109'001, true},
          Case{TaxLaw::Tables1998, 500'000, false}}) {
        Plan plan;
        StartIncomePlan(plan, "Single", 65, 65);
        plan.IRA = 200'000; // no later required withdrawal passes the tier
        plan.CountMedicare = false;
        plan.Law = c.law;
        plan.PlannedIRAWithdraw[66] = c.planned66;
        EXPECT_EQ(SurchargesWouldApply(plan), c.applies) << c.planned66;
        EXPECT_FALSE(plan.CountMedicare) << "the plan itself stays as it is";
    }
}

} // namespace
