/*
 * Checks how a plan is filled and prepared before a projection: loading the defaults, deriving the
 * ages, and copying the tax table of the filing status into the active one. The steps are
 * separate, so a plan with its defaults loaded still has the ages and the active table it had
 * before. Each test calls one step and looks both at what it writes and at what it leaves alone.
 */
#include "model/plan.h"
#include "model/tax_table.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// Fields that are results or belong to another step are given odd values first, so that a reset of
// one of them would be noticed at the end.
TEST(LoadDefaults, FillsEveryInputAndBothTables) {
    Plan plan;
    // Values that LoadDefaults must leave alone.
    plan.FilingStatus = "Single";
    plan.Age = 7;
    plan.AgeSp = 8;
    plan.ExemptionTotal = 123;
    plan.ActiveTable.StdDeduction = 99;
    plan.PlannedIRAWithdraw[68] = 1000;
    plan.TotalFedTax = 42;

    LoadDefaults(plan, 2024);

    EXPECT_EQ(plan.CurrentYear, 2024);
    EXPECT_EQ(plan.BirthYr, 1935);
    EXPECT_EQ(plan.BirthYrSp, 1935);
    EXPECT_EQ(plan.RetAge, 65);
    EXPECT_EQ(plan.FirstAge, 65);
    EXPECT_EQ(plan.Pension, 0);
    EXPECT_EQ(plan.NonTaxable, 0);
    EXPECT_EQ(plan.SocSec, 1000);
    EXPECT_EQ(plan.SocSecSp, 500);
    EXPECT_EQ(plan.StartSocSec, 65);
    EXPECT_EQ(plan.StartSocSecSp, 65);
    EXPECT_EQ(plan.NonIRA, 200000);
    EXPECT_EQ(plan.IRA, 500000);
    EXPECT_EQ(plan.MonthlyBudget, 5000);
    // 0.05 has no exact binary form, and a Real48 keeps fewer bits than a double. Its nearest
    // value lies slightly above 0.05, so a comparison with the literal 0.05 would fail.
    EXPECT_EQ(double(plan.GrowthRate), 0x1.999999999ap-5);
    EXPECT_EQ(plan.Exemption, 2700);
    EXPECT_EQ(plan.SingleTable, DefaultSingleTable());
    EXPECT_EQ(plan.MFJTable, DefaultMFJTable());

    EXPECT_EQ(plan.FilingStatus, "Single");
    EXPECT_EQ(plan.Age, 7);
    EXPECT_EQ(plan.AgeSp, 8);
    EXPECT_EQ(plan.ExemptionTotal, 123);
    EXPECT_EQ(plan.ActiveTable.StdDeduction, 99);
    EXPECT_EQ(plan.PlannedIRAWithdraw[68], 1000);
    EXPECT_EQ(plan.TotalFedTax, 42);
}

// There are four tops for five rates, as the last rate has no upper end. Both statuses share the
// rates and the highest top.
TEST(DefaultTables, HoldTheFederalFigures) {
    const TaxTable single = DefaultSingleTable();
    const TaxTable mfj = DefaultMFJTable();
    EXPECT_EQ(single.BracketTop, (std::array<float, 4>{25350, 61400, 128100, 278450}));
    EXPECT_EQ(mfj.BracketTop, (std::array<float, 4>{42350, 102300, 155950, 278450}));
    for (const TaxTable* t : {&single, &mfj}) {
        EXPECT_EQ(double(t->BracketRate[0]), 15);
        EXPECT_EQ(double(t->BracketRate[1]), 28);
        EXPECT_EQ(double(t->BracketRate[2]), 31);
        EXPECT_EQ(double(t->BracketRate[3]), 36);
        EXPECT_EQ(double(t->BracketRate[4]), 0x1.3ccccccccc000p+5); // just below 39.6
    }
    EXPECT_EQ(single.SocSecLimit1, 25000);
    EXPECT_EQ(single.SocSecLimit2, 34000);
    EXPECT_EQ(single.StdDeduction, 4250);
    EXPECT_EQ(single.Age65Addition, 1000);
    EXPECT_EQ(single.ExemptionCount, 1);
    EXPECT_EQ(mfj.SocSecLimit1, 32000);
    EXPECT_EQ(mfj.SocSecLimit2, 44000);
    EXPECT_EQ(mfj.StdDeduction, 7100);
    EXPECT_EQ(mfj.Age65Addition, 800);
    EXPECT_EQ(mfj.ExemptionCount, 2);
}

// Only the calendar years count, not birthdays. Nothing is corrected at this step: 2024 - 1900
// stays 124 and a birth next year gives -1, where ActivateResults would raise the old birth year.
TEST(DeriveAges, DifferenceOfCalendarYears) {
    struct Case {
        int currentYear, birthYr, birthYrSp, age, ageSp;
    };
    const Case cases[] = {
        {2000, 1935, 1940, 65, 60},
        {2024, 2024, 2025, 0, -1}, // born this year, and next year
        {2024, 1900, 1915, 124, 109},
    };
    for (const Case& c : cases) {
        Plan plan;
        LoadDefaults(plan, c.currentYear);
        plan.BirthYr = static_cast<std::int16_t>(c.birthYr);
        plan.BirthYrSp = static_cast<std::int16_t>(c.birthYrSp);
        DeriveAges(plan);
        EXPECT_EQ(plan.Age, c.age) << c.currentYear << " " << c.birthYr;
        EXPECT_EQ(plan.AgeSp, c.ageSp) << c.currentYear << " " << c.birthYrSp;
    }
}

class ActivateTaxTableTest : public testing::Test {
protected:
    Plan plan;
    // Loading the defaults sets the two source tables and the exemption, but leaves the status and
    // the active table for Activate.
    void SetUp() override { LoadDefaults(plan, 2000); }
    void Activate(const char* status) {
        plan.FilingStatus = status;
        ActivateTaxTable(plan);
    }
};

TEST_F(ActivateTaxTableTest, CopiesTheTableOfTheStatus) {
    EXPECT_EQ(plan.ActiveTable, TaxTable{}); // all zero before the first activation
    EXPECT_EQ(plan.ExemptionTotal, 0);

    Activate("MFJ");
    EXPECT_EQ(plan.ActiveTable, plan.MFJTable);
    // The exemption of 2700 is multiplied by the table's count, 2 for a couple and 1 for a single
    // filer.
    EXPECT_EQ(plan.ExemptionTotal, 5400);

    Activate("Single");
    EXPECT_EQ(plan.ActiveTable, plan.SingleTable);
    EXPECT_EQ(plan.ExemptionTotal, 2700);

    Activate("MFJ");
    EXPECT_EQ(plan.ActiveTable, plan.MFJTable);
    EXPECT_EQ(plan.ExemptionTotal, 5400);
}

// The status must match exactly, in case and without added characters. Otherwise the table and the
// exemption total of the last activation both stay.
TEST_F(ActivateTaxTableTest, AnyOtherStatusChangesNothing) {
    Activate("Single");
    for (const char* status : {"mfj", "single", "", "Single ", "MFJ\n", "HOH"}) {
        Activate(status);
        EXPECT_EQ(plan.ActiveTable, plan.SingleTable) << '"' << status << '"';
        EXPECT_EQ(plan.ExemptionTotal, 2700) << '"' << status << '"';
    }
}

// The active table is a copy, and each activation replaces it whole. The rounds alternate so that
// a change written through to a source table would come back and show in the comparison at the
// end.
TEST_F(ActivateTaxTableTest, LeavesTheDefaultTablesAsTheyWere) {
    for (int i = 0; i < 3; ++i) {
        Activate("Single");
        plan.ActiveTable.BracketTop[0] = 1; // a change of the copy is not a change of the table
        Activate("MFJ");
        plan.ActiveTable.StdDeduction = 1;
    }
    EXPECT_EQ(plan.SingleTable, DefaultSingleTable());
    EXPECT_EQ(plan.MFJTable, DefaultMFJTable());
}

} // namespace
