#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "model/age_schedule.h"

struct Plan;

// What a person changes on the Results Table: the planned IRA withdrawals and the budget. The
// rest of the Plan either comes from the Data Input screen or is recomputed by every run.
struct PlanState {
    AgeSchedule<float> PlannedIRAWithdraw;
    float MonthlyBudget = 0;

    friend bool operator==(const PlanState&, const PlanState&) = default;
};

PlanState CurrentPlanState(const Plan& plan);
// Puts the state back into the plan; the caller runs the projection again.
void RestorePlanState(Plan& plan, const PlanState& state);

// The undo and redo steps of the Results Table. Each step keeps the state to go back (or
// forward) to; the state shown now is handed in by the caller, so a change made elsewhere (a
// budget typed on the Data Input screen) is never lost: Undo keeps it for Redo.
class PlanHistory {
public:
    // Steps kept for undo; the oldest ones go first once there are more.
    static constexpr std::size_t DefaultLimit = 1000;

    explicit PlanHistory(std::size_t limit = DefaultLimit);

    // A change from before to after. A change that changes nothing adds no step; any other one
    // makes the steps that were undone unreachable.
    void Record(const PlanState& before, const PlanState& after);
    // The state before the last change, or nullopt when there is none. current goes to redo.
    std::optional<PlanState> Undo(const PlanState& current);
    // The state the last undo left, or nullopt when there is none. current goes to undo.
    std::optional<PlanState> Redo(const PlanState& current);
    // Forgets every step.
    void Reset();

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

private:
    void Push(std::deque<PlanState>& steps, const PlanState& state) const;

    std::size_t limit_;
    std::deque<PlanState> undo_; // the newest at the back
    std::deque<PlanState> redo_;
};
