#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/real48.h"
#include "model/results_row.h"
#include "model/roth.h"
#include "model/search/find_minimum.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A single taxpayer of 65 in 2026 under 2026 law, born 1961 (required withdrawals from 75), with
// no Social Security or pension: the need is the whole budget of 24000 a year.
void StartSingle65(Plan& plan, float nonIRA, float ira, float roth, int growthPercent) {
    LoadDefaults(plan, 2026);
    plan.BirthYr = 1961;
    plan.BirthYrSp = 1961;
    DeriveAges(plan);
    plan.FilingStatus = "Single";
    ActivateTaxTable(plan);
    plan.Law = TaxLaw::Federal2026;
    plan.FirstAge = plan.Age;
    plan.SocSec = 0;
    plan.MonthlyBudget = 2000;
    plan.NonIRA = nonIRA;
    plan.IRA = ira;
    plan.Roth = roth;
    plan.GrowthRate = Real48(growthPercent / 100.0);
}

struct RothYear {
    double nonIRAWithdraw, nonIRABalance, iraWithdraw, iraBalance, conversion, fromRoth,
        rothInterest, rothBalance;
};

std::map<int, RothYear> ProjectRoth(Plan& plan, RunEnd expected = RunEnd::Completed) {
    std::map<int, RothYear> rows;
    const RunEnd end = RunProjection(plan, [&](int a) {
        rows[a] = {plan.NonIRAWithdraw[a], plan.NonIRABalance,     plan.IRAWithdraw[a],
                   plan.IRABalance,        plan.RothConversion[a], plan.RothWithdraw[a],
                   plan.RothInterest,      plan.RothBalance};
    });
    EXPECT_EQ(end, expected);
    return rows;
}

TEST(Roth, AConversionYearByHand) {
    Plan plan;
    StartSingle65(plan, 100000, 200000, 50000, 10);
    plan.EarlyTo = EarlyDestination::Roth;
    plan.PlannedIRAWithdraw[65] = 30000;
    std::map<int, std::int32_t> tax;
    std::map<int, RothYear> rows;
    ASSERT_EQ(RunProjection(plan,
                            [&](int a) {
                                tax[a] = plan.YearFedTax;
                                rows[a] = {plan.NonIRAWithdraw[a], plan.NonIRABalance,
                                           plan.IRAWithdraw[a],    plan.IRABalance,
                                           plan.RothConversion[a], plan.RothWithdraw[a],
                                           plan.RothInterest,      plan.RothBalance};
                            }),
              RunEnd::Completed);
    // Interest: 10000, 20000 and 5000 on the Roth. 30000 moves from the IRA's 220000 to the
    // Roth's 55000; the need of 24000 comes from the Non-IRA savings.
    const RothYear& r = rows.at(65);
    EXPECT_EQ(r.conversion, 30000);
    EXPECT_EQ(r.iraWithdraw, 30000);
    EXPECT_EQ(r.iraBalance, 190000);
    EXPECT_EQ(r.nonIRAWithdraw, 24000);
    EXPECT_EQ(r.nonIRABalance, 86000);
    EXPECT_EQ(r.rothInterest, 5000);
    EXPECT_EQ(r.rothBalance, 85000);
    EXPECT_EQ(r.fromRoth, 0);
    // Taxed as income: 10000 interest + 30000 less 16100 + 2050 + the senior 6000 is 15850;
    // 1240 + 12 % of 3450.
    EXPECT_EQ(plan.TaxableIncome[65], 15850);
    EXPECT_EQ(tax.at(65), 1654);
    // The Roth's interest is neither taxed nor income: the next year has no IRA withdrawal and
    // taxes only the Non-IRA interest of 8600, below the deduction.
    EXPECT_EQ(rows.at(66).rothInterest, 8500);
    EXPECT_EQ(rows.at(66).rothBalance, 93500);
    EXPECT_EQ(plan.TaxableIncome[66], 0);
    EXPECT_EQ(plan.PWFedTax[66], 0);
}

TEST(Roth, ToSavingsThePlannedWithdrawalGoesToTheNonIRASavings) {
    Plan plan;
    StartSingle65(plan, 100000, 200000, 50000, 10);
    plan.PlannedIRAWithdraw[65] = 30000;
    const auto rows = ProjectRoth(plan);
    const RothYear& r = rows.at(65);
    EXPECT_EQ(r.iraWithdraw, 30000);
    EXPECT_EQ(r.conversion, 0);
    EXPECT_EQ(r.nonIRAWithdraw, -6000); // the surplus over the need
    EXPECT_EQ(r.nonIRABalance, 116000);
    EXPECT_EQ(r.rothBalance, 55000); // shown for its opening balance, growing
    EXPECT_EQ(plan.TaxableIncome[65], 15850);
}

TEST(Roth, ConversionsTakeWhatTheIRAHasAndTheNeedTakesTheRestInOrder) {
    struct Case {
        const char* what;
        float nonIRA, planned;
        RothYear year65;
        double taxableIncome; // only the IRA's outflow is income
    };
    // No growth; a need of 24000 against an IRA of 100000. The deduction is 24150, or 22650 with
    // the senior deduction less 6 % of the 25000 over 75000.
    const Case cases[] = {
        {"the need from the savings",
         50000,
         30000,
         {24000, 26000, 30000, 70000, 30000, 0, 0, 30000},
         30000 - 24150},
        // The conversion leaves 70000; the need takes 24000 of it.
        {"the need from the IRA left",
         0,
         30000,
         {0, 0, 54000, 46000, 30000, 0, 0, 30000},
         54000 - 24150},
        // 10000 left in the IRA, the last 14000 from the Roth after the conversion.
        {"the rest from the Roth",
         0,
         90000,
         {0, 0, 100000, 0, 90000, 14000, 0, 76000},
         100000 - 22650},
        // At most the IRA balance after interest; the need then from the savings.
        {"more than the IRA holds",
         50000,
         250000,
         {24000, 26000, 100000, 0, 100000, 0, 0, 100000},
         100000 - 22650},
        {"savings and IRA short",
         5000,
         100000,
         {5000, 0, 100000, 0, 100000, 19000, 0, 81000},
         100000 - 22650},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Plan plan;
        StartSingle65(plan, c.nonIRA, 100000, 0, 0);
        plan.EarlyTo = EarlyDestination::Roth;
        plan.PlannedIRAWithdraw[65] = c.planned;
        const RothYear r = ProjectRoth(plan).at(65);
        EXPECT_EQ(r.nonIRAWithdraw, c.year65.nonIRAWithdraw);
        EXPECT_EQ(r.nonIRABalance, c.year65.nonIRABalance);
        EXPECT_EQ(r.iraWithdraw, c.year65.iraWithdraw);
        EXPECT_EQ(r.iraBalance, c.year65.iraBalance);
        EXPECT_EQ(r.conversion, c.year65.conversion);
        EXPECT_EQ(r.fromRoth, c.year65.fromRoth);
        EXPECT_EQ(r.rothBalance, c.year65.rothBalance);
        EXPECT_EQ(plan.TaxableIncome[65], c.taxableIncome);
    }
}

TEST(Roth, PaysWhatTheSavingsAndTheIRACannotInEveryYear) {
    Plan plan;
    StartSingle65(plan, 10000, 20000, 300000, 0);
    const auto rows = ProjectRoth(plan);
    // 65: the savings' 10000 and 14000 of the IRA. 66: the IRA's last 6000, then 18000 from the
    // Roth, which is not income.
    EXPECT_EQ(rows.at(65).fromRoth, 0);
    EXPECT_EQ(rows.at(65).iraBalance, 6000);
    EXPECT_EQ(rows.at(66).iraWithdraw, 6000);
    EXPECT_EQ(rows.at(66).nonIRAWithdraw, 0);
    EXPECT_EQ(rows.at(66).fromRoth, 18000);
    EXPECT_EQ(rows.at(66).rothBalance, 282000);
    EXPECT_EQ(plan.TaxableIncome[66], 0);
    EXPECT_EQ(rows.at(67).fromRoth, 24000);
    // The first required year (75) requires nothing of the Roth; it pays the whole need.
    EXPECT_EQ(rows.at(75).iraWithdraw, 0);
    EXPECT_EQ(plan.RequiredWithdrawal, 0); // of the last year, with the IRA empty
    EXPECT_EQ(rows.at(75).fromRoth, 24000);
    EXPECT_EQ(rows.at(75).rothBalance, 300000 - 18000 - 9 * 24000);
    // 78: the last 18000; from then on the need stays unmet.
    EXPECT_EQ(rows.at(77).rothBalance, 18000);
    EXPECT_EQ(rows.at(78).fromRoth, 18000);
    EXPECT_EQ(rows.at(78).rothBalance, 0);
    EXPECT_EQ(rows.at(79).fromRoth, 0);
}

TEST(Roth, TheBudgetIsNotMetOnlyWhenTheRothCannotMeetItEither) {
    struct Case {
        float roth;
        EarlyDestination to;
        float planned65;
        int firstUnmet;
    };
    const Case cases[] = {
        {300000, EarlyDestination::Savings, 0, 78}, // the Roth's last 18000 fall 6000 short
        {0, EarlyDestination::Savings, 0, 66},      // no Roth: the IRA's last 6000
        // The whole IRA converted at 65: the Roth then holds it and meets 65's need too.
        {0, EarlyDestination::Roth, 20000, 66},
    };
    for (const Case& c : cases) {
        Plan plan;
        StartSingle65(plan, 10000, 20000, c.roth, 0);
        plan.EarlyTo = c.to;
        plan.PlannedIRAWithdraw[65] = c.planned65;
        int firstUnmet = 0;
        ASSERT_EQ(RunProjection(plan,
                                [&](int a) {
                                    if (firstUnmet == 0 && !BudgetMet(plan, a)) {
                                        firstUnmet = a;
                                    }
                                }),
                  RunEnd::Completed);
        EXPECT_EQ(firstUnmet, c.firstUnmet) << c.roth;
    }
}

TEST(Roth, NeverGivesRequiredWithdrawals) {
    Plan plan;
    StartSingle65(plan, 1000000, 0, 500000, 5);
    plan.FirstAge = 75;
    const auto rows = ProjectRoth(plan);
    for (const auto& [age, r] : rows) {
        EXPECT_EQ(r.fromRoth, 0) << age; // the savings meet the need
        EXPECT_EQ(r.iraWithdraw, 0) << age;
    }
    EXPECT_GT(rows.at(110).rothBalance, 500000);
}

TEST(Roth, ABalanceOverTheLimitStopsTheRun) {
    Plan plan;
    StartSingle65(plan, 0, 0, 1'900'000'000.0f, 10);
    EXPECT_TRUE(ProjectRoth(plan, RunEnd::StoppedAtLimit).empty());
    EXPECT_EQ(plan.IRAWithdraw[65], 0);
}

TEST(Roth, UpStartsFromThePlannedConversion) {
    Plan plan;
    StartSingle65(plan, 0, 100000, 0, 0);
    plan.EarlyTo = EarlyDestination::Roth;
    plan.PlannedIRAWithdraw[65] = 30000;
    ASSERT_EQ(RunProjection(plan), RunEnd::Completed);
    ASSERT_EQ(plan.IRAWithdraw[65], 54000); // the conversion and the need's 24000
    RaisePlannedWithdrawal(plan, 65, 1000);
    EXPECT_EQ(plan.PlannedIRAWithdraw[65], 31000);
    LowerPlannedWithdrawal(plan, 65, 100);
    EXPECT_EQ(plan.PlannedIRAWithdraw[65], 30900);

    // To savings, and under the 1998 tables whatever the destination, from what is shown.
    for (const TaxLaw law : {TaxLaw::Federal2026, TaxLaw::Tables1998}) {
        plan.Law = law;
        plan.EarlyTo =
            law == TaxLaw::Federal2026 ? EarlyDestination::Savings : EarlyDestination::Roth;
        plan.PlannedIRAWithdraw[65] = 0;
        ASSERT_EQ(RunProjection(plan), RunEnd::Completed);
        const float shown = plan.IRAWithdraw[65];
        ASSERT_GT(shown, 0);
        RaisePlannedWithdrawal(plan, 65, 1000);
        EXPECT_EQ(plan.PlannedIRAWithdraw[65], shown + 1000);
    }
}

TEST(Roth, The1998TablesIgnoreTheRothAndTheDestination) {
    Plan plan;
    StartPlan(plan, "MFJ", 65, 65); // the worked example
    plan.Roth = 50000;
    plan.EarlyTo = EarlyDestination::Roth;
    plan.CountMedicare = true;
    plan.PlannedIRAWithdraw[68] = 30000;
    const Projection p = Project(plan);
    EXPECT_FALSE(ShowsRoth(plan));
    EXPECT_EQ(p.rows.at(68).iraWithdraw, 30000);
    EXPECT_EQ(p.rows.at(68).nonIRAWithdraw, 42000 - 30000); // into the savings, no conversion
    plan.Roth = 0;
    plan.EarlyTo = EarlyDestination::Savings;
    plan.CountMedicare = false;
    const float total = plan.TotalFedTax;
    Project(plan);
    EXPECT_EQ(plan.TotalFedTax, total);
}

// The run with a Roth and the surcharges, on a plan where neither changes anything, gives every
// value of the run without them.
TEST(Roth, WithNothingInItTheRunIsTheRunWithoutIt) {
    const auto start = [](Plan& plan) {
        StartSingle65(plan, 150000, 300000, 0, 5);
        plan.SocSec = 2000;
        plan.Pension = 300;
        plan.MonthlyBudget = 4500;
        plan.PlannedIRAWithdraw[66] = 40000;
        plan.PlannedIRAWithdraw[74] = 20000;
    };
    Plan plain;
    start(plain);
    const Projection want = Project(plain);
    Plan counted;
    start(counted);
    counted.CountMedicare = true; // every year's income stays below the first tier
    const Projection got = Project(counted);
    ASSERT_EQ(got.rows.size(), want.rows.size());
    for (const auto& [age, w] : want.rows) {
        SCOPED_TRACE(age);
        const YearRow& g = got.rows.at(age);
        EXPECT_EQ(g.nonIRAWithdraw, w.nonIRAWithdraw);
        EXPECT_EQ(g.nonIRABalance, w.nonIRABalance);
        EXPECT_EQ(g.iraWithdraw, w.iraWithdraw);
        EXPECT_EQ(g.iraBalance, w.iraBalance);
        EXPECT_EQ(g.taxableSocSec, w.taxableSocSec);
        EXPECT_EQ(g.taxableIncome, w.taxableIncome);
        EXPECT_EQ(g.yearFedTax, w.yearFedTax);
        EXPECT_EQ(g.pwFedTax, w.pwFedTax);
        EXPECT_EQ(counted.MedicareSurcharge[age], 0);
    }
    EXPECT_EQ(counted.TotalFedTax, plain.TotalFedTax);
}

// The search's plan variable is the planned amount, conversions included; its result is a plan
// whose real run is never above the starting plan or the plan of no conversions.
TEST(Roth, FindMinimumSearchesTheConversions) {
    for (const bool medicare : {false, true}) {
        SCOPED_TRACE(medicare);
        Plan plan;
        StartSingle65(plan, 200000, 1500000, 0, 5);
        plan.SocSec = 2500;
        plan.MonthlyBudget = 5000;
        plan.EarlyTo = EarlyDestination::Roth;
        plan.CountMedicare = medicare;
        plan.PlannedIRAWithdraw[67] = 150000;
        const PlanSearch search = FindMinimumPlan(plan);
        ASSERT_TRUE(search.FoundTotal && search.StartTotal && search.ZeroTotal);
        EXPECT_LE(*search.FoundTotal, *search.StartTotal);
        EXPECT_LE(*search.FoundTotal, *search.ZeroTotal);
        ASSERT_EQ(RunProjection(plan), RunEnd::Completed);
        EXPECT_EQ(plan.TotalFedTax, *search.FoundTotal) << "the plan left is the plan found";
    }
}

} // namespace
