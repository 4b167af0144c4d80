#include "model/plan.h"
#include "model/projection.h"
#include "model/real48.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A run that stops: the years before the stop are reported, the stopping year and later ones are
// not, and the stopping year's schedules keep what the preparation or an earlier run left there.
class StoppedRun : public testing::Test {
protected:
    Plan plan;
    Projection earlier; // a completed run of the same ages before the one that stops

    void SetUp() override {
        StartPlan(plan, "MFJ", 65, 65);
        earlier = Project(plan);
    }

    void ExpectStoppedAt(const Projection& p, int stopAge) {
        EXPECT_EQ(p.end, RunEnd::StoppedAtLimit);
        ASSERT_FALSE(p.rows.empty());
        EXPECT_EQ(p.rows.begin()->first, plan.FirstAge);
        EXPECT_EQ(p.rows.rbegin()->first, stopAge - 1) << "the rows before the stop";
        float partial = 0;
        for (const auto& [age, row] : p.rows) {
            partial += static_cast<float>(row.pwFedTax);
        }
        EXPECT_EQ(plan.TotalFedTax, partial) << "the total keeps the partial sum";
        for (int age = stopAge; age <= 110; ++age) {
            EXPECT_EQ(plan.NonIRAWithdraw[age], 0) << age;
            EXPECT_EQ(plan.IRAWithdraw[age], 0) << age;
            EXPECT_EQ(plan.TaxableSocSec[age], earlier.rows.at(age).taxableSocSec) << age;
            EXPECT_EQ(plan.TaxableIncome[age], earlier.rows.at(age).taxableIncome) << age;
            EXPECT_EQ(plan.PWFedTax[age], earlier.rows.at(age).pwFedTax) << age;
        }
    }
};

TEST_F(StoppedRun, AtTheBalanceLimit) {
    plan.GrowthRate = Real48(0.60);
    plan.NonIRA = 9999999;
    const float previous = plan.TotalFedTax;
    const Projection p = Project(plan);
    ExpectStoppedAt(p, 76);
    EXPECT_EQ(plan.PrevTotalFedTax, previous);
    EXPECT_LE(p.rows.at(75).nonIRABalance + p.rows.at(75).nonIRAWithdraw, 2e9);

    // The partial total is the previous total of the next run.
    const float partial = plan.TotalFedTax;
    plan.GrowthRate = Real48(0.05);
    EXPECT_EQ(Project(plan).end, RunEnd::Completed);
    EXPECT_EQ(plan.PrevTotalFedTax, partial);
}

TEST_F(StoppedRun, AtTheFirstYear) {
    plan.NonIRA = static_cast<float>(1999999000); // stored as the nearest float, 1999998976
    const Projection p = Project(plan);
    EXPECT_EQ(p.end, RunEnd::StoppedAtLimit);
    EXPECT_TRUE(p.rows.empty());
    EXPECT_EQ(plan.TotalFedTax, 0);
}

// Amounts beyond the 32-bit range of whole dollars stop the run as the balance limit does; under
// the sanitizers this also shows that no such amount reaches a conversion to an integer.
TEST_F(StoppedRun, WhenAnAmountHasNo32BitResult) {
    struct Case {
        const char* what;
        int growthPercent;
        float nonIRA, ira, budget;
        int stopAge;
    };
    const Case cases[] = {
        {"IRA interest", 999, 0, 9999999, 5000, 67},
        {"Non-IRA interest at 999%", 999, 200000, 500000, 5000, 68},
        {"IRA doubling", 100, 0, 9999999, 5000, 73},
        {"lowest budget", 5, 200000, 500000, -2147483648.0f, 66},
        {"lowest budget, no growth", 0, 200000, 500000, -2147483648.0f, 66},
        {"lowest budget, high growth", 50, 200000, 500000, -2147483648.0f, 66},
        {"largest edits", 999, 9999999, 9999999, 99999, 67},
    };
    for (const Case& c : cases) {
        SetUp();
        plan.GrowthRate = Real48(c.growthPercent / 100.0);
        plan.NonIRA = c.nonIRA;
        plan.IRA = c.ira;
        plan.MonthlyBudget = c.budget;
        SCOPED_TRACE(c.what);
        ExpectStoppedAt(Project(plan), c.stopAge);
    }
}

TEST_F(StoppedRun, InTheYearsTax) {
    // The IRA doubles to 2.54 billion by 67. Taking it all makes that year's taxable Social
    // Security or, for a little less, its taxable income too large, after the savings step has
    // already written the year's withdrawals.
    for (const float planned : {3e9f, 2.2e9f}) {
        SCOPED_TRACE(planned);
        StartPlan(plan, "MFJ", 60, 60);
        plan.PlannedIRAWithdraw[67] = 0;
        earlier = Project(plan);
        plan.GrowthRate = Real48(1.0);
        plan.NonIRA = 0;
        plan.IRA = 9999999;
        plan.PlannedIRAWithdraw[67] = planned;
        ExpectStoppedAt(Project(plan), 67);
    }
}

} // namespace
