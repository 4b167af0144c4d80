// A run allocates nothing: this program replaces the global operator new to count the calls made
// while RunProjection works.

#include "model/plan.h"
#include "model/projection.h"
#include "model/real48.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>

// The calls of operator new so far (counting_new.cpp).
std::size_t Allocations();

namespace {

// One plan to run, and how its projection must end.
struct Case {
    const char* what;
    const char* status;
    int age;
    int growthPercent;
    float nonIRA;
    bool planned;
    RunEnd end;
};

TEST(Allocation, NoneInsideARun) {
    // The last row combines a large balance with 60 percent growth to take the early stop, so that
    // way out is counted too.
    const Case cases[] = {
        {"MFJ from 60", "MFJ", 60, 5, 200000, false, RunEnd::Completed},
        {"MFJ with planned withdrawals", "MFJ", 60, 5, 200000, true, RunEnd::Completed},
        {"Single from 65", "Single", 65, 5, 200000, false, RunEnd::Completed},
        {"balance limit", "MFJ", 65, 60, 9999999, false, RunEnd::StoppedAtLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto plan = std::make_unique<Plan>();
        StartPlan(*plan, c.status, c.age, c.age);
        plan->GrowthRate = Real48(c.growthPercent / 100.0);
        plan->NonIRA = c.nonIRA;
        if (c.planned) {
            plan->PlannedIRAWithdraw[62] = 30000;
            plan->PlannedIRAWithdraw[66] = 20000;
            plan->PlannedIRAWithdraw[70] = 40000;
        }
        float sum = 0;
        // Building a std::function may allocate, so it is done before the first count, as is
        // creating the plan.
        const std::function<void(int)> row = [&](int age) { sum += plan->PWFedTax[age]; };

        const std::size_t before = Allocations();
        const RunEnd plain = RunProjection(*plan);
        const RunEnd withRows = RunProjection(*plan, row);
        // The difference is taken before the other checks, whose own work might allocate.
        EXPECT_EQ(Allocations() - before, 0u);

        EXPECT_EQ(plain, c.end);
        EXPECT_EQ(withRows, c.end);
        // Only the second run calls row, so sum holds that run alone. The comparison is exact: a
        // skipped or repeated age with tax would break it.
        EXPECT_EQ(sum, plan->TotalFedTax);
    }
}

} // namespace
