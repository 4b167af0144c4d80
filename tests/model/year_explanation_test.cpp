#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/real48.h"
#include "model/roth.h"
#include "model/year_explanation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// 65 in 2029 under 2026 law, after the senior deduction has ended: no benefits, pension, budget or
// growth, so the year's income is its IRA withdrawal. Single: 16100 + 2050 of deduction.
void StartPlan2029(Plan& plan, const char* status, float ira, float planned65) {
    LoadDefaults(plan, 2029);
    plan.BirthYr = 1964;
    plan.BirthYrSp = 1964;
    DeriveAges(plan);
    plan.FilingStatus = status;
    ActivateTaxTable(plan);
    plan.Law = TaxLaw::Federal2026;
    plan.FirstAge = plan.Age;
    plan.SocSec = 0;
    plan.SocSecSp = 0;
    plan.MonthlyBudget = 0;
    plan.NonIRA = 0;
    plan.IRA = ira;
    plan.GrowthRate = Real48(0.0);
    plan.CountMedicare = true;
    plan.PlannedIRAWithdraw[65] = planned65;
}

TEST(YearExplanation, TheNextThousandsTaxAndTheTierItCrosses) {
    struct Case {
        const char* what;
        const char* status;
        float ira, planned;
        bool conversion, medicare;
        const char* text;
    };
    const Case cases[] = {
        // Taxable 90350 in the 22 % bracket; the income passes 109000, which sets 2031's.
        {"the first tier", "Single", 5e6f, 108'500, false, true,
         "next $1,000: $220 tax, crosses the first Medicare tier in 2031: $1,148"},
        {"a conversion alike", "Single", 5e6f, 108'500, true, true,
         "next $1,000: $220 tax, crosses the first Medicare tier in 2031: $1,148"},
        {"without the surcharges", "Single", 5e6f, 108'500, false, false, "next $1,000: $220 tax"},
        {"no tier crossed", "Single", 5e6f, 50'000, false, true, "next $1,000: $120 tax"},
        {"already in the tier", "Single", 5e6f, 120'000, false, true, "next $1,000: $220 tax"},
        // Both are 65: each pays, by the joint thresholds (218000).
        {"a couple", "MFJ", 5e6f, 217'500, false, true,
         "next $1,000: $220 tax, crosses the first Medicare tier in 2031: $2,296"},
        {"into the second tier", "Single", 5e6f, 136'500, false, true,
         "next $1,000: $240 tax, crosses the second Medicare tier in 2031: $1,737"},
        // 640 more is all there is: 22 % of 640 is 140.8.
        {"the IRA runs out", "Single", 109'140, 108'500, false, true,
         "next $640 (all the IRA has left): $141 tax, crosses the first Medicare tier in 2031: "
         "$1,148"},
        {"nothing left", "Single", 108'500, 108'500, false, true,
         "next $1,000: the IRA has nothing left"},
    };
    // One explainer for every case: what it ran for one plan never shows in the next.
    YearExplainer explainer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto plan = std::make_unique<Plan>();
        StartPlan2029(*plan, c.status, c.ira, c.planned);
        plan->EarlyTo = c.conversion ? EarlyDestination::Roth : EarlyDestination::Savings;
        plan->CountMedicare = c.medicare;
        ASSERT_EQ(RunProjection(*plan), RunEnd::Completed);
        const float total = plan->TotalFedTax;
        const float previous = plan->PrevTotalFedTax;
        const auto next = explainer.Explain(*plan, 65);
        ASSERT_TRUE(next);
        EXPECT_EQ(NextThousandText(*next), c.text);
        // The person's plan and totals stay as they are.
        EXPECT_EQ(plan->PlannedIRAWithdraw[65], c.planned);
        EXPECT_EQ(plan->TotalFedTax, total);
        EXPECT_EQ(plan->PrevTotalFedTax, previous);
    }
}

TEST(YearExplanation, OnlyOfAdjustableYears) {
    const auto plan = std::make_unique<Plan>();
    StartPlan2029(*plan, "Single", 5e6f, 0);
    YearExplainer explainer;
    EXPECT_FALSE(explainer.Explain(*plan, 64)); // before the first row
    EXPECT_FALSE(explainer.Explain(*plan, LastAdjustableAge(*plan) + 1));
    const auto last = explainer.Explain(*plan, LastAdjustableAge(*plan));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->SurchargeYear, 0);
    plan->Law = TaxLaw::Tables1998;
    EXPECT_FALSE(explainer.Explain(*plan, 65)) << "the 1998 tables explain nothing";
}

} // namespace
