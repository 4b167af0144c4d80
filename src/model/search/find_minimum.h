#pragma once

#include <optional>

struct Plan;

// What a search of the planned early IRA withdrawals did. Totals are those of complete runs;
// nullopt means that the plan's run stopped at the balance limit (or was not run at all).
struct PlanSearch {
    // The ages FirstAge to LastAdjustableAge (70 under the 1998 tables); 0 when FirstAge is above
    // it, and then nothing ran or changed.
    int AdjustableYears = 0;
    std::optional<float> StartTotal; // the plan the search started from
    std::optional<float> ZeroTotal;  // every adjustable year planned at 0 (FindMinimumPlan only)
    // The plan left in PlannedIRAWithdraw; nullopt when nothing was searched because there is no
    // adjustable year or the starting plan stops at the limit (entries and totals then stay).
    std::optional<float> FoundTotal;
    int Runs = 0;        // projection runs made, the last one included
    int StoppedRuns = 0; // of those, runs that stopped at the limit (never chosen)
};

// Upper bounds on PlanSearch::Runs of the two searches.
inline constexpr int FindMinimumMaxRuns = 100001;
inline constexpr int HintsProcedureMaxRuns = 5001;

// Searches PlannedIRAWithdraw of the adjustable ages (FirstAge to LastAdjustableAge, the last year
// before required withdrawals of the plan's law) for the whole-dollar plan with the lowest
// TotalFedTax. Entries of other ages stay as they are. Afterwards PlannedIRAWithdraw holds the plan
// found, the per-age schedules are those of its run, and TotalFedTax and PrevTotalFedTax are back
// at their values from before the call. The result is never above the starting plan, the all-zero
// plan or HintsProcedurePlan's result, and is the same for the same Plan. A FirstAge below 60 is
// refused as a run refuses it (std::invalid_argument), before anything changes.
PlanSearch FindMinimumPlan(Plan& plan);

// The method of the "HINTS" help topic done by the program: from the last adjustable age back to
// FirstAge, each year
// pressed Up while the total falls, else Down while it falls, first with $1000 and then with $100
// steps, all repeated until a round changes nothing. The presses work exactly as the Up and Down
// buttons do (Up starts from the withdrawal shown by the last run). Leaves the plan and totals as
// FindMinimumPlan does; ZeroTotal stays empty.
PlanSearch HintsProcedurePlan(Plan& plan);

// PlannedIRAWithdraw := 0 for the adjustable ages; other ages keep their entries.
void ClearEarlyWithdrawals(Plan& plan);
