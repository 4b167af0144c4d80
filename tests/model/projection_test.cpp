/*
 * Checks the year by year projection under the 1998 tables, mostly to the whole dollar, from the
 * savings and their interest through the withdrawals to the tax and its present worth. StartPlan
 * sets up the inputs, a test changes a few of them, and Project runs the plan and returns its rows
 * by the taxpayer's age. The run also writes to the plan itself: the yearly columns, the totals
 * and some corrected inputs, which is why the order of runs matters in several tests.
 */
#include "model/amounts.h"
#include "model/plan.h"
#include "model/projection.h"
#include "model/real48.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// The worked example: MFJ, both 65, FirstAge 65, every other input at its default.
class WorkedExample : public testing::Test {
protected:
    Plan plan;
    void SetUp() override { StartPlan(plan, "MFJ", 65, 65); }
};

TEST_F(WorkedExample, RowsToTheDollar) {
    // The pointer to member picks the column to compare, and the text names it in a failure
    // message.
    struct Cell {
        int age;
        const char* field;
        double YearRow::*member;
        double expected;
    };
    // Each row can be followed by hand. At 65 the need is 60000 - 18000 = 42000, and 200000 +
    // 10000 - 42000 leaves 168000. At 70 the taxable income is 17661 + 1159 - 14100 = 4720. At 71
    // the divisor starts at 23.1 and drops by 1 a year, to 13.1 at 81 and 0.1 at 94, where the
    // required amount exceeds the balance and the balance is taken instead.
    const Cell cells[] = {
        {65, "NonIRAInterest", &YearRow::nonIRAInterest, 10000},
        {65, "NonIRAWithdraw", &YearRow::nonIRAWithdraw, 42000},
        {65, "NonIRABalance", &YearRow::nonIRABalance, 168000},
        {65, "IRAInterest", &YearRow::iraInterest, 25000},
        {65, "IRAWithdraw", &YearRow::iraWithdraw, 0},
        {65, "IRABalance", &YearRow::iraBalance, 525000},
        {65, "AnnualSocSec", &YearRow::annualSocSec, 18000},
        // 5 percent of 551250 is 27562.5 in decimal; the stored rate lies above.
        {67, "IRAInterest", &YearRow::iraInterest, 27563},
        {67, "IRABalance", &YearRow::iraBalance, 578813},
        {70, "NonIRAInterest", &YearRow::nonIRAInterest, 1159},
        {70, "NonIRAWithdraw", &YearRow::nonIRAWithdraw, 24339}, // 23180 + 1159, all there is
        {70, "NonIRABalance", &YearRow::nonIRABalance, 0},
        {70, "IRAWithdraw", &YearRow::iraWithdraw, 17661},
        {70, "IRABalance", &YearRow::iraBalance, 652388},
        {70, "TaxableIncome", &YearRow::taxableIncome, 4720},
        {70, "PWFedTax", &YearRow::pwFedTax, 555}, // 708 / 1.05^5
        {71, "IRAInterest", &YearRow::iraInterest, 32619},
        {71, "RequiredWithdrawal", &YearRow::requiredWithdrawal, 29654}, // 685007 / 23.1
        {71, "IRAWithdraw", &YearRow::iraWithdraw, 42000},
        {71, "NonIRAWithdraw", &YearRow::nonIRAWithdraw, 0},
        {71, "IRABalance", &YearRow::iraBalance, 643007},
        {71, "ProvisionalIncome", &YearRow::provisionalIncome, 51000},
        {71, "TaxableSocSec", &YearRow::taxableSocSec, 11950},
        {71, "TaxableIncome", &YearRow::taxableIncome, 39850},
        {71, "PWFedTax", &YearRow::pwFedTax, 4461},                      // 5978 / 1.05^6
        {81, "RequiredWithdrawal", &YearRow::requiredWithdrawal, 42834}, // 561121 / 13.1
        {81, "IRAWithdraw", &YearRow::iraWithdraw, 42834},
        {81, "NonIRAWithdraw", &YearRow::nonIRAWithdraw, -834},
        {81, "NonIRABalance", &YearRow::nonIRABalance, 834},
        {94, "RequiredWithdrawal", &YearRow::requiredWithdrawal, 80770}, // the divisor is 0.1
        {94, "IRAWithdraw", &YearRow::iraWithdraw, 8077},
        {94, "IRABalance", &YearRow::iraBalance, 0},
        {95, "IRAWithdraw", &YearRow::iraWithdraw, 0},
        {95, "RequiredWithdrawal", &YearRow::requiredWithdrawal, 0},
    };
    const Projection p = Project(plan);
    ASSERT_EQ(p.end, RunEnd::Completed);
    // One row for each age from 65 to 110, both included.
    ASSERT_EQ(p.rows.size(), 46u);
    for (const Cell& c : cells) {
        EXPECT_EQ(p.rows.at(c.age).*c.member, c.expected) << "row " << c.age << ", " << c.field;
    }
    for (const auto& [age, row] : p.rows) {
        EXPECT_EQ(row.budgetNeed, 42000) << age;
        if (age >= 95) {
            EXPECT_EQ(row.iraBalance, 0) << age;
        }
    }
    EXPECT_EQ(plan.TotalFedTax, 90737);
    // 7100 standard deduction, 800 for each of the two over 64, and two exemptions of 2700 make
    // 14100.
    EXPECT_EQ(plan.YearDeduction + plan.ExemptionTotal, 14100); // both over 64 at 110
}

// A run takes its opening balances from the inputs and leaves those as they were, so a second run
// gives the same rows. Before it starts summing, it moves the last total into PrevTotalFedTax.
TEST_F(WorkedExample, EveryRunStartsFromTheOpeningBalances) {
    const Projection first = Project(plan);
    EXPECT_EQ(plan.PrevTotalFedTax, 0); // the first run of the program
    const float total = plan.TotalFedTax;
    const Projection second = Project(plan);
    EXPECT_EQ(plan.PrevTotalFedTax, total);
    EXPECT_EQ(plan.TotalFedTax, total);
    EXPECT_EQ(plan.NonIRA, 200000);
    EXPECT_EQ(plan.IRA, 500000);
    for (const auto& [age, row] : first.rows) {
        EXPECT_EQ(second.rows.at(age).iraBalance, row.iraBalance) << age;
        EXPECT_EQ(second.rows.at(age).pwFedTax, row.pwFedTax) << age;
    }
}

// The first row is at 65, so marks placed at younger ages must survive the run.
TEST_F(WorkedExample, WritesOnlyTheAgesFromFirstAge) {
    plan.IRAWithdraw[64] = 123;
    plan.AnnualSocSec[60] = 456;
    plan.PWFedTax[64] = 789;
    Project(plan);
    EXPECT_EQ(plan.IRAWithdraw[64], 123);
    EXPECT_EQ(plan.AnnualSocSec[60], 456);
    EXPECT_EQ(plan.PWFedTax[64], 789);
}

// From 71 the withdrawal follows from the need and the required amount, so a plan for those years
// has no effect.
TEST_F(WorkedExample, PlannedWithdrawalsFrom71AreIgnored) {
    const Projection without = Project(plan);
    for (const int age : {71, 80, 110}) {
        plan.PlannedIRAWithdraw[age] = 50000;
    }
    const Projection with = Project(plan);
    for (const auto& [age, row] : without.rows) {
        EXPECT_EQ(with.rows.at(age).iraWithdraw, row.iraWithdraw) << age;
        EXPECT_EQ(with.rows.at(age).pwFedTax, row.pwFedTax) << age;
    }
    // The previous total is that of the run without the plans.
    EXPECT_EQ(plan.TotalFedTax, plan.PrevTotalFedTax);
}

// minDivisorAfter is the divisor once the year's 1 is taken off, that is, the one the next year
// uses. After 23 such steps from 71 to 93 about 0.1 is left, and dividing by it at 94 asks for
// more than the balance.
TEST_F(WorkedExample, DivisorFromAFractionTakesTheWholeBalanceOnce) {
    const Projection p = Project(plan);
    // The expected value starts from the Real48 form of 23.1, as the double 23.1 differs in its
    // last bits.
    EXPECT_EQ(p.rows.at(71).minDivisorAfter, double(Real48(23.1)) - 1);
    const double at94 = p.rows.at(93).minDivisorAfter;
    EXPECT_GT(at94, 0);
    EXPECT_LT(at94, 1);
    EXPECT_EQ(p.rows.at(94).iraWithdraw, 8077);
    for (int age = 95; age <= 110; ++age) {
        EXPECT_LT(p.rows.at(age).minDivisorAfter, 0) << age; // negative, dividing a zero balance
        EXPECT_EQ(p.rows.at(age).requiredWithdrawal, 0) << age;
        EXPECT_EQ(p.rows.at(age).iraWithdraw, 0) << age;
    }
}

// Without Non-IRA savings the IRA pays the whole need, 60000 - 12000 = 48000. Half the benefit is
// added to it for the provisional income of 54000. The taxable income is 48000 + 12000 - 5250 -
// 2700 = 52050.
TEST(Projection, SingleWorkedExampleRow70) {
    Plan plan;
    StartPlan(plan, "Single", 65, 65);
    plan.NonIRA = 0;
    const Projection p = Project(plan);
    const YearRow& r = p.rows.at(70);
    EXPECT_EQ(r.annualSocSec, 12000);
    EXPECT_EQ(r.nonIRAInterest, 0);
    EXPECT_EQ(r.iraWithdraw, 48000);
    EXPECT_EQ(r.provisionalIncome, 54000);
    EXPECT_EQ(r.taxableSocSec, 12000); // 21500 by the formula, capped at the benefit
    EXPECT_EQ(r.yearDeduction, 5250);
    EXPECT_EQ(r.taxableIncome, 52050);
    EXPECT_EQ(r.bracketAmount, (std::array<float, 5>{25350, 26700, 0, 0, 0}));
    // 15 percent of 25350 is 3802.5 and 28 percent of 26700 is 7476. The half goes to the even
    // dollar, so the tax is 11278.
    EXPECT_EQ(r.yearFedTax, 3802 + 7476);
    // 11278 is divided by 1.05^5, five years after the first row.
    EXPECT_EQ(r.pwFedTax, 8837);
    EXPECT_EQ(plan.YearDeduction + plan.ExemptionTotal, 7950);
}

TEST(Projection, SingleDivisorRunsFrom16To1) {
    Plan plan;
    StartPlan(plan, "Single", 65, 65);
    // 12000 a year is just what the single benefit pays.
    plan.MonthlyBudget = 1000; // no need: the IRA gives exactly the required amount
    const Projection p = Project(plan);
    for (int age = 71; age <= 86; ++age) {
        // The row before holds the divisor of this year. Row 71 has no such value before it, so
        // its starting 16 is written out; from there it is 87 less the age, down to 1 at 86.
        const double divisor = age == 71 ? 16.0 : p.rows.at(age - 1).minDivisorAfter;
        EXPECT_EQ(divisor, 87 - age) << age;
        const YearRow& r = p.rows.at(age);
        // The row keeps the balance after the withdrawal, so the withdrawal is added back to get
        // the amount that was divided.
        const double balance = r.iraBalance + r.iraWithdraw; // after the year's interest
        EXPECT_EQ(r.requiredWithdrawal, std::nearbyint(balance / divisor)) << age;
        EXPECT_EQ(r.iraWithdraw, r.requiredWithdrawal) << age;
    }
    EXPECT_GT(p.rows.at(86).iraWithdraw, 0);
    EXPECT_EQ(p.rows.at(86).iraBalance, 0); // the whole balance at 86
    for (int age = 86; age <= 110; ++age) {
        EXPECT_EQ(p.rows.at(age).minDivisorAfter, 1.0) << age; // 1 - 1 = 0 becomes 1 again
    }
    // The divisor stays at 1, but the IRA has been empty since 86, so nothing is required.
    for (int age = 87; age <= 110; ++age) {
        EXPECT_EQ(p.rows.at(age).requiredWithdrawal, 0) << age;
    }
}

TEST(Projection, DivisorStartsAsTheStoredTableValue) {
    // Spouse 58: 27.6, ten years later 17.6, and 2996532 / 17.6 = 170257.5 in decimal. From the
    // nearest double of 27.6 the quotient is that half and rounds to 170258; from the stored
    // value it lies just below.
    Plan plan;
    // The first row is at 71, so the divisor of the spouse's 58 years is used at once and has
    // dropped by ten at 81.
    StartPlan(plan, "MFJ", 71, 58);
    plan.GrowthRate = Real48(0);
    plan.NonIRA = 0;
    plan.SocSec = 0;
    plan.SocSecSp = 0;
    plan.MonthlyBudget = 20000; // 240000 a year, more than each required amount
    // Ten years from 71 to 80 take 240000 each and there is no growth, which leaves 2996532 for
    // 81. The sum is small enough for a float to hold exactly.
    plan.IRA = 2996532 + 10 * 240000;
    const Projection p = Project(plan);
    const YearRow& r = p.rows.at(81);
    // The balance is checked first, as the quotient proves something about the divisor only if
    // exactly this amount was divided.
    EXPECT_EQ(r.iraBalance + r.iraWithdraw, 2996532);
    EXPECT_EQ(r.requiredWithdrawal, 170257);
    EXPECT_EQ(r.iraWithdraw, 240000);
}

// The spouse's age today picks the starting divisor, and the ages at each end share one: 40 and 55
// give 29.9, 74 and 90 give 19.1. It is seen in row 71 after that year's 1 is taken off.
TEST(Projection, JointDivisorByTheSpousesAgeToday) {
    struct Case {
        int ageSp;
        double start;
    };
    const Case cases[] = {
        {40, 29.9}, {55, 29.9}, {58, 27.6}, {65, 23.1}, {67, 22.0},
        {68, 21.5}, {69, 21.1}, {74, 19.1}, {90, 19.1},
    };
    for (const Case& c : cases) {
        Plan plan;
        StartPlan(plan, "MFJ", 71, c.ageSp);
        const Projection p = Project(plan);
        EXPECT_EQ(p.rows.at(71).minDivisorAfter, double(Real48(c.start)) - 1) << c.ageSp;
    }
}

class Withdrawals : public testing::Test {
protected:
    Plan plan;
    // The same plan as the worked example, with a need of 42000 a year until a test changes the
    // inputs.
    void SetUp() override { StartPlan(plan, "MFJ", 65, 65); }
};

// A negative Non-IRA withdrawal is a deposit. Of the 10000 taken from the IRA, 6000 meet the need
// and 4000 are added to the savings.
TEST_F(Withdrawals, PlannedAboveTheNeedDepositsTheSurplus) {
    plan.MonthlyBudget = 2000; // need 24000 - 18000 = 6000
    plan.PlannedIRAWithdraw[68] = 10000;
    const Projection p = Project(plan);
    const YearRow& r = p.rows.at(68);
    EXPECT_EQ(r.budgetNeed, 6000);
    EXPECT_EQ(r.iraWithdraw, 10000);
    EXPECT_EQ(r.nonIRAWithdraw, -4000);
    EXPECT_EQ(r.nonIRABalance, p.rows.at(67).nonIRABalance + r.nonIRAInterest + 4000);
}

// The IRA holds 10000 and earns 500 before the withdrawal, so 10500 is the most it can give of the
// 20000 planned.
TEST_F(Withdrawals, PlannedAboveTheIRABalanceTakesThatBalance) {
    struct Case {
        float budget;
        float nonIRAWithdraw;
    };
    const Case cases[] = {
        {5000, 42000 - 10500}, // the Non-IRA savings give the rest of the need
        {2000, 6000 - 10500},  // or take the surplus
    };
    for (const Case& c : cases) {
        // The default inputs are put back so that one case does not build on the one before.
        SetUp();
        plan.IRA = 10000;
        plan.MonthlyBudget = c.budget;
        plan.PlannedIRAWithdraw[65] = 20000;
        const Projection p = Project(plan);
        EXPECT_EQ(p.rows.at(65).iraWithdraw, 10500) << c.budget;
        EXPECT_EQ(p.rows.at(65).iraBalance, 0) << c.budget;
        EXPECT_EQ(p.rows.at(65).nonIRAWithdraw, c.nonIRAWithdraw) << c.budget;
    }
}

// Together the savings give 21000 of the 42000 needed. The rest stays unmet and neither balance
// goes below zero.
TEST_F(Withdrawals, BothSavingsRunOut) {
    plan.NonIRA = 10000;
    plan.IRA = 10000;
    const Projection p = Project(plan);
    const YearRow& r = p.rows.at(65);
    EXPECT_EQ(r.nonIRAWithdraw, 10500);
    EXPECT_EQ(r.iraWithdraw, 10500);
    EXPECT_EQ(r.nonIRABalance, 0);
    EXPECT_EQ(r.iraBalance, 0);
    for (int age = 66; age <= 110; ++age) { // before and after 71
        EXPECT_EQ(p.rows.at(age).nonIRAWithdraw, 0) << age;
        EXPECT_EQ(p.rows.at(age).iraWithdraw, 0) << age;
    }
}

TEST_F(Withdrawals, OtherIncomeAboveTheBudgetIsDeposited) {
    plan.SocSec = 4000;        // 54000 a year with the spouse's 500 a month
    plan.MonthlyBudget = 1000; // need 12000 - 54000
    const Projection p = Project(plan);
    double balance = plan.NonIRA;
    // The loop ends at 70, because from 71 the required withdrawals would add to the deposits.
    for (int age = 65; age <= 70; ++age) {
        const YearRow& r = p.rows.at(age);
        EXPECT_EQ(r.budgetNeed, -42000) << age;
        EXPECT_EQ(r.nonIRAWithdraw, -42000) << age;
        EXPECT_EQ(r.iraWithdraw, 0) << age;
        balance += r.nonIRAInterest + 42000;
        EXPECT_EQ(r.nonIRABalance, balance) << age;
    }
}

// Pension and non-taxable income are monthly amounts, 12000 and 6000 a year. The need is the same
// 24000 in the first and the last row, as nothing grows with prices here.
TEST_F(Withdrawals, PensionAndNonTaxableIncomeLowerTheNeed) {
    plan.Pension = 1000;
    plan.NonTaxable = 500;
    const Projection p = Project(plan);
    EXPECT_EQ(p.rows.at(65).budgetNeed, 60000 - 18000 - 12000 - 6000);
    EXPECT_EQ(p.rows.at(110).budgetNeed, 24000);
}

// The growth rate is also the discount rate of the tax, so at zero the present worth equals the
// tax itself.
TEST_F(Withdrawals, GrowthZeroEarnsNothing) {
    plan.GrowthRate = Real48(0);
    const Projection p = Project(plan);
    for (const auto& [age, row] : p.rows) {
        EXPECT_EQ(row.nonIRAInterest, 0) << age;
        EXPECT_EQ(row.iraInterest, 0) << age;
        EXPECT_EQ(row.pwFedTax, row.yearFedTax) << age;
    }
}

// 110 is the last row. A first age of 110 gives one year; 111 gives an empty run that still counts
// as completed, with a total of zero and the former total moved to PrevTotalFedTax.
TEST(Projection, FirstAgeAtAndBeyondTheEnd) {
    Plan plan;
    StartPlan(plan, "MFJ", 65, 65);
    plan.FirstAge = 110;
    Projection p = Project(plan);
    EXPECT_EQ(p.end, RunEnd::Completed);
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.rows.begin()->first, 110);
    EXPECT_EQ(ProjectedYears(plan), 1);

    plan.FirstAge = 111;
    const float one = plan.TotalFedTax;
    p = Project(plan);
    EXPECT_EQ(p.end, RunEnd::Completed);
    EXPECT_TRUE(p.rows.empty());
    EXPECT_EQ(ProjectedYears(plan), 0);
    EXPECT_EQ(plan.PrevTotalFedTax, one);
    EXPECT_EQ(plan.TotalFedTax, 0);
}

// ActivateResults does not give a first age below 60. When the field is set directly, the run
// throws before any row is made.
TEST(Projection, FirstAgeBelow60IsRefused) {
    Plan plan;
    StartPlan(plan, "MFJ", 65, 65);
    plan.FirstAge = 59;
    EXPECT_THROW(RunProjection(plan), std::invalid_argument);
}

// The run limits both start ages to 62 through 70 and writes the limited value back to the plan,
// where it stays after the run.
TEST(Projection, StartAgesAreForcedInto62To70AndKept) {
    struct Case {
        int given, kept;
    };
    const Case cases[] = {{-5, 62}, {55, 62}, {60, 62}, {62, 62},
                          {66, 66}, {70, 70}, {72, 70}, {200, 70}};
    for (const Case& c : cases) {
        Plan plan;
        // Rows from 60 are needed, as the year before the earliest start, 61, is looked up as
        // well.
        StartPlan(plan, "MFJ", 60, 60);
        plan.StartSocSec = static_cast<std::int16_t>(c.given);
        plan.StartSocSecSp = static_cast<std::int16_t>(c.given);
        const Projection p = Project(plan);
        EXPECT_EQ(plan.StartSocSec, c.kept) << c.given;
        EXPECT_EQ(plan.StartSocSecSp, c.kept) << c.given;
        EXPECT_EQ(p.rows.at(c.kept - 1).annualSocSec, 0) << c.given;
        EXPECT_EQ(p.rows.at(c.kept).annualSocSec, 18000) << c.given;
    }
}

// The spouse's start age is compared with the taxpayer's age. The spouse is three years younger,
// so the benefit set to start at 66 is paid from the row where the spouse is 63.
TEST(Projection, StartAgesCompareWithTheTaxpayersAge) {
    Plan plan;
    StartPlan(plan, "MFJ", 63, 60);
    plan.StartSocSec = 63;
    plan.StartSocSecSp = 66;
    const Projection p = Project(plan);
    EXPECT_EQ(p.rows.at(63).annualSocSec, 12000);
    EXPECT_EQ(p.rows.at(65).annualSocSec, 12000);
    EXPECT_EQ(p.rows.at(66).annualSocSec, 18000);
    // This column holds the monthly benefit, while annualSocSec holds both benefits for the year.
    EXPECT_EQ(plan.SocSecSpByAge[65], 0);
    EXPECT_EQ(plan.SocSecSpByAge[66], 500);
}

// A run for a single filer clears the spouse's benefit in the plan itself, not just in the rows.
// It has to be entered again before a joint run, which StartPlan does here.
TEST(Projection, SingleDropsTheSpousesBenefit) {
    Plan plan;
    StartPlan(plan, "Single", 65, 65);
    const Projection p = Project(plan);
    EXPECT_EQ(plan.SocSecSp, 0);
    EXPECT_EQ(p.rows.at(65).annualSocSec, 12000);

    StartPlan(plan, "MFJ", 65, 65);
    Project(plan);
    EXPECT_EQ(plan.SocSecSp, 500);
}

// The callback is optional, and the results in the plan are the same without one.
TEST(Projection, NoCallbackIsFine) {
    Plan plan;
    StartPlan(plan, "MFJ", 65, 65);
    EXPECT_EQ(RunProjection(plan, nullptr), RunEnd::Completed);
    EXPECT_EQ(plan.TotalFedTax, 90737);
}

} // namespace
