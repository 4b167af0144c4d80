#pragma once

#include "model/plan.h"
#include "model/plan_figures.h"

#include <optional>

// The plan as it is and the same plan without early IRA withdrawals (the adjustable years planned
// at 0), each run on a plan of its own, so the person's plan, its totals and the arrow stay
// exactly as they are. A run gives the same years from the same inputs, so Shown holds what the
// last run of the person's plan wrote into the grid.
class ComparisonRun {
public:
    ComparisonRun() = default;
    ComparisonRun(const ComparisonRun&) = delete;
    ComparisonRun& operator=(const ComparisonRun&) = delete;

    // Runs both for plan's current inputs; the figures live until the next Run.
    void Run(const Plan& plan);
    const RunFigures& Shown() const { return shown_; }
    const RunFigures& Without() const { return without_; }

private:
    Plan scratch_;
    RunFigures shown_;
    RunFigures without_;
};

// How the plan shown compares with the plan without early withdrawals: it saves Amount dollars
// of Total Federal Tax, or costs that much when Saves is false.
struct TaxDifference {
    bool Saves = true;
    double Amount = 0; // 0 or more
};

// What a total of after saves against a total of before (or costs, when it is higher).
TaxDifference DifferenceBetween(double before, double after);

// nullopt unless both runs completed.
std::optional<TaxDifference> CompareTotals(const RunFigures& shown, const RunFigures& without);

// What the plan's last run saves against the same plan without early withdrawals: runs' Without
// compared with the plan's own total (which Shown repeats). nullopt unless both completed.
std::optional<TaxDifference> SavingAgainstNoEarly(const ComparisonRun& runs);
