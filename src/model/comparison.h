#pragma once

#include "model/plan.h"
#include "model/plan_figures.h"

#include <optional>

// The plan without early IRA withdrawals: the same inputs with the adjustable years planned at 0,
// run on a plan of its own so the person's plan, its totals and the arrow stay exactly as they
// are.
class ComparisonRun {
public:
    ComparisonRun() = default;
    ComparisonRun(const ComparisonRun&) = delete;
    ComparisonRun& operator=(const ComparisonRun&) = delete;

    // Runs the comparison for plan's current inputs; the result lives until the next Run.
    const RunFigures& Run(const Plan& plan);
    const RunFigures& Figures() const { return figures_; }

private:
    Plan scratch_;
    RunFigures figures_;
};

// How the plan shown compares with the plan without early withdrawals: it saves Amount dollars
// of Total Federal Tax, or costs that much when Saves is false.
struct TaxDifference {
    bool Saves = true;
    double Amount = 0; // 0 or more
};

// nullopt unless both runs completed.
std::optional<TaxDifference> CompareTotals(const RunFigures& shown, const RunFigures& without);
