#include "model/plan.h"
#include "model/projection.h"
#include "model/results_row.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

// The rows of the worked example as the table shows them: age, pension, annual SS, taxable SS,
// Non-IRA interest, withdrawal, balance, IRA interest, withdrawal, balance, taxable income, PW.
TEST(ResultsRow, ReadsTheRowsOfTheWorkedExample) {
    struct Case {
        float pension;
        int age;
        std::array<double, 11> amounts;
    };
    const Case cases[] = {
        {0, 65, {0, 18000, 0, 10000, 42000, 168000, 25000, 0, 525000, 0, 0}},
        {0, 70, {0, 18000, 0, 1159, 24339, 0, 31907, 17661, 652388, 4720, 555}},
        {0, 81, {0, 18000, 12659, 0, -834, 834, 26720, 42834, 518287, 41393, 2844}},
        {0, 94, {0, 18000, 0, 12803, 33923, 234932, 385, 8077, 0, 6780, 247}},
        // A pension of 1500 a month meets 18000 of the need and is taxed: 10000 + 18000 - 8700
        // - 5400 = 13900, 15 percent of it 2085, not discounted in the first row.
        {1500, 65, {1500, 18000, 0, 10000, 24000, 186000, 25000, 0, 525000, 13900, 2085}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pension " << c.pension << " age " << c.age);
        Plan plan;
        StartPlan(plan, "MFJ", 65, 65);
        plan.Pension = c.pension;
        std::map<int, ResultsRow> rows;
        ASSERT_EQ(RunProjection(plan, [&](int age) { rows[age] = ReadResultsRow(plan, age); }),
                  RunEnd::Completed);
        const ResultsRow& row = rows.at(c.age);
        EXPECT_EQ(row.Age, c.age);
        EXPECT_EQ(RowAmounts(row), c.amounts);
    }
}

TEST(ResultsRow, TheDeductionBoxHoldsTheLastYearsDeductionWithExemptions) {
    struct Case {
        const char* status;
        int want;
    };
    // Single: 4250 + 1000 at 110, and one exemption of 2700; MFJ: 7100 + 800 for each spouse
    // over 64, and two exemptions.
    const Case cases[] = {{"Single", 7950}, {"MFJ", 14100}};
    for (const Case& c : cases) {
        Plan plan;
        StartPlan(plan, c.status, 65, 65);
        ASSERT_EQ(RunProjection(plan), RunEnd::Completed);
        EXPECT_EQ(DeductionWithExemptions(plan), c.want) << c.status;
    }
}

TEST(ResultsRow, NamesItsYearAndWhetherItsIRAWithdrawalIsPlanned) {
    Plan plan;
    StartPlan(plan, "MFJ", 65, 65); // 65 in 2000, years to plan 65 to 70
    plan.PlannedIRAWithdraw[66] = 27355;
    plan.PlannedIRAWithdraw[68] = 0.5f;
    plan.PlannedIRAWithdraw[70] = 1000;
    plan.PlannedIRAWithdraw[72] = 5000; // a required year: the run decides it
    struct Case {
        int age;
        int year;
        bool planned;
    };
    const Case cases[] = {
        {65, 2000, false}, {66, 2001, true},  {67, 2002, false}, {68, 2003, true},
        {70, 2005, true},  {71, 2006, false}, {72, 2007, false}, {110, 2045, false},
    };
    std::map<int, ResultsRow> rows;
    ASSERT_EQ(RunProjection(plan, [&](int age) { rows[age] = ReadResultsRow(plan, age); }),
              RunEnd::Completed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        EXPECT_EQ(rows.at(c.age).Year, c.year);
        EXPECT_EQ(rows.at(c.age).IRAWithdrawPlanned, c.planned);
        EXPECT_EQ(IsPlannedWithdrawal(plan, c.age), c.planned);
    }
    // Before the table's first age nothing is planned, whatever the schedule holds.
    plan.PlannedIRAWithdraw[62] = 3000;
    EXPECT_FALSE(IsPlannedWithdrawal(plan, 62));
}

} // namespace
