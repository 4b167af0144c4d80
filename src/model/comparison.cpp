#include "model/comparison.h"

#include "model/find_minimum.h"
#include "model/plan_copy.h"

const RunFigures& ComparisonRun::Run(const Plan& plan) {
    CopyPlanInputs(plan, scratch_);
    ClearEarlyWithdrawals(scratch_);
    BeginFigures(figures_, scratch_);
    const RunEnd end =
        RunProjection(scratch_, [this](int age) { RecordYear(figures_, scratch_, age); });
    EndFigures(figures_, scratch_, end);
    return figures_;
}

std::optional<TaxDifference> CompareTotals(const RunFigures& shown, const RunFigures& without) {
    if (!shown.Completed() || !without.Completed()) {
        return std::nullopt;
    }
    // Whole-dollar totals in single precision: the difference is exact in double.
    const double saving = double(without.TotalFedTax) - double(shown.TotalFedTax);
    return saving >= 0 ? TaxDifference{true, saving} : TaxDifference{false, -saving};
}
