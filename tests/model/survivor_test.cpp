#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/real48.h"
#include "model/results_row.h"
#include "model/tax_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace {

// A couple in 2026 under 2026 law: the taxpayer 66 (benefit 2400 from 66), the spouse 62 (1200
// from the taxpayer's 62), a pension of 1000 a month, no savings outside the IRA and 50000
// planned from it at 66 and 67.
void StartCouple(Plan& plan) {
    LoadDefaults(plan, 2026);
    plan.FilingStatus = "MFJ";
    ActivateTaxTable(plan);
    plan.Law = TaxLaw::Federal2026;
    plan.BirthYr = 1960;
    plan.BirthYrSp = 1964;
    plan.RetAge = 66;
    plan.SocSec = 2400;
    plan.StartSocSec = 66;
    plan.SocSecSp = 1200;
    plan.StartSocSecSp = 62;
    plan.Pension = 1000;
    plan.NonIRA = 0;
    plan.IRA = 600000;
    plan.GrowthRate = Real48(0.05);
    plan.MonthlyBudget = 4000;
    plan.PlannedIRAWithdraw[66] = 50000;
    plan.PlannedIRAWithdraw[67] = 50000;
    ActivateResults(plan);
}

struct Year {
    double benefits = 0, taxableSocSec = 0, taxableIncome = 0, need = 0, pw = 0;
    std::int32_t deduction = 0, tax = 0;
    bool survivors = false;
};

std::map<int, Year> RunYears(Plan& plan) {
    std::map<int, Year> years;
    const RunEnd end = RunProjection(plan, [&](int age) {
        years[age] = {plan.AnnualSocSec[age],  plan.TaxableSocSec[age],
                      plan.TaxableIncome[age], plan.BudgetNeed,
                      plan.PWFedTax[age],      plan.YearDeduction2026,
                      plan.YearFedTax,         ReadResultsRow(plan, age).Survivors};
    });
    EXPECT_EQ(end, RunEnd::Completed);
    return years;
}

TEST(SurvivorYears, TheFirstSurvivorYearIsTaxedAsSingleForEachSurvivor) {
    // A death before the first row makes every row a survivor's year. Row 66 (2026): the larger
    // benefit, 2400 a month, alone: 28800. Provisional income 14400 + 50000 + 12000 = 76400, above
    // the Single limits 25000 / 34000: min(85% of 28800, 85% of 42400 + 4500) = 24480 taxable,
    // so the income is 24480 + 50000 + 12000 = 86480.
    struct Case {
        Survivor survivor;
        std::int32_t deduction, taxableIncome, tax;
    };
    const Case cases[] = {
        // The taxpayer, 66: 16100 + 2050 + the senior deduction of one, 6000 less 6% of
        // 86480 - 75000 (688.80): 5311. Taxable 63019: 1240 + 4560 + 22% of 12619 (2776.18).
        {Survivor::Self, 23461, 63019, 8576},
        // The spouse, 62: 16100 alone. Taxable 70380: 1240 + 4560 + 22% of 19980 (4395.60).
        {Survivor::Spouse, 16100, 70380, 10196},
    };
    for (const Case& c : cases) {
        Plan plan;
        StartCouple(plan);
        plan.FirstDeath = 60;
        plan.Survives = c.survivor;
        const std::map<int, Year> years = RunYears(plan);
        const Year& y = years.at(66);
        EXPECT_TRUE(y.survivors);
        EXPECT_EQ(y.benefits, 28800);
        EXPECT_EQ(y.taxableSocSec, 24480);
        EXPECT_EQ(y.deduction, c.deduction);
        EXPECT_EQ(y.taxableIncome, c.taxableIncome);
        EXPECT_EQ(y.tax, c.tax);
        EXPECT_EQ(y.pw, c.tax); // the first year is not discounted
    }

    // The same year as a couple's: both benefits, 43200; the joint limits 32000 / 44000 leave
    // 21600 + 50000 + 12000 = 83600 provisional, 85% of 39600 + 6000 = 39660, capped at 36720.
    Plan joint;
    StartCouple(joint);
    const std::map<int, Year> jointYears = RunYears(joint);
    const Year& y = jointYears.at(66);
    EXPECT_FALSE(y.survivors);
    EXPECT_EQ(y.benefits, 43200);
    EXPECT_EQ(y.taxableSocSec, 36720);
}

TEST(SurvivorYears, StartTheYearAfterTheDeath) {
    Plan plan;
    StartCouple(plan);
    plan.FirstDeath = 67;
    plan.Survives = Survivor::Spouse;
    const std::map<int, Year> years = RunYears(plan);
    EXPECT_FALSE(years.at(67).survivors); // the year of the death is still a joint year
    EXPECT_EQ(years.at(67).benefits, 43200);
    EXPECT_TRUE(years.at(68).survivors);
    EXPECT_EQ(years.at(68).benefits, 28800);
    EXPECT_TRUE(years.at(110).survivors); // the rows still end at the taxpayer's 110
}

TEST(SurvivorYears, TheSurvivorsBudgetIsAShareOfTheCouplesThenIndexed) {
    Plan plan;
    StartCouple(plan);
    plan.MonthlyBudget = 4001;
    plan.FirstDeath = 66;
    plan.SurvivorBudget = 70;
    std::map<int, Year> years = RunYears(plan);
    // 12 × 4001 = 48012; in the survivor's years 48012 × 70 / 100 = 33608.4 -> 33608.
    EXPECT_EQ(years.at(66).need, 48012 - 43200 - 12000);
    EXPECT_EQ(years.at(67).need, 33608 - 28800 - 12000);

    // With inflation: the share first, then × 1.025: 34448.2 -> 34448; the benefits 29520.
    plan.Inflation = 25;
    years = RunYears(plan);
    EXPECT_EQ(years.at(67).benefits, 29520);
    EXPECT_EQ(years.at(67).need, 34448 - 29520 - 12000);
}

TEST(SurvivorYears, AreIgnoredUnderSingleAndThe1998Tables) {
    struct Case {
        const char* status;
        TaxLaw law;
    };
    for (const Case& c : {Case{"Single", TaxLaw::Federal2026}, Case{"MFJ", TaxLaw::Tables1998}}) {
        Plan plain;
        StartCouple(plain);
        plain.FilingStatus = c.status;
        plain.Law = c.law;
        Plan options;
        StartCouple(options);
        options.FilingStatus = c.status;
        options.Law = c.law;
        options.FirstDeath = 60;
        options.Survives = Survivor::Spouse;
        options.SurvivorBudget = 50;
        if (c.law == TaxLaw::Tables1998) {
            options.Inflation = 25;
        }
        std::map<int, ResultsRow> a, b;
        RunProjection(plain, [&](int age) { a[age] = ReadResultsRow(plain, age); });
        RunProjection(options, [&](int age) { b[age] = ReadResultsRow(options, age); });
        ASSERT_EQ(a.size(), b.size()) << c.status;
        for (const auto& [age, row] : a) {
            EXPECT_EQ(RowAmounts(row), RowAmounts(b.at(age))) << c.status << " " << age;
            EXPECT_FALSE(b.at(age).Survivors);
        }
        EXPECT_EQ(plain.TotalFedTax, options.TotalFedTax) << c.status;
    }
}

} // namespace
