#include "model/plan.h"
#include "model/real48.h"
#include "model/yearly_tax.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// One year's tax on the given year's results, as the run computes it after the savings step.
class YearlyTax : public testing::Test {
protected:
    Plan plan;

    void Start(const std::string& status, int age, int ageSp) {
        StartPlan(plan, status, age, ageSp);
    }
    void Year(int age, double annualSocSec, float interest, float withdraw, float pension = 0) {
        plan.AnnualSocSec[age] = annualSocSec;
        plan.NonIRAInterest = interest;
        plan.IRAWithdraw[age] = withdraw;
        plan.Pension = pension;
        ComputeYearlyTax(plan, age, PrepareYearlyTax(plan));
    }
};

TEST_F(YearlyTax, TaxableSocialSecurity) {
    struct Case {
        const char* status;
        double socSec;
        float interest, withdraw, pension;
        float provisional;
        double taxable;
    };
    const Case cases[] = {
        {"Single", 12000, 0, 48000, 0, 54000, 12000}, // 4500 + 17000, capped at the benefit
        {"Single", 12000, 0, 25000, 0, 31000, 3000},
        {"Single", 12000, 0, 30000, 0, 36000, 6200}, // 4500 + 1700
        {"MFJ", 18000, 0, 42000, 0, 51000, 11950},   // 6000 + 5950
        {"MFJ", 18000, 0, 23000, 0, 32000, 0},       // equal to the first limit
        {"MFJ", 18000, 0, 23001, 0, 32001, 0},       // half a dollar: to the even 0
        {"MFJ", 18000, 0, 23003, 0, 32003, 2},
        {"MFJ", 18000, 0, 35000, 0, 44000, 6000},    // equal to the second limit
        {"MFJ", 18000, 0, 35001, 0, 44001, 6001},    // 6000.85
        {"MFJ", 18000, 5000, 30000, 0, 44000, 6000}, // the Non-IRA interest counts
        {"MFJ", 18000, 0, 23000, 5000, 32000, 0},    // the pension does not
        {"MFJ", 10000, 0, 100000, 0, 105000, 10000}, // the cap is the whole benefit, not 85%
        {"Single", 0, 0, 100000, 0, 100000, 0},
    };
    for (const Case& c : cases) {
        Start(c.status, 66, 66);
        Year(66, c.socSec, c.interest, c.withdraw, c.pension);
        EXPECT_EQ(plan.ProvisionalIncome, c.provisional) << c.status << " " << c.withdraw;
        EXPECT_EQ(plan.TaxableSocSec[66], c.taxable) << c.status << " " << c.withdraw;
    }
}

TEST_F(YearlyTax, DeductionCountsTheAge65AdditionsOfTheRowsYear) {
    struct Case {
        const char* status;
        int age, ageSp; // today
        int row;        // the taxpayer's age in the row; the spouse is row + ageSp - age
        int deduction;
    };
    const Case cases[] = {
        {"MFJ", 63, 63, 64, 7100},                                  // both under 65
        {"MFJ", 66, 62, 66, 7900},    {"MFJ", 63, 66, 63, 7900},    // the older spouse alone
        {"MFJ", 65, 65, 65, 8700},    {"MFJ", 60, 61, 64, 7900},    // the spouse is 65 in that year
        {"MFJ", 60, 60, 110, 8700},   {"Single", 64, 70, 64, 4250}, // no spouse counts
        {"Single", 60, 50, 65, 5250},
    };
    for (const Case& c : cases) {
        Start(c.status, c.age, c.ageSp);
        Year(c.row, 0, 0, 0);
        EXPECT_EQ(plan.YearDeduction, c.deduction)
            << c.status << " " << c.age << "/" << c.ageSp << " row " << c.row;
    }
}

TEST_F(YearlyTax, BracketsAndTheTaxOfEach) {
    struct Case {
        const char* status;
        float withdraw, pension;
        float income;
        std::array<float, 5> amounts;
        int tax;
    };
    // At 64 the deduction and exemptions are 6950 for Single and 12500 for MFJ.
    const Case cases[] = {
        {"Single", 6950, 0, 0, {0, 0, 0, 0, 0}, 0},
        {"Single", 100, 0, 0, {0, 0, 0, 0, 0}, 0},              // deductions above the income
        {"Single", 6950, 0.125f, 2, {2, 0, 0, 0, 0}, 0},        // 1.5 rounds to the even 2
        {"Single", 6950, 0.375f, 4, {4, 0, 0, 0, 0}, 1},        // 4.5 to 4; 0.6 of tax to 1
        {"Single", 32300, 0, 25350, {25350, 0, 0, 0, 0}, 3802}, // equal to the top; 3802.5
        {"Single", 32301, 0, 25351, {25350, 1, 0, 0, 0}, 3802},
        {"Single", 68350, 0, 61400, {25350, 36050, 0, 0, 0}, 13896},
        {"Single", 285400, 0, 278450, {25350, 36050, 66700, 150350, 0}, 88699},
        // 125 at 39.6 percent is 49.5 in decimal; the stored rate lies below, so 49.
        {"Single", 285525, 0, 278575, {25350, 36050, 66700, 150350, 125}, 88748},
        {"MFJ", 54850, 0, 42350, {42350, 0, 0, 0, 0}, 6352},
        {"MFJ", 114800, 0, 102300, {42350, 59950, 0, 0, 0}, 23138},
        {"MFJ", 312500, 0, 300000, {42350, 59950, 53650, 122500, 21550}, 92404},
    };
    for (const Case& c : cases) {
        Start(c.status, 64, 64);
        Year(64, 0, 0, c.withdraw, c.pension);
        EXPECT_EQ(plan.TaxableIncome[64], c.income) << c.status << " " << c.withdraw;
        EXPECT_EQ(plan.BracketAmount, c.amounts) << c.status << " " << c.withdraw;
        EXPECT_EQ(plan.YearFedTax, c.tax) << c.status << " " << c.withdraw;
    }
}

TEST_F(YearlyTax, BracketAmountsStartAtZeroEachYear) {
    Start("MFJ", 64, 64);
    Year(64, 0, 0, 312500);
    Year(64, 0, 0, 54850);
    EXPECT_EQ(plan.BracketAmount, (std::array<float, 5>{42350, 0, 0, 0, 0}));
}

TEST_F(YearlyTax, PresentWorthAndTotal) {
    struct Case {
        int growthPercent;
        int firstAge;
        float pw;
    };
    const Case cases[] = {
        {5, 65, 8837},  // 11278 / 1.05^5
        {5, 70, 11278}, // the first row is not discounted
        {0, 65, 11278},
        {25, 60, 1211}, // 11278 / 1.25^10 = 1210.97
    };
    for (const Case& c : cases) {
        Start("Single", 65, 65);
        plan.GrowthRate = Real48(c.growthPercent / 100.0);
        plan.FirstAge = static_cast<std::int16_t>(c.firstAge);
        plan.TotalFedTax = 1000;
        Year(70, 12000, 0, 48000);
        EXPECT_EQ(plan.YearFedTax, 11278);
        EXPECT_EQ(plan.PWFedTax[70], c.pw) << c.growthPercent << " " << c.firstAge;
        EXPECT_EQ(plan.TotalFedTax, 1000 + c.pw);
    }
}

} // namespace
