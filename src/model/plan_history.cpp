/*
 * Keeps the undo and redo steps as two stacks of whole states. A step moves from one stack to the
 * other, with the caller's current state taking its place.
 */
#include "model/plan_history.h"

#include <algorithm>

#include "model/plan.h"

PlanState CurrentPlanState(const Plan& plan) {
    return PlanState{plan.PlannedIRAWithdraw, plan.MonthlyBudget};
}

void RestorePlanState(Plan& plan, const PlanState& state) {
    plan.PlannedIRAWithdraw = state.PlannedIRAWithdraw;
    plan.MonthlyBudget = state.MonthlyBudget;
}

// A history that keeps no step could never undo anything; it keeps at least one.
PlanHistory::PlanHistory(std::size_t limit) : limit_(std::max<std::size_t>(limit, 1)) {}

void PlanHistory::Record(const PlanState& before, const PlanState& after) {
    if (before == after) {
        return;
    }
    Push(undo_, before);
    redo_.clear();
}

std::optional<PlanState> PlanHistory::Undo(const PlanState& current) {
    if (undo_.empty()) {
        return std::nullopt;
    }
    // Copied out before pop_back, which destroys the element that back() refers to.
    PlanState state = undo_.back();
    undo_.pop_back();
    Push(redo_, current);
    return state;
}

std::optional<PlanState> PlanHistory::Redo(const PlanState& current) {
    if (redo_.empty()) {
        return std::nullopt;
    }
    PlanState state = redo_.back();
    redo_.pop_back();
    // Pushed directly, since Record would clear redo_ and lose the steps still waiting there.
    Push(undo_, current);
    return state;
}

void PlanHistory::Reset() {
    undo_.clear();
    redo_.clear();
}

void PlanHistory::Push(std::deque<PlanState>& steps, const PlanState& state) const {
    steps.push_back(state);
    // With a limit of 2, pushing a third state drops the first, so the oldest can no longer be
    // reached.
    if (steps.size() > limit_) {
        steps.pop_front();
    }
}
