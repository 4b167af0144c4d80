/*
 * Checks the rules that stand between the user's inputs and a projection: the correction of ages,
 * the ages whose IRA withdrawal can be planned, the steps that raise or lower such a plan, and the
 * reading of the budget box. Most cases are tables of inputs and wanted results applied to a
 * freshly loaded plan. Where a rule depends on what the last run showed, the projection is run
 * first, because the step reads its withdrawals from the plan.
 */
#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The birth years are raised until the taxpayer is at most 75 and the spouse at most 85 in the
// current year: in 2000, 1920 becomes 1925 and 1910 becomes 1915. The retirement age is then
// raised to the taxpayer's age if it lies below, and the first row is at that age but not before
// 60. Retiring at 45 when aged 50 thus gives a retirement age of 50 and a first age of 60.
TEST(ActivateResults, CorrectsTheAgesAndSetsTheFirstAge) {
    struct Case {
        const char* what;
        int currentYear, birthYr, birthYrSp, retAge;
        int wantBirthYr, wantBirthYrSp, wantAge, wantAgeSp, wantRetAge, wantFirstAge;
    };
    const Case cases[] = {
        {"the worked example", 2000, 1935, 1935, 65, 1935, 1935, 65, 65, 65, 65},
        {"retiring later", 2000, 1937, 1940, 67, 1937, 1940, 63, 60, 67, 67},
        {"retired before today", 2000, 1937, 1940, 60, 1937, 1940, 63, 60, 63, 63},
        {"younger than 60", 2000, 1950, 1950, 55, 1950, 1950, 50, 50, 55, 60},
        {"retiring before today, below 60", 2000, 1950, 1950, 45, 1950, 1950, 50, 50, 50, 60},
        {"birth years raised", 2000, 1920, 1910, 65, 1925, 1915, 75, 85, 75, 75},
        {"the oldest birth years stay", 2000, 1925, 1915, 65, 1925, 1915, 75, 85, 75, 75},
        {"one year before them", 2000, 1924, 1914, 80, 1925, 1915, 75, 85, 80, 80},
        {"no adjustable year: 75 today", 2010, 1935, 1935, 65, 1935, 1935, 75, 75, 75, 75},
        {"no adjustable year: retiring at 72", 2000, 1935, 1935, 72, 1935, 1935, 65, 65, 72, 72},
        // Only "Show Results Table" replaces a birth year after today.
        {"born after today", 2000, 2010, 1935, 65, 2010, 1935, -10, 65, 65, 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Plan plan;
        // The defaults must be loaded before the case's values, since they set the birth years and
        // the retirement age themselves.
        LoadDefaults(plan, c.currentYear);
        plan.BirthYr = static_cast<std::int16_t>(c.birthYr);
        plan.BirthYrSp = static_cast<std::int16_t>(c.birthYrSp);
        plan.RetAge = static_cast<std::int16_t>(c.retAge);
        ActivateResults(plan);
        EXPECT_EQ(plan.BirthYr, c.wantBirthYr);
        EXPECT_EQ(plan.BirthYrSp, c.wantBirthYrSp);
        EXPECT_EQ(plan.Age, c.wantAge);
        EXPECT_EQ(plan.AgeSp, c.wantAgeSp);
        EXPECT_EQ(plan.RetAge, c.wantRetAge);
        EXPECT_EQ(plan.FirstAge, c.wantFirstAge);
    }
}

// An age can be adjusted if it has a row and is not past the last adjustable age. With a first age
// of 71 both conditions fail in turn: 70 has no row, and 71 lies past 70.
TEST(AdjustableAges, FromTheFirstAgeTo70) {
    struct Case {
        int firstAge;
        bool hasYear;
        int below, first, last, after; // ages asked about; -1: not asked
    };
    Plan plan;
    LoadDefaults(plan, 2000);
    EXPECT_EQ(LastAdjustableAge(plan), 70);
    const Case cases[] = {
        {60, true, -1, 60, 70, 71},  {65, true, 64, 65, 70, 71},     {70, true, 69, 70, 70, 71},
        {71, false, 70, 71, -1, 72}, {110, false, 109, 110, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstAge);
        plan.FirstAge = static_cast<std::int16_t>(c.firstAge);
        EXPECT_EQ(HasAdjustableYear(plan), c.hasYear);
        if (c.below >= 0) {
            EXPECT_FALSE(IsAdjustableAge(plan, c.below));
        }
        EXPECT_EQ(IsAdjustableAge(plan, c.first), c.hasYear);
        if (c.last >= 0) {
            EXPECT_TRUE(IsAdjustableAge(plan, c.last));
        }
        if (c.after >= 0) {
            EXPECT_FALSE(IsAdjustableAge(plan, c.after));
        }
    }
}

// The last adjustable age follows the birth year: those born up to 1950 can plan to 71, from 1951
// to 1959 to 72, and from 1960 to 74.
TEST(AdjustableAges, Under2026LawToTheYearBeforeRequiredWithdrawalsStart) {
    struct Case {
        int birthYr;
        int last; // required withdrawals start the year after
    };
    const Case cases[] = {{1925, 71}, {1950, 71}, {1951, 72}, {1959, 72}, {1960, 74}};
    Plan plan;
    LoadDefaults(plan, 2026);
    plan.Law = TaxLaw::Federal2026;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.birthYr);
        plan.BirthYr = static_cast<std::int16_t>(c.birthYr);
        EXPECT_EQ(LastAdjustableAge(plan), c.last);
        // A first row at the last adjustable age leaves exactly one such year; a first row one
        // year later leaves none.
        plan.FirstAge = static_cast<std::int16_t>(c.last);
        EXPECT_TRUE(HasAdjustableYear(plan));
        EXPECT_TRUE(IsAdjustableAge(plan, c.last));
        EXPECT_FALSE(IsAdjustableAge(plan, c.last + 1));
        plan.FirstAge = static_cast<std::int16_t>(c.last + 1);
        EXPECT_FALSE(HasAdjustableYear(plan));
    }
    plan.Law = TaxLaw::Tables1998;
    EXPECT_EQ(LastAdjustableAge(plan), 70) << "the same birth years under the 1998 tables";
}

// Raising adds the step to the withdrawal shown, so that the step has a visible effect: with 8000
// planned but 5000 paid out, 1000 more gives 6000. The plan is the base when nothing is shown,
// 3000 + 100 = 3100. Lowering looks at the plan alone and stops at zero, so 600 less 1000 is 0.
TEST(PlanSteps, UpStartsFromTheShownWithdrawalAndDownStopsAtZero) {
    struct Case {
        const char* what;
        bool up;
        float planned, shown, step, want;
    };
    const Case cases[] = {
        {"up, nothing planned or shown", true, 0, 0, 1000, 1000},
        {"up from a withdrawal the projection made", true, 0, 7250, 1000, 8250},
        {"up from what the IRA allowed, not from the plan", true, 8000, 5000, 1000, 6000},
        {"up from the plan when nothing is shown", true, 3000, 0, 100, 3100},
        {"down", false, 5000, 0, 1000, 4000},
        {"down to no plan", false, 1000, 0, 1000, 0},
        {"down past zero", false, 600, 0, 1000, 0},
        {"down on no plan", false, 0, 0, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float got =
            c.up ? RaisedPlan(c.planned, c.shown, c.step) : LoweredPlan(c.planned, c.step);
        EXPECT_EQ(got, c.want);
    }
}

// The steps on the plan read the withdrawal of the last run as shown.
TEST(PlanSteps, ApplyToTheYearOfTheWorkedExample) {
    Plan plan;
    StartPlan(plan, "MFJ", 65, 65);
    // The steps read the withdrawals of the last run, so a run must come before them.
    ASSERT_EQ(RunProjection(plan), RunEnd::Completed);
    ASSERT_EQ(plan.IRAWithdraw[70], 17661); // the Non-IRA savings ran out

    RaisePlannedWithdrawal(plan, 70, 1000);
    EXPECT_EQ(plan.PlannedIRAWithdraw[70], 18661);
    RaisePlannedWithdrawal(plan, 66, 1000); // nothing shown or planned
    EXPECT_EQ(plan.PlannedIRAWithdraw[66], 1000);

    // The plan is run again so that age 70 shows the raised amount. The IRA gives the 18661
    // planned, and the Non-IRA savings can cover the other 23339 of the 42000 needed, so nothing
    // is added to the plan.
    ASSERT_EQ(RunProjection(plan), RunEnd::Completed);
    EXPECT_EQ(plan.IRAWithdraw[70], 18661);
    // The step down starts from the planned 18661 and gives 18561; the second step down at 66
    // starts from zero and stays there.
    LowerPlannedWithdrawal(plan, 70, 100);
    EXPECT_EQ(plan.PlannedIRAWithdraw[70], 18561);
    LowerPlannedWithdrawal(plan, 66, 1000);
    LowerPlannedWithdrawal(plan, 66, 1000);
    EXPECT_EQ(plan.PlannedIRAWithdraw[66], 0);
    // Other years keep what they had.
    EXPECT_EQ(plan.PlannedIRAWithdraw[69], 0);
}

// Three outcomes are told apart. Below 30000 the budget is set and the plan reruns, negative
// amounts included; from 30000 up it reruns with the old budget; -1 does neither, as it marks an
// answer that is not a number.
TEST(BudgetBox, SetsBudgetsBelow30000AndIgnoresNonNumbers) {
    struct Case {
        int number; // -1: the answer was not a whole number
        bool rerun;
        float budget; // after, from 5000
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus is applied. As a power of two it converts to float exactly.
    const Case cases[] = {
        {2500, true, 2500},  {29999, true, 29999}, {30000, true, 5000},
        {70000, true, 5000}, {0, true, 0},         {-200, true, -200},
        {-1, false, 5000},   {-2, true, -2},       {-2147483647 - 1, true, -2147483648.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Plan plan;
        LoadDefaults(plan, 2000);
        const BudgetBoxAnswer answer = ReadBudgetBox(c.number);
        EXPECT_EQ(answer.Rerun, c.rerun);
        // An answer holds a budget just when the budget is to change. No case sets 5000 itself, so
        // a result other than 5000 shows that a budget was given.
        EXPECT_EQ(answer.Budget.has_value(), c.budget != 5000);
        // ReadBudgetBox only interprets the number; this call also writes the budget to the plan
        // and returns whether to rerun.
        EXPECT_EQ(ApplyBudgetBox(plan, c.number), c.rerun);
        EXPECT_EQ(plan.MonthlyBudget, c.budget);
    }
}

// The box's answer as typed: amounts as people write them are their whole number; any other text
// keeps the budget, reruns nothing and says so, repeating what was typed.
TEST(BudgetBox, ReadsAmountsAsWrittenAndSaysWhatItCannotRead) {
    struct Case {
        const char* answer;
        bool rerun;
        float budget; // after, from 7500
        const char* message;
    };
    // A fraction is turned down, not rounded, and so is a number too large for an int. The long
    // answer is cut between characters: an accented letter takes two bytes in UTF-8, and a cut
    // inside one would leave broken text in the message.
    const Case cases[] = {
        {"$8,000", true, 8000, ""},
        {"8,000", true, 8000, ""},
        {" 8000 ", true, 8000, ""},
        {"-$200", true, -200, ""},
        {"30,000", true, 7500, ""}, // the limit as before
        {"-1", false, 7500, ""},    // as before: nothing changes
        {"8k", false, 7500,
         "\u201C8k\u201D is not a whole number of dollars. The monthly budget stays 7500."},
        {"8.5", false, 7500,
         "\u201C8.5\u201D is not a whole number of dollars. The monthly budget stays 7500."},
        {"", false, 7500,
         "\u201C\u201D is not a whole number of dollars. The monthly budget stays 7500."},
        {"99999999999", false, 7500,
         "\u201C99999999999\u201D is not a whole number of dollars. The monthly budget stays "
         "7500."},
        {"\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"
         "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9x",
         false, 7500,
         "\u201C\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"
         "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9...\u201D is not a whole "
         "number of dollars. The monthly budget stays 7500."}, // a long answer is cut, whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Plan plan;
        LoadDefaults(plan, 2000);
        // A budget other than the default shows that the message repeats the plan's own amount.
        plan.MonthlyBudget = 7500;
        // Given text, the call returns the whole answer with its message, where the call with a
        // number returns only the rerun flag.
        const BudgetBoxAnswer answer = ApplyBudgetBox(plan, std::string_view(c.answer));
        EXPECT_EQ(answer.Rerun, c.rerun);
        EXPECT_EQ(plan.MonthlyBudget, c.budget);
        EXPECT_EQ(answer.Message, c.message);
    }
}

} // namespace
