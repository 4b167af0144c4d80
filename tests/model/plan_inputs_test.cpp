/*
 * Checks the way from typed text to a stored plan input, and the checks made before the results
 * are shown. Text is first reduced to a kept entry or refused, then read as a number, tested
 * against the width of its edit and stored in the member's own type. The later tests take a plan
 * with given birth years and retirement age, ask CheckShowResults for the first problem, and let
 * ApplyShowResultsCheck correct it, one problem per click. Ages are derived from the birth years,
 * so they have to be derived again whenever one of those changes.
 */
#include "model/plan.h"
#include "model/plan_inputs.h"
#include "model/real48.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(PlanInputs, EachHoldsTheDigitsOfItsEdit) {
    struct Case {
        const char* name;
        long long largest;
    };
    // The limits are all nines, because each edit is bounded by its number of digits: 9999 fits
    // four, while 9999 + 1 needs a fifth and is refused.
    const Case cases[] = {
        {"BirthYr", 9999},   {"BirthYrSp", 9999},   {"SocSec", 9999},         {"SocSecSp", 9999},
        {"RetAge", 999},     {"StartSocSec", 999},  {"StartSocSecSp", 999},   {"GrowthRate", 999},
        {"Pension", 99999},  {"NonTaxable", 99999}, {"MonthlyBudget", 99999}, {"IRA", 9999999},
        {"NonIRA", 9999999}, {"Roth", 9999999},
    };
    // Together with the lookups below this catches an input added to the list without a row here.
    ASSERT_EQ(PlanInputs().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanInput* input = FindPlanInput(c.name);
        ASSERT_NE(input, nullptr);
        EXPECT_TRUE(CanStoreInput(*input, 0));
        EXPECT_TRUE(CanStoreInput(*input, c.largest));
        EXPECT_FALSE(CanStoreInput(*input, c.largest + 1));
        // Holds for MonthlyBudget too, although its member may hold a negative amount.
        EXPECT_FALSE(CanStoreInput(*input, -1));
    }
    EXPECT_EQ(FindPlanInput("Age"), nullptr); // derived, never typed
    // Names match by exact case.
    EXPECT_EQ(FindPlanInput("birthyr"), nullptr);
}

TEST(PlanInputs, StoreInTheMembersType) {
    Plan plan;
    LoadDefaults(plan, 2000);
    StoreInput(plan, *FindPlanInput("BirthYr"), 1932);
    // A float holds whole numbers exactly up to 16777216, so 9999999 is stored without rounding.
    StoreInput(plan, *FindPlanInput("IRA"), 9999999); // single precision holds seven digits
    StoreInput(plan, &Plan::MonthlyBudget, -200);     // as the budget box leaves it
    // Naming the member directly skips the lookup by name, and StoreInput takes the -200 that
    // CanStoreInput would refuse.
    StoreInput(plan, &Plan::StartSocSec, 70);
    EXPECT_EQ(plan.BirthYr, 1932);
    EXPECT_EQ(plan.IRA, 9999999.0f);
    EXPECT_EQ(plan.MonthlyBudget, -200.0f);
    EXPECT_EQ(plan.StartSocSec, 70);

    // The growth rate has no member: the percent stays in its edit.
    const Real48 before = plan.GrowthRate;
    StoreInput(plan, *FindPlanInput("GrowthRate"), 7);
    EXPECT_EQ(plan.GrowthRate, before);
    EXPECT_EQ(GrowthRateFromPercent(5), Real48(0.05));
    EXPECT_EQ(GrowthRateFromPercent(7), Real48(0.07));
    EXPECT_EQ(GrowthRateFromPercent(0), Real48(0.0));
}

TEST(PlanInputs, TheGrowthRateEditShowsThePercentItWasGiven) {
    // The stored rate lies just above the decimal fraction for most percents; the edit must
    // still show the whole percent typed, for every percent the edit can hold.
    for (int percent = 0; percent <= 999; ++percent) {
        // A rate a hair above its fraction gives a hair more than the whole percent, so a
        // conversion that rounded up would show one percent too many.
        EXPECT_EQ(GrowthRatePercent(GrowthRateFromPercent(percent)), percent) << percent;
    }
}

TEST(PlanInputs, AnEntryIsAWholeNumberOfAtLeastZero) {
    EXPECT_TRUE(IsStorableEntry(0));
    // The largest 32-bit int passes, since this test only has a lower bound; the digits of the
    // edit are CanStoreInput's concern.
    EXPECT_TRUE(IsStorableEntry(2147483647));
    EXPECT_FALSE(IsStorableEntry(-1)); // also what any other text reads as
    EXPECT_FALSE(IsStorableEntry(-200));
}

// What a person's change may leave in an input's edit: "$", "," and blanks dropped, then digits
// only or nothing; the budget may also start with a minus.
TEST(PlanInputs, AnEntryKeepsDigitsAndDropsTheMarksOfAnAmount) {
    // Two inputs, because the rule for a minus depends on which input is edited.
    const PlanInput& ira = *FindPlanInput("IRA");
    const PlanInput& budget = *FindPlanInput("MonthlyBudget");
    struct Case {
        const PlanInput& input;
        const char* proposed;
        // Empty text is a valid result, an edit with nothing in it; nullopt means the change is
        // refused.
        std::optional<std::string> kept;
    };
    // The marks go first and the rest is judged after that: "-$2,000" becomes "-2000" and is kept
    // for the budget, while "2-0" fails because its minus is not in front.
    const Case cases[] = {
        {ira, "900000", "900000"},
        {ira, "$900,000", "900000"},
        {ira, " 7 500\t", "7500"},
        {ira, "", ""},
        {ira, "$", ""},
        {ira, "12a4", std::nullopt},
        {ira, "-5", std::nullopt},
        {ira, "+5", std::nullopt},
        {ira, "4.5", std::nullopt},
        {ira, "1e3", std::nullopt},
        {budget, "-200", "-200"},
        {budget, "-", "-"},
        {budget, "-$2,000", "-2000"},
        {budget, "2-0", std::nullopt},
        {budget, "--1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input.Name) + " '" + c.proposed + "'");
        EXPECT_EQ(KeptEntry(c.input, c.proposed), c.kept);
    }
    // "", "-" and "0" all read as 0, so the number alone can't tell a half-typed entry from a real
    // zero; IsUnfinishedEntry does. Leading zeros don't change the value: "007" is 7.
    const struct {
        const char* entry;
        int number;
        bool unfinished;
    } numbers[] = {{"", 0, true},     {"-", 0, true},        {"0", 0, false},
                   {"007", 7, false}, {"1961", 1961, false}, {"-200", -200, false}};
    for (const auto& n : numbers) {
        EXPECT_EQ(EntryNumber(n.entry), n.number) << n.entry;
        EXPECT_EQ(IsUnfinishedEntry(n.entry), n.unfinished) << n.entry;
    }
}

TEST(PlanInputs, AnAmountAsWrittenReadsAsItsWholeNumber) {
    // Unlike an edit's entry, a written amount may have a plus or a minus, and needs at least one
    // digit. A result past the int range is refused, not wrapped: 2147483647 is read, one more is
    // not. The lowest int is spelled as a subtraction because 2147483648 itself doesn't fit an
    // int.
    const struct {
        const char* text;
        std::optional<int> number;
    } cases[] = {
        {"8000", 8000},
        {"$8,000", 8000},
        {" 8000 ", 8000},
        {"+12", 12},
        {"-$300", -300},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"$", std::nullopt},
        {"8k", std::nullopt},
        {"8.0", std::nullopt},
        {"-", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeNumberOfAmount(c.text), c.number) << c.text;
    }
}

// Left as they are, these values pass every check: in 2000 both people are 65 and the retirement
// age equals the taxpayer's.
struct Inputs {
    int birthYr = 1935, birthYrSp = 1935, retAge = 65;
};

// The defaults are loaded first so that the given values replace them, and the ages are derived
// last because they follow from the birth years.
void StartInputs(Plan& plan, const Inputs& in) {
    LoadDefaults(plan, 2000);
    plan.BirthYr = static_cast<std::int16_t>(in.birthYr);
    plan.BirthYrSp = static_cast<std::int16_t>(in.birthYrSp);
    plan.RetAge = static_cast<std::int16_t>(in.retAge);
    DeriveAges(plan);
}

// Compared letter by letter with the check's message.
constexpr const char* BelowAge = "Your retirement age must not be less than your current age.";
constexpr const char* Below60 = "Your retirement age cannot be less than 60.";

TEST(ShowResults, StopsAtTheFirstCheckThatFails) {
    struct Case {
        const char* what;
        Inputs in;
        ShowResultsOutcome outcome;
        int value;
        const char* message;
    };
    using enum ShowResultsOutcome;
    // The order is the taxpayer's birth year, the spouse's, then the retirement age against the
    // current age and against 60. A birth year has to lie from 1900 to the plan's year, 2000.
    // Retiring at 55 when aged 50 passes the age check but not the second, so the value is 60;
    // retiring at 62 when aged 66 fails the first and gives 66.
    const Case cases[] = {
        {"the defaults", {}, GoOn, 0, nullptr},
        {"born 1900", {1900, 1935, 100}, GoOn, 0, nullptr},
        {"born this year", {2000, 1935, 65}, GoOn, 0, nullptr},
        {"born 1899", {1899, 1935, 65}, BirthYrReplaced, 1932, nullptr},
        {"born next year", {2001, 1935, 65}, BirthYrReplaced, 1932, nullptr},
        {"both birth years out", {1850, 1850, 65}, BirthYrReplaced, 1932, nullptr},
        {"spouse born 1850", {1935, 1850, 65}, BirthYrSpReplaced, 1932, nullptr},
        {"spouse born next year", {1935, 2001, 65}, BirthYrSpReplaced, 1932, nullptr},
        {"66 retiring at 62", {1934, 1935, 62}, RetAgeRaised, 66, BelowAge},
        {"50 retiring at 55", {1950, 1935, 55}, RetAgeRaised, 60, Below60},
        {"a birth year before the retirement age",
         {1899, 1935, 30},
         BirthYrReplaced,
         1932,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Plan plan;
        StartInputs(plan, c.in);
        const ShowResultsCheck check = CheckShowResults(plan);
        EXPECT_EQ(check.Outcome, c.outcome);
        // Value is compared only where there is something to replace.
        if (c.outcome != GoOn) {
            EXPECT_EQ(check.Value, c.value);
        }
        // Replaced birth years come without a message; only a raised retirement age has one.
        if (c.message == nullptr) {
            EXPECT_EQ(check.Message, nullptr);
        } else {
            ASSERT_NE(check.Message, nullptr);
            EXPECT_STREQ(check.Message, c.message);
        }
        // Checking changes nothing.
        EXPECT_EQ(plan.BirthYr, c.in.birthYr);
        EXPECT_EQ(plan.BirthYrSp, c.in.birthYrSp);
        EXPECT_EQ(plan.RetAge, c.in.retAge);
    }
}

// What one click after another does, each applying its check, until the results are shown.
TEST(ShowResults, ClicksUntilTheResultsShow) {
    struct Click {
        ShowResultsOutcome outcome;
        // The ages are listed too, because a replaced birth year must change them: 1932 gives 68.
        int birthYr, birthYrSp, age, ageSp, retAge; // after the click
    };
    struct Case {
        const char* what;
        Inputs in;
        std::vector<Click> clicks; // the last shows the results
    };
    using enum ShowResultsOutcome;
    // Each click corrects one thing, and that may uncover the next. Retiring at 45 when aged 50 is
    // raised to 50, which is still below 60 and is raised again. A spouse born in 3000 stays at
    // age -1000 until the second click, since the taxpayer's year comes first.
    const Case cases[] = {
        {"50, retiring at 45: to 50, to 60, then the results",
         {1950, 1935, 45},
         {{RetAgeRaised, 1950, 1935, 50, 65, 50},
          {RetAgeRaised, 1950, 1935, 50, 65, 60},
          {GoOn, 1950, 1935, 50, 65, 60}}},
        {"both birth years out: the taxpayer's first, each without a message",
         {1800, 3000, 70},
         {{BirthYrReplaced, 1932, 3000, 68, -1000, 70},
          {BirthYrSpReplaced, 1932, 1932, 68, 68, 70},
          {GoOn, 1932, 1932, 68, 68, 70}}},
        {"a replaced birth year older than the retirement age",
         {2010, 1935, 62},
         {{BirthYrReplaced, 1932, 1935, 68, 65, 62},
          {RetAgeRaised, 1932, 1935, 68, 65, 68},
          {GoOn, 1932, 1935, 68, 65, 68}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One plan lasts through all the clicks of a case, so each check sees what the click
        // before it left.
        Plan plan;
        StartInputs(plan, c.in);
        for (std::size_t i = 0; i < c.clicks.size(); ++i) {
            SCOPED_TRACE("click " + std::to_string(i + 1));
            const Click& want = c.clicks[i];
            const ShowResultsCheck check = CheckShowResults(plan);
            // Ends the test on a wrong outcome, as the clicks after it would start from a
            // different plan.
            ASSERT_EQ(check.Outcome, want.outcome);
            // Also called for GoOn, which must leave the values as they were.
            ApplyShowResultsCheck(plan, check);
            EXPECT_EQ(plan.BirthYr, want.birthYr);
            EXPECT_EQ(plan.BirthYrSp, want.birthYrSp);
            EXPECT_EQ(plan.Age, want.age);
            EXPECT_EQ(plan.AgeSp, want.ageSp);
            EXPECT_EQ(plan.RetAge, want.retAge);
        }
    }
}

} // namespace
