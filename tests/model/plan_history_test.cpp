/*
 * Drives PlanHistory through sequences of plan states, each step recorded as the state before a
 * change and the state after it, and checks what Undo and Redo hand back. Both calls take the
 * state now on display and return the one to show next, or nullopt when there is none, so the
 * tests carry the returned state into the following call. The last test checks which parts of a
 * Plan go into such a state and come back from it.
 */
#include "model/plan_history.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "model/plan.h"

namespace {

// A state with this budget and these (age, planned withdrawal) entries.
PlanState State(float budget, std::initializer_list<std::pair<int, float>> planned = {}) {
    // Ages not listed keep what a new PlanState holds, so a comparison also catches a leftover
    // entry at an age the test never named.
    PlanState state;
    state.MonthlyBudget = budget;
    for (const auto& [age, amount] : planned) {
        state.PlannedIRAWithdraw[age] = amount;
    }
    return state;
}

// Records each change of the sequence from the one before it.
void RecordAll(PlanHistory& history, const std::vector<PlanState>& states) {
    // A step needs a pair, so the loop starts at the second state: seven states give six records,
    // and one or none give nothing.
    for (std::size_t i = 1; i < states.size(); ++i) {
        history.Record(states[i - 1], states[i]);
    }
}

// Presses, a budget change, a search that rewrites several years, a clear: the states a person
// walks through on the Results Table.
std::vector<PlanState> Walk() {
    // The tests use fixed indexes into this list, 0 to 6, so order and count matter. Neighbours
    // always differ, because an unchanged pair would add no step. Index 4 changes only the budget;
    // index 5 changes three ages at once and still counts as one step.
    return {
        State(5000),
        State(5000, {{70, 1000}}),
        State(5000, {{70, 2000}}),
        State(5000, {{70, 2000}, {68, 100}}),
        State(4500, {{70, 2000}, {68, 100}}),
        State(4500, {{65, 23814}, {66, 24901}, {70, 9}}),
        State(4500),
    };
}

TEST(PlanHistory, UndoesEveryStepBackToTheStartAndRedoesThemAll) {
    const std::vector<PlanState> walk = Walk();
    PlanHistory history;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    RecordAll(history, walk);

    PlanState shown = walk.back();
    // Stops at 1, since undoing step i must give state i - 1.
    for (std::size_t i = walk.size() - 1; i > 0; --i) {
        ASSERT_TRUE(history.CanUndo()) << i;
        const std::optional<PlanState> back = history.Undo(shown);
        ASSERT_TRUE(back) << i;
        EXPECT_EQ(*back, walk[i - 1]) << "undo to step " << i - 1;
        EXPECT_TRUE(history.CanRedo());
        shown = *back;
    }
    EXPECT_FALSE(history.CanUndo());
    // With nothing left to undo the answer is empty, not the state passed in.
    EXPECT_EQ(history.Undo(shown), std::nullopt);

    for (std::size_t i = 1; i < walk.size(); ++i) {
        ASSERT_TRUE(history.CanRedo()) << i;
        const std::optional<PlanState> forward = history.Redo(shown);
        ASSERT_TRUE(forward) << i;
        EXPECT_EQ(*forward, walk[i]) << "redo to step " << i;
        EXPECT_TRUE(history.CanUndo());
        shown = *forward;
    }
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Redo(shown), std::nullopt);
    EXPECT_EQ(shown, walk.back());
}

TEST(PlanHistory, AChangeThatChangesNothingAddsNoStepAndKeepsTheRedoSteps) {
    PlanHistory history;
    history.Record(State(5000), State(5000)); // Down on a year without a plan
    EXPECT_FALSE(history.CanUndo());

    const std::vector<PlanState> walk = Walk();
    RecordAll(history, walk);
    // Two undos put two steps on the redo side, which the unchanged record below must leave there.
    ASSERT_EQ(history.Undo(walk[6]), walk[5]);
    ASSERT_EQ(history.Undo(walk[5]), walk[4]);
    // A cancelled budget box, or a search that finds the plan it started from.
    history.Record(walk[4], walk[4]);
    EXPECT_EQ(history.Redo(walk[4]), walk[5]);
    EXPECT_EQ(history.Redo(walk[5]), walk[6]);
    // A redone step can be undone again.
    EXPECT_EQ(history.Undo(walk[6]), walk[5]);
}

TEST(PlanHistory, ANewChangeAfterUndoDropsTheUndoneSteps) {
    const std::vector<PlanState> walk = Walk();
    PlanHistory history;
    RecordAll(history, walk);
    ASSERT_EQ(history.Undo(walk[6]), walk[5]);
    ASSERT_EQ(history.Undo(walk[5]), walk[4]);

    const PlanState changed = State(4500, {{69, 1000}});
    // Starts from walk[4], the state on display after the two undos. Being a real change, it
    // removes the way forward to walk[5] and walk[6].
    history.Record(walk[4], changed);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Redo(changed), std::nullopt);
    EXPECT_EQ(history.Undo(changed), walk[4]);
    EXPECT_EQ(history.Redo(walk[4]), changed);
}

TEST(PlanHistory, UndoKeepsForRedoTheStateShownNowEvenWhenItWasChangedElsewhere) {
    PlanHistory history;
    history.Record(State(5000), State(5000, {{70, 1000}}));
    // The budget typed on the Data Input screen between the change and the undo.
    const PlanState shown = State(6200, {{70, 1000}});
    // Undo returns the recorded earlier state, but Redo later gives the 6200 that was passed in
    // here, not the 5000 recorded after the change.
    EXPECT_EQ(history.Undo(shown), State(5000));
    EXPECT_EQ(history.Redo(State(5000)), shown);
}

TEST(PlanHistory, ResetForgetsBothWays) {
    const std::vector<PlanState> walk = Walk();
    PlanHistory history;
    RecordAll(history, walk);
    // One undo of six steps leaves five to undo and one to redo, so the reset has something to
    // forget in both directions.
    ASSERT_TRUE(history.Undo(walk.back()));
    ASSERT_TRUE(history.CanUndo());
    ASSERT_TRUE(history.CanRedo());

    history.Reset();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo(walk[5]), std::nullopt);
    EXPECT_EQ(history.Redo(walk[5]), std::nullopt);
}

TEST(PlanHistory, KeepsTheNewestStepsUpToItsLimit) {
    const std::vector<PlanState> walk = Walk(); // six changes
    // With room for three steps, only the changes 3 to 4, 4 to 5 and 5 to 6 remain, so undo
    // reaches walk[3] and no further.
    PlanHistory history(3);
    RecordAll(history, walk);

    PlanState shown = walk[6];
    for (const int step : {5, 4, 3}) {
        const std::optional<PlanState> back = history.Undo(shown);
        ASSERT_TRUE(back) << step;
        EXPECT_EQ(*back, walk[step]);
        shown = *back;
    }
    EXPECT_FALSE(history.CanUndo()) << "the three oldest steps are gone";
    for (const int step : {4, 5, 6}) {
        const std::optional<PlanState> forward = history.Redo(shown);
        ASSERT_TRUE(forward) << step;
        EXPECT_EQ(*forward, walk[step]);
        shown = *forward;
    }
    EXPECT_FALSE(history.CanRedo());
}

TEST(PlanState, TakesAndRestoresThePlannedWithdrawalsAndTheBudgetOnly) {
    Plan plan;
    LoadDefaults(plan, 2000);
    plan.PlannedIRAWithdraw[62] = 3000;
    plan.PlannedIRAWithdraw[70] = 1234.5f;
    plan.PlannedIRAWithdraw[75] = 4000; // kept although no run uses it
    plan.MonthlyBudget = -200;
    const PlanState taken = CurrentPlanState(plan);
    EXPECT_EQ(taken, State(-200, {{62, 3000}, {70, 1234.5f}, {75, 4000}}));

    // Emptied and then given an entry at 66, so the restore has to bring back 62, 70 and 75 and
    // also remove the 500. Copying only the planned years would leave it behind.
    plan.PlannedIRAWithdraw = AgeSchedule<float>{};
    plan.PlannedIRAWithdraw[66] = 500;
    plan.MonthlyBudget = 5000;
    plan.IRA = 123456;
    plan.IRAWithdraw[70] = 999;
    RestorePlanState(plan, taken);
    EXPECT_EQ(CurrentPlanState(plan), taken);
    EXPECT_EQ(plan.IRA, 123456) << "inputs of the Data Input screen stay";
    EXPECT_EQ(plan.IRAWithdraw[70], 999) << "the next run rewrites the results";
}

} // namespace
