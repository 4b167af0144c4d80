#include "model/plan.h"
#include "model/tax_table.h"
#include "model/yearly_tax_2026.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// One year's tax under 2026 law on given results of the savings step, the plan set up in 2026
// with FirstAge 66 and growth 5 percent.
TEST(YearlyTax2026, WholeYearsByHand) {
    struct Case {
        const char* what;
        const char* status;
        int age, ageSp; // in 2026
        int row;        // the taxpayer's age in the row: tax year 2026 + row - age
        double benefits;
        float interest, withdraw, pension; // pension per month
        double taxableSocSec;
        std::int32_t deduction;
        float taxableIncome;
        std::int32_t tax;
        float pw;
    };
    const Case cases[] = {
        // P 45000: 85% of 11000 + 4500. Income 46850; 16100 + 2050 + 6000 senior in full.
        // Tax 1240 + 12% of 10300.
        {"senior in full", "Single", 66, 0, 66, 24000, 3000, 30000, 0, 13850, 24150, 22700, 2476,
         2476},
        // P 106000 with the pension: 85% of the benefits. Income 116500: the senior deduction
        // loses 6% of 41500, 2490. Tax 1240 + 4560 + 9777 (of 9776.8); 15577 / 1.05.
        {"senior partly phased out", "Single", 66, 0, 67, 30000, 5000, 80000, 500, 25500, 21660,
         94840, 15577, 14835},
        // Tax year 2029: no senior deduction. Tax 1240 + 1956; 3196 / 1.05^3 = 2760.8.
        {"senior ended", "Single", 66, 0, 69, 24000, 3000, 30000, 0, 13850, 18150, 28700, 3196,
         2761},
        // P 72000: 23800 + 6000. Only the taxpayer is 65: 32200 + 1650 + 6000.
        // Tax 2480 + 12% of 19150.
        {"spouse under 65", "MFJ", 66, 62, 66, 36000, 4000, 50000, 0, 29800, 39850, 43950, 4778,
         4778},
        // Income 150010: each senior deduction 5999.4, rounded before doubling; the deduction
        // is past 16 bits. Tax 2480 + 9120 + 377 (of 376.64).
        {"joint phase-out", "MFJ", 66, 66, 66, 0, 10, 150000, 0, 0, 47498, 102512, 11977, 11977},
        // Tax year 2030, both 70: 34000 taxable (85% of 40000). Tax 2480 + 9120 + 24332 + 46116
        // + 34848 + 89688 (of 89687.5) + 48026 (37% of 129800); 254610 / 1.05^4 = 209468.3.
        {"37 percent", "MFJ", 66, 66, 70, 40000, 0, 900000, 0, 34000, 35500, 898500, 254610,
         209468},
    };
    for (const Case& c : cases) {
        Plan plan;
        LoadDefaults(plan, 2026);
        plan.BirthYr = static_cast<std::int16_t>(2026 - c.age);
        plan.BirthYrSp = static_cast<std::int16_t>(2026 - c.ageSp);
        DeriveAges(plan);
        plan.FilingStatus = c.status;
        ActivateTaxTable(plan);
        plan.Law = TaxLaw::Federal2026;
        plan.FirstAge = 66;
        plan.TotalFedTax = 1000;

        plan.AnnualSocSec[c.row] = c.benefits;
        plan.NonIRAInterest = c.interest;
        plan.IRAWithdraw[c.row] = c.withdraw;
        plan.Pension = c.pension;
        ComputeYearlyTax2026(plan, c.row, PrepareYearlyTax2026(plan));

        EXPECT_EQ(plan.TaxableSocSec[c.row], c.taxableSocSec) << c.what;
        EXPECT_EQ(plan.YearDeduction2026, c.deduction) << c.what;
        EXPECT_EQ(plan.TaxableIncome[c.row], c.taxableIncome) << c.what;
        EXPECT_EQ(plan.YearFedTax, c.tax) << c.what;
        EXPECT_EQ(plan.PWFedTax[c.row], c.pw) << c.what;
        EXPECT_EQ(plan.TotalFedTax, 1000 + c.pw) << c.what;
    }
}

} // namespace
