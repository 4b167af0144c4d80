/*
 * Checks how inflation changes a plan under 2026 law, from the text a person types to the year in
 * which a run must stop. Two factors are kept apart: the law's figures grow from 2026, while the
 * person's benefits and budget grow from the plan's current year. The tests set Inflation in
 * tenths of a percent, read the yearly figures from YearsOf2026 by the taxpayer's age, and collect
 * amounts through the callback of RunProjection. Stops are located by the last age that the
 * callback saw.
 */
#include "model/federal_2026.h"
#include "model/inflation.h"
#include "model/plan.h"
#include "model/plan_options.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/real48.h"
#include "model/results_row.h"
#include "model/tax_table.h"
#include "model/yearly_tax_2026.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace {

// The couple of the inflation examples: taxpayer born 1961, spouse 1963, retiring at 65 in
// 2026 with both benefits from 67, under 2026 law.
void StartCouple(Plan& plan, int currentYear = 2026) {
    // The status is set before ActivateTaxTable, which chooses the table by it, and
    // ActivateResults follows once the entries are in place.
    LoadDefaults(plan, currentYear);
    plan.FilingStatus = "MFJ";
    ActivateTaxTable(plan);
    plan.Law = TaxLaw::Federal2026;
    // Birth years move with currentYear, so the couple is 65 and 63 in the first row whatever the
    // year: 2030 gives 1965 and 1967.
    plan.BirthYr = static_cast<std::int16_t>(currentYear - 65);
    plan.BirthYrSp = static_cast<std::int16_t>(currentYear - 63);
    plan.RetAge = 65;
    plan.IRA = 900000;
    plan.NonIRA = 250000;
    plan.GrowthRate = Real48(0.05);
    plan.SocSec = 2900;
    plan.SocSecSp = 1700;
    plan.StartSocSec = 67;
    plan.StartSocSecSp = 67;
    plan.MonthlyBudget = 7500;
    ActivateResults(plan);
}

TEST(Inflation, TheLawsFiguresRiseFrom2026AndRoundDown) {
    // At 2.5 %: 1.025^4 = 1.10381289... in 2030 and 1.025^19 = 1.59865018... in 2045. The tops go
    // down to $25 (12400 × 1.1038 = 13687.28 -> 13675), the deduction and the additions for 65
    // to $50 (16100 × 1.1038 = 17771.39 -> 17750; 1650 × 1.5987 = 2637.77 -> 2600).
    struct Case {
        const char* status;
        int taxYear;
        std::array<std::int32_t, 6> tops;
        std::int32_t deduction, addition;
    };
    const Case cases[] = {
        {"Single", 2030, {13675, 55625, 116650, 222700, 282800, 707100}, 17750, 2250},
        {"Single", 2045, {19800, 80550, 168975, 322550, 409600, 1024075}, 25700, 3250},
        {"MFJ", 2030, {27350, 111250, 233325, 445425, 565625, 848500}, 35500, 1800},
        {"MFJ", 2045, {39625, 161125, 337950, 645125, 819225, 1228875}, 51450, 2600},
    };
    for (const Case& c : cases) {
        Plan plan;
        StartCouple(plan);
        // Replaces the couple's status after the set-up. The figures are passed in by status, so
        // the older tax table needs no new activation here.
        plan.FilingStatus = c.status;
        plan.Inflation = 25;
        const auto& years = YearsOf2026(plan, *federal2026::FiguresOf(c.status));
        // Entries are indexed by the taxpayer's age, 65 in 2026, so 2045 is found at 65 + 19 = 84.
        const Year2026& year = years[65 + (c.taxYear - 2026)];
        EXPECT_EQ(year.TaxYear, c.taxYear);
        EXPECT_TRUE(year.FiguresFit);
        EXPECT_EQ(year.Figures.bracketTop, c.tops) << c.status << " " << c.taxYear;
        EXPECT_EQ(year.Figures.standardDeduction, c.deduction) << c.status << " " << c.taxYear;
        EXPECT_EQ(year.Figures.age65Addition, c.addition) << c.status << " " << c.taxYear;
        // Not indexed, as the law has them.
        const federal2026::StatusFigures& base = *federal2026::FiguresOf(c.status);
        // These limits must equal the base figures exactly, even after 19 years of growth.
        EXPECT_EQ(year.Figures.socSecLimit1, base.socSecLimit1);
        EXPECT_EQ(year.Figures.socSecLimit2, base.socSecLimit2);
        EXPECT_EQ(year.Figures.seniorPhaseOutStart, base.seniorPhaseOutStart);
    }
}

TEST(Inflation, TheLawsFactorCountsFrom2026AndThePersonsFromCurrentYear) {
    Plan plan;
    StartCouple(plan, 2030); // 65 in 2030: the plan's dollars are those of 2030
    plan.Inflation = 25;
    std::map<int, double> benefits;
    // The callback runs once for each finished year, so the map has an entry for every age
    // reached.
    RunProjection(plan, [&](int age) { benefits[age] = plan.AnnualSocSec[age]; });
    const auto& years = YearsOf2026(plan, federal2026::Joint);
    // The first row's figures are already 2030's; its amounts are as entered.
    EXPECT_EQ(years[65].Figures.standardDeduction, 35500);
    EXPECT_EQ(years[65].PersonFactor, 1.0);
    // Benefits from 67, two years on: 55200 × 1.025^2 = 57994.4999... -> 57994.
    EXPECT_EQ(benefits.at(66), 0);
    // 55200 is 12 × (2900 + 1700). The spouse is 65 in this row, yet both benefits are expected,
    // so the spouse's start age is counted on the taxpayer's age too.
    EXPECT_EQ(benefits.at(67), 57994);

    // Before 2026 the law's figures are 2026's.
    Plan early;
    StartCouple(early, 2020);
    early.Inflation = 25;
    EXPECT_EQ(YearsOf2026(early, federal2026::Joint)[65].Figures.bracketTop,
              federal2026::Joint.bracketTop);
}

TEST(Inflation, BenefitsAndBudgetFiveYearsOnAreInTheDollarsOfTheYear) {
    Plan plan;
    StartCouple(plan);
    plan.Inflation = 25;
    std::map<int, double> benefits, need;
    const RunEnd end = RunProjection(plan, [&](int age) {
        benefits[age] = plan.AnnualSocSec[age];
        // BudgetNeed is a single value and not an array by age, so it has to be read while its
        // year is current.
        need[age] = plan.BudgetNeed;
    });
    ASSERT_EQ(end, RunEnd::Completed);
    // 2031, 1.025^5 = 1.13140821...: benefits 55200 × it = 62453.73 -> 62454, the budget
    // 90000 × it = 101826.74 -> 101827, so the need is 39373.
    EXPECT_EQ(benefits.at(70), 62454);
    EXPECT_EQ(need.at(70), 101827 - 62454);
    // The first year is as entered.
    EXPECT_EQ(need.at(65), 90000);
}

TEST(Inflation, TheDeductionBoxShowsTheFirstRowsDeduction) {
    Plan plan;
    StartCouple(plan);
    plan.Inflation = 25;
    RunProjection(plan);
    // 65 in 2026, the spouse 63: 32200 + 1650 + the senior deduction's 6000.
    EXPECT_EQ(DeductionWithExemptions(plan), 39850);
    // The last row's, 2071: 32200 × 1.025^45 = 97820.49 -> 97800, 1650 × it = 5012.54 -> 5000
    // for each of the two.
    EXPECT_EQ(plan.YearDeduction2026, 107800);
}

TEST(Inflation, AFigurePastTheRangeStopsTheRunWithItsOwnMessage) {
    // At 15 % the joint top of 768700 passes 2,147,483,647 in 2083 (1.15^57).
    Plan plan;
    // Starting in 2060 at age 60 puts 2083 at age 83, within the plan. The callback is not called
    // for the year that fails, so the last age seen is 82.
    LoadDefaults(plan, 2060);
    plan.FilingStatus = "MFJ";
    ActivateTaxTable(plan);
    plan.Law = TaxLaw::Federal2026;
    plan.BirthYr = 2000;
    plan.BirthYrSp = 2000;
    plan.RetAge = 60;
    plan.Inflation = 150;
    ActivateResults(plan);
    int last = 0;
    EXPECT_EQ(RunProjection(plan, [&](int age) { last = age; }), RunEnd::StoppedByInflation);
    EXPECT_EQ(last, 82);
    EXPECT_STREQ(StopMessage(RunEnd::StoppedByInflation),
                 "Calculation stopped: inflation carried an amount beyond the program's limits.");

    // The savings' limit is tested first: in a year where both fail, it gives its message.
    Plan both;
    // Starting at 60 in 2072 makes the person 71 in 2083, so the savings and the law's figures
    // fail in the same year.
    LoadDefaults(both, 2072);
    both.FilingStatus = "MFJ";
    ActivateTaxTable(both);
    both.Law = TaxLaw::Federal2026;
    both.BirthYr = 2012;
    both.BirthYrSp = 2012;
    both.RetAge = 60;
    both.Inflation = 150;
    both.NonIRA = 9999999;
    both.GrowthRate = Real48(0.60); // the savings pass 2,000,000,000 at 71, in 2083
    ActivateResults(both);
    EXPECT_EQ(RunProjection(both, [&](int age) { last = age; }), RunEnd::StoppedAtLimit);
    EXPECT_EQ(last, 70);
    // With ordinary growth the savings no longer reach their limit, and the run still ends after
    // 70. This shows that inflation would have stopped the run above in that very year.
    both.GrowthRate = Real48(0.05);
    EXPECT_EQ(RunProjection(both, [&](int age) { last = age; }), RunEnd::StoppedByInflation);
    EXPECT_EQ(last, 70);
}

TEST(Inflation, ABudgetPastTheRangeStopsTheRunInItsYear) {
    Plan plan;
    StartCouple(plan);
    plan.Inflation = 150;
    // 12 × 150,000,000 = 1.8e9, × 1.15 = 2.07e9, × 1.15^2 = 2.38e9: the third year fails.
    plan.MonthlyBudget = 150'000'000;
    int last = 0;
    EXPECT_EQ(RunProjection(plan, [&](int age) { last = age; }), RunEnd::StoppedByInflation);
    EXPECT_EQ(last, 66);
}

// Text becomes tenths of a percent, so "2.5" gives 25, and anything outside the form or above 150
// gives no value. Leading zeros are accepted; a bare point, a sign, a space or an exponent is not.
// The long row of nines must be refused and not wrap round to a small number.
TEST(Inflation, TheTextTakesAtMostOneDecimalUpTo15) {
    struct Case {
        const char* text;
        std::optional<int> tenths;
    };
    const Case cases[] = {
        {"0", 0},
        {"2", 20},
        {"2.5", 25},
        {"15.0", 150},
        {"15", 150},
        {"007", 70},
        {"0.1", 1},
        {"15.1", std::nullopt},
        {"16", std::nullopt},
        {"2.55", std::nullopt},
        {"2.", std::nullopt},
        {".5", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"2,5", std::nullopt},
        {" 2", std::nullopt},
        {"1e1", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InflationTenthsOf(c.text), c.tenths) << "'" << c.text << "'";
    }
    // The way back drops a zero decimal, so 150 reads "15" even if "15.0" was typed.
    EXPECT_EQ(InflationText(0), "0");
    EXPECT_EQ(InflationText(25), "2.5");
    EXPECT_EQ(InflationText(150), "15");
}

} // namespace
