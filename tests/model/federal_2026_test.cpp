#include "model/federal_2026.h"
#include "model/tax_law.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

using federal2026::Joint;
using federal2026::Single;
using federal2026::StatusFigures;

const char* Name(const StatusFigures& status) {
    return status.persons == 1 ? "Single" : "MFJ";
}

TEST(Federal2026, TaxableSocialSecurityFollowsTheWorksheet) {
    struct Case {
        const StatusFigures* status;
        double provisional, benefits;
        std::int32_t taxable;
    };
    const Case cases[] = {
        {&Single, 25000, 24000, 0},     // equal to the first limit
        {&Single, 25001, 24000, 0},     // half a dollar: to the even 0
        {&Single, 25003, 24000, 2},     // 1.5 to the even 2
        {&Single, 32000, 24000, 3500},  // half of 7000
        {&Single, 31000, 2000, 1000},   // at most half the benefits below the second limit
        {&Single, 34000, 24000, 4500},  // equal to the second limit
        {&Single, 52000, 24000, 19800}, // 85% of 18000 + 4500
        {&Single, 54000, 12000, 10200}, // capped at 85% of the benefits, not the whole benefit
        {&Single, 40000, 6000, 5100},   // 5100 + 3000 capped at 85%
        {&Single, 36000, 4000, 3400},   // 1700 + 2000 (half the benefits), capped at 3400
        {&Joint, 32000, 30000, 0},      {&Joint, 38000, 30000, 3000},
        {&Joint, 44000, 30000, 6000},   {&Joint, 44001, 30000, 6001}, // 6000.85
        {&Joint, 44010, 30000, 6008},   // 8.5 + 6000: the half to the even 6008
        {&Joint, 100000, 30000, 25500}, // 85% of the benefits
        {&Joint, 100000, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(federal2026::TaxableSocialSecurity(c.provisional, c.benefits, *c.status),
                  c.taxable)
            << Name(*c.status) << " P " << c.provisional << " B " << c.benefits;
    }
}

TEST(Federal2026, DeductionWithTheSeniorDeduction) {
    struct Case {
        const StatusFigures* status;
        int taxYear, age, spouseAge;
        double income; // before deductions
        std::int32_t senior, deduction;
    };
    const Case cases[] = {
        // In full: 16100 + 2050 + 6000.
        {&Single, 2026, 66, 0, 60000, 6000, 24150},
        {&Single, 2026, 66, 0, 75000, 6000, 24150}, // at the phase-out start
        // Partly phased out: 6000 - 6% of 25000.
        {&Single, 2027, 70, 0, 100000, 4500, 22650},
        {&Single, 2028, 65, 0, 75025, 5998, 24148},  // 5998.5 to the even 5998
        {&Single, 2028, 65, 0, 75075, 5996, 24146},  // 5995.5 to the even 5996
        {&Single, 2026, 80, 0, 175000, 0, 18150},    // fully phased out, not below 0
        {&Single, 2026, 64, 0, 60000, 0, 16100},     // under 65: neither addition
        {&Single, 2029, 66, 0, 60000, 0, 18150},     // ended
        {&Single, 2024, 66, 0, 60000, 0, 18150},     // not yet
        {&Single, 2025, 66, 80, 60000, 6000, 24150}, // the first year; no spouse counts
        // Joint: each spouse's 5999.4 rounded before doubling.
        {&Joint, 2026, 66, 67, 150010, 11998, 47498},
        {&Joint, 2026, 66, 67, 100000, 12000, 47500}, // the largest deduction: past 16 bits
        {&Joint, 2026, 66, 62, 100000, 6000, 39850},  // spouse under 65: 32200 + 1650 + 6000
        {&Joint, 2026, 63, 65, 100000, 6000, 39850},  // the older spouse alone
        {&Joint, 2026, 60, 60, 100000, 0, 32200},
        {&Joint, 2029, 70, 70, 100000, 0, 35500},
    };
    for (const Case& c : cases) {
        const int persons = federal2026::PersonsOver64(*c.status, c.age, c.spouseAge);
        EXPECT_EQ(federal2026::SeniorDeduction(c.income, c.taxYear, persons, *c.status), c.senior)
            << Name(*c.status) << " " << c.taxYear << " " << c.age << "/" << c.spouseAge;
        EXPECT_EQ(federal2026::YearDeduction(c.income, c.taxYear, persons, *c.status), c.deduction)
            << Name(*c.status) << " " << c.taxYear << " " << c.age << "/" << c.spouseAge;
    }
}

TEST(Federal2026, BracketTaxRoundsEachBracket) {
    struct Case {
        const StatusFigures* status;
        std::int32_t taxableIncome;
        std::array<std::int32_t, 7> amounts;
        std::int32_t tax;
    };
    const Case cases[] = {
        {&Single, 0, {}, 0},
        {&Single, 12400, {12400}, 1240}, // equal to a top: the next bracket is empty
        {&Single, 12401, {12400, 1}, 1240},
        {&Single, 50425, {12400, 38000, 25}, 5806}, // 1240 + 4560 + 5.5 to the even 6
        // Into the 37% bracket: 1240 + 4560 + 12166 + 23058 + 17424 + 134531 (of 134531.25)
        // + 21978.
        {&Single, 700000, {12400, 38000, 55300, 96075, 54450, 384375, 59400}, 214957},
        // 2480 + 9120 + 24332 + 46116 + 34848 + 89688 (of 89687.5) + 56 (of 55.5): rounded
        // as one sum it would be 206639.
        {&Joint, 768850, {24800, 76000, 110600, 192150, 108900, 256250, 150}, 206640},
        {&Joint, 100800, {24800, 76000}, 11600},
    };
    for (const Case& c : cases) {
        const auto amounts = federal2026::SplitIntoBrackets(c.taxableIncome, *c.status);
        EXPECT_EQ(amounts, c.amounts) << Name(*c.status) << " " << c.taxableIncome;
        EXPECT_EQ(federal2026::BracketTax(amounts), c.tax)
            << Name(*c.status) << " " << c.taxableIncome;
    }
}

TEST(Federal2026, RequiredWithdrawalDividesByTheUniformLifetimeFigure) {
    struct Case {
        double balance;
        int age;
        std::int32_t required;
    };
    const Case cases[] = {
        {100842, 84, 6002},    // exactly 6002.5 with the figure 16.8: to the even 6002
        {500000, 72, 18248},   // / 27.4 = 18248.18
        {500000, 73, 18868},   // / 26.5 = 18867.92
        {500000, 75, 20325},   // / 24.6 = 20325.20
        {700000, 110, 200000}, // / 3.5
        {0, 90, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(federal2026::RequiredWithdrawal(c.balance, c.age), c.required)
            << c.balance << " at " << c.age;
    }
    EXPECT_THROW(federal2026::UniformLifetimeDivisor(71), std::out_of_range);
    EXPECT_THROW(federal2026::UniformLifetimeDivisor(111), std::out_of_range);
}

TEST(TaxLaw, RequiredWithdrawalsStartByLawAndYearOfBirth) {
    struct Case {
        TaxLaw law;
        int birthYear;
        int start;
    };
    const Case cases[] = {
        {TaxLaw::Tables1998, 1935, 71},  {TaxLaw::Tables1998, 1965, 71},
        {TaxLaw::Federal2026, 1925, 72}, {TaxLaw::Federal2026, 1950, 72},
        {TaxLaw::Federal2026, 1951, 73}, {TaxLaw::Federal2026, 1959, 73},
        {TaxLaw::Federal2026, 1960, 75}, {TaxLaw::Federal2026, 1990, 75},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RequiredWithdrawalStartAge(c.law, c.birthYear), c.start) << c.birthYear;
    }
}

TEST(TaxLaw, TaxYearOfARowIsTheYearTheTaxpayerReachesItsAge) {
    EXPECT_EQ(TaxYearOfRow(2026, 66, 66), 2026);
    EXPECT_EQ(TaxYearOfRow(2026, 66, 69), 2029);
    EXPECT_EQ(TaxYearOfRow(2026, 55, 60), 2031);
}

} // namespace
