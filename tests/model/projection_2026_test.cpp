#include "model/plan.h"
#include "model/projection.h"
#include "model/real48.h"
#include "model/tax_table.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// A plan in 2026 under 2026 law with a budget of 12000 a year met by the Non-IRA savings and no
// Social Security, so the IRA column shows the required withdrawals alone.
void Start2026(Plan& plan, const std::string& status, int birthYr, int growthPercent) {
    LoadDefaults(plan, 2026);
    plan.BirthYr = static_cast<std::int16_t>(birthYr);
    plan.BirthYrSp = static_cast<std::int16_t>(birthYr);
    DeriveAges(plan);
    plan.FilingStatus = status;
    ActivateTaxTable(plan);
    plan.Law = TaxLaw::Federal2026;
    plan.FirstAge = plan.Age;
    plan.SocSec = 0;
    plan.SocSecSp = 0;
    plan.MonthlyBudget = 1000;
    plan.NonIRA = 1000000;
    plan.GrowthRate = Real48(growthPercent / 100.0);
}

TEST(Projection2026, RequiredWithdrawalsStartAt73FromTheBalanceBeforeInterest) {
    Plan plan;
    Start2026(plan, "Single", 1956, 5);  // 70 in 2026
    plan.PlannedIRAWithdraw[72] = 10000; // the last early year
    const Projection p = Project(plan);
    ASSERT_EQ(p.end, RunEnd::Completed);
    EXPECT_EQ(p.rows.at(71).iraWithdraw, 0);
    EXPECT_EQ(p.rows.at(72).iraWithdraw, 10000);
    // 500000, 525000, 551250, 578813 (27562.5 with the stored rate just above), less 10000.
    EXPECT_EQ(p.rows.at(72).iraBalance, 568813);
    // 568813 / 26.5 = 21464.6, of the balance before the year's 28441 (of 28440.65) interest;
    // after it, 597254 / 26.5 would give 22538.
    const YearRow& r = p.rows.at(73);
    EXPECT_EQ(r.iraInterest, 28441);
    EXPECT_EQ(r.requiredWithdrawal, 21465);
    EXPECT_EQ(r.iraWithdraw, 21465);
    EXPECT_EQ(r.nonIRAWithdraw, 12000 - 21465); // the surplus goes to the Non-IRA savings
    EXPECT_EQ(r.iraBalance, 597254 - 21465);
}

TEST(Projection2026, RequiredWithdrawalsStartAt75AndPlannedOnesCountTo74) {
    Plan plan;
    Start2026(plan, "MFJ", 1961, 0); // 65 in 2026
    plan.IRA = 500000;
    plan.PlannedIRAWithdraw[74] = 30000;
    plan.PlannedIRAWithdraw[75] = 30000; // a required year: ignored
    const Projection p = Project(plan);
    EXPECT_EQ(p.rows.at(73).iraWithdraw, 0);
    EXPECT_EQ(p.rows.at(74).iraWithdraw, 30000);
    EXPECT_EQ(p.rows.at(74).nonIRAWithdraw, 12000 - 30000);
    EXPECT_EQ(p.rows.at(75).requiredWithdrawal, 19106); // 470000 / 24.6 = 19105.7
    EXPECT_EQ(p.rows.at(75).iraWithdraw, 19106);
    EXPECT_EQ(p.rows.at(76).requiredWithdrawal, 19025); // 450894 / 23.7 = 19025.1
}

TEST(Projection2026, The1998TablesAgainAfterARunUnderTheNewLaw) {
    Plan plan;
    StartPlan(plan, "MFJ", 65, 65); // the worked example
    plan.Law = TaxLaw::Federal2026;
    Project(plan);
    EXPECT_NE(plan.TotalFedTax, 90737);
    plan.Law = TaxLaw::Tables1998;
    const Projection p = Project(plan);
    EXPECT_EQ(p.rows.at(71).requiredWithdrawal, 29654); // 685007 / 23.1
    EXPECT_EQ(plan.TotalFedTax, 90737);
    EXPECT_EQ(plan.YearDeduction + plan.ExemptionTotal, 14100);
}

} // namespace
