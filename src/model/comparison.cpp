/*
 * Projects a scratch copy of the plan twice, as entered and then without early withdrawals, and
 * turns the two totals into a saving or a cost.
 */
#include "model/comparison.h"

#include "model/plan_copy.h"
#include "model/search/find_minimum.h"

namespace {

void RecordRun(Plan& plan, RunFigures& figures) {
    BeginFigures(figures, plan);
    const RunEnd end = RunProjection(plan, [&](int age) { RecordYear(figures, plan, age); });
    EndFigures(figures, plan, end);
}

} // namespace

void ComparisonRun::Run(const Plan& plan) {
    CopyPlanInputs(plan, scratch_);
    RecordRun(scratch_, shown_);
    // This changes scratch_ itself, so the plan as entered must be recorded first.
    ClearEarlyWithdrawals(scratch_);
    RecordRun(scratch_, without_);
}

std::optional<TaxDifference> CompareTotals(const RunFigures& shown, const RunFigures& without) {
    if (!shown.Completed() || !without.Completed()) {
        return std::nullopt;
    }
    return DifferenceBetween(without.TotalFedTax, shown.TotalFedTax);
}

TaxDifference DifferenceBetween(double before, double after) {
    // Whole-dollar totals in single precision: the difference is exact in double.
    const double saving = before - after;
    // Before 12000 and after 10000 saves 2000; swapped, it costs 2000. Equal totals count as a
    // saving of 0.
    return saving >= 0 ? TaxDifference{true, saving} : TaxDifference{false, -saving};
}

std::optional<TaxDifference> SavingAgainstNoEarly(const ComparisonRun& runs) {
    return CompareTotals(runs.Shown(), runs.Without());
}
