/*
 * Checks what a plan reports about its options under the two laws: the text naming the options in
 * force, the first age at which the savings fall short of the budget, and the bracket tops of a
 * given year. One helper builds the couple and each test then sets the inputs it is about. The
 * budget test runs the projection and hands each finished year to the figures through the
 * callback; the others read the plan with no run at all.
 */
#include "model/plan.h"
#include "model/plan_figures.h"
#include "model/plan_options.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/real48.h"
#include "model/results_row.h"
#include "model/tax_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The couple of the options' examples: born 1961 and 1963, retiring at 65 in 2026.
void StartCouple(Plan& plan, TaxLaw law, const char* status = "MFJ") {
    // The defaults come first because they overwrite the birth years and the retirement age. The
    // status must be set before the tax table is activated, which copies the table of that status,
    // and the birth years before ActivateResults, which derives the ages from them: 65 and 63
    // here, with the first row at 65.
    LoadDefaults(plan, 2026);
    plan.FilingStatus = status;
    ActivateTaxTable(plan);
    plan.Law = law;
    plan.BirthYr = 1961;
    plan.BirthYrSp = 1963;
    plan.RetAge = 65;
    ActivateResults(plan);
}

// Inflation is held in tenths of a percent, so 25 reads 2.5 % and 150 reads 15 %. The survivor's
// years start the year after the first death, 85 giving 86, but not before the first row. A single
// filer has no survivor to name, and under the 1998 tables the text is empty whatever the options
// are.
TEST(OptionsInForce, NameTheLawAndTheOptionsThatApply) {
    struct Case {
        TaxLaw law;
        const char* status;
        int inflation, firstDeath;
        Survivor survivor;
        const char* text;
    };
    const Case cases[] = {
        {TaxLaw::Tables1998, "MFJ", 25, 85, Survivor::Spouse, ""},
        {TaxLaw::Federal2026, "MFJ", 0, 0, Survivor::Self, "2026 law"},
        {TaxLaw::Federal2026, "MFJ", 25, 0, Survivor::Self, "2026 law, inflation 2.5 %"},
        {TaxLaw::Federal2026, "MFJ", 150, 0, Survivor::Self, "2026 law, inflation 15 %"},
        {TaxLaw::Federal2026, "MFJ", 25, 85, Survivor::Spouse,
         "2026 law, inflation 2.5 %, survivor: spouse from age 86"},
        {TaxLaw::Federal2026, "MFJ", 0, 70, Survivor::Self, "2026 law, survivor: self from age 71"},
        // A death before the first row: every row is the survivor's.
        {TaxLaw::Federal2026, "MFJ", 0, 60, Survivor::Self, "2026 law, survivor: self from age 65"},
        // A death in the last row leaves no survivor's year.
        {TaxLaw::Federal2026, "MFJ", 0, 110, Survivor::Spouse, "2026 law"},
        {TaxLaw::Federal2026, "Single", 25, 85, Survivor::Spouse, "2026 law, inflation 2.5 %"},
    };
    for (const Case& c : cases) {
        Plan plan;
        StartCouple(plan, c.law, c.status);
        plan.Inflation = static_cast<std::int16_t>(c.inflation);
        plan.FirstDeath = static_cast<std::int16_t>(c.firstDeath);
        plan.Survives = c.survivor;
        EXPECT_EQ(OptionsInForce(plan), c.text);
    }
}

// Conversions get their own words when there is no Roth balance to name. The 1998 tables again
// give an empty text with every option set.
TEST(OptionsInForce, NameTheRothAndTheSurcharges) {
    struct Case {
        TaxLaw law;
        float roth;
        EarlyDestination to;
        bool medicare;
        const char* text;
    };
    const Case cases[] = {
        {TaxLaw::Federal2026, 0, EarlyDestination::Savings, false, "2026 law"},
        {TaxLaw::Federal2026, 1000, EarlyDestination::Savings, false, "2026 law, Roth IRA"},
        {TaxLaw::Federal2026, 0, EarlyDestination::Roth, true,
         "2026 law, conversions to a Roth IRA, Medicare surcharges"},
        {TaxLaw::Federal2026, 0, EarlyDestination::Savings, true, "2026 law, Medicare surcharges"},
        {TaxLaw::Tables1998, 1000, EarlyDestination::Roth, true, ""},
    };
    for (const Case& c : cases) {
        Plan plan;
        StartCouple(plan, c.law, "MFJ");
        plan.Roth = c.roth;
        plan.EarlyTo = c.to;
        plan.CountMedicare = c.medicare;
        EXPECT_EQ(OptionsInForce(plan), c.text);
    }
}

// With no benefits, no growth and an empty IRA, the Non-IRA savings alone carry 60000 a year, so
// the result is the same under both laws.
TEST(BudgetMet, TheFirstYearBothSavingsCannotMeetIsNamed) {
    for (const TaxLaw law : {TaxLaw::Tables1998, TaxLaw::Federal2026}) {
        Plan plan;
        StartCouple(plan, law);
        plan.SocSec = 0;
        plan.SocSecSp = 0;
        plan.GrowthRate = Real48(0);
        plan.IRA = 0;
        plan.NonIRA = 100000;
        plan.MonthlyBudget = 5000; // 60000 at 65, the last 40000 at 66
        RunFigures figures;
        BeginFigures(figures, plan);
        std::vector<bool> met;
        // The callback runs once for each finished year in order of age, so met.at(0) is age 65
        // and met.at(1) is age 66.
        const RunEnd end = RunProjection(plan, [&](int age) {
            met.push_back(BudgetMet(plan, age));
            RecordYear(figures, plan, age);
        });
        EndFigures(figures, plan, end);
        ASSERT_EQ(end, RunEnd::Completed);
        EXPECT_TRUE(met.at(0));
        EXPECT_FALSE(met.at(1));
        EXPECT_EQ(figures.FirstUnmetAge, 66);

        // Met to the last dollar at 66, both savings then empty: the year is met.
        plan.NonIRA = 120000;
        // The figures are begun again, or the 66 of the run before would still stand. 120000 pays
        // 60000 at 65 and at 66, which leaves nothing for 67.
        BeginFigures(figures, plan);
        RunProjection(plan, [&](int age) { RecordYear(figures, plan, age); });
        EXPECT_EQ(figures.FirstUnmetAge, 67);
    }
    EXPECT_EQ(BudgetNotMetMessage(92),
              "The savings run out at age 92: the budget is not met from then on");
}

TEST(BracketLinesAt, FollowTheYearsFigures) {
    Plan plan;
    StartCouple(plan, TaxLaw::Federal2026);
    plan.Inflation = 25;
    plan.FirstDeath = 80;
    // 2030 (69): the joint tops × 1.025^4, down to $25.
    const std::vector<double> joint2030 = {27350, 111250, 233325, 445425, 565625, 848500};
    std::vector<double> tops;
    // Age 69 lies before the first death at 80, so the joint tops apply. The year is 2026 + 69 -
    // 65 = 2030, four years of inflation.
    for (const BracketLine& line : BracketLinesAt(plan, 69)) {
        tops.push_back(line.Top);
    }
    EXPECT_EQ(tops, joint2030);
    // 2045 (84), a survivor's year: the Single tops × 1.025^19.
    const std::vector<double> single2045 = {19800, 80550, 168975, 322550, 409600, 1024075};
    tops.clear();
    for (const BracketLine& line : BracketLinesAt(plan, 84)) {
        tops.push_back(line.Top);
    }
    EXPECT_EQ(tops, single2045);
    // The last line with a top is the 35 percent bracket; the rate above it has no top and so no
    // line.
    EXPECT_EQ(BracketLinesAt(plan, 84).back().RatePercent, 35);

    // The 1998 tables' tops are the same in every row.
    Plan tables;
    // Inflation is set here as well, to show that it does not move these tops.
    StartCouple(tables, TaxLaw::Tables1998);
    tables.Inflation = 25;
    EXPECT_EQ(BracketLinesAt(tables, 65).front().Top, BracketLinesAt(tables, 100).front().Top);
}

} // namespace
