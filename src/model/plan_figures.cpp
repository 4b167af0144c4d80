/*
 * Takes each year's figures out of the Plan while a run goes on, because the working balances
 * there hold only the latest year. BeginFigures clears the counters, RecordYear adds one year at a
 * time and EndFigures closes with the outcome and the total. The bracket tops come from the plan's
 * law instead and need no recorded run.
 */
#include "model/plan_figures.h"

#include "model/plan.h"
#include "model/results_row.h"

void BeginFigures(RunFigures& figures, const Plan& plan) {
    figures.FirstAge = plan.FirstAge;
    figures.YearsDone = 0;
    figures.End = RunEnd::Completed;
    figures.TotalFedTax = 0;
    figures.FirstUnmetAge = 0;
}

void RecordYear(RunFigures& figures, const Plan& plan, int age) {
    // The numbers of the grid's own row, held as the Plan holds them.
    const ResultsRow row = ReadResultsRow(plan, age);
    figures.Years[age] = YearFigures{static_cast<float>(row.TaxableIncome),
                                     static_cast<float>(row.PWFedTax),
                                     static_cast<float>(row.NonIRABalance),
                                     static_cast<float>(row.IRABalance),
                                     static_cast<float>(row.RothBalance),
                                     static_cast<float>(row.MedicareSurcharge),
                                     plan.PWMedicare[age],
                                     static_cast<float>(row.PWFedTax - plan.PWMedicare[age])};
    // Counted from the age, not incremented: FirstAge 65 and age 67 give 3, so the years must
    // arrive in order without gaps.
    figures.YearsDone = age - figures.FirstAge + 1;
    if (figures.FirstUnmetAge == 0 && !BudgetMet(plan, age)) {
        figures.FirstUnmetAge = age;
    }
}

void EndFigures(RunFigures& figures, const Plan& plan, RunEnd end) {
    figures.End = end;
    figures.TotalFedTax = plan.TotalFedTax;
}

std::vector<BracketLine> BracketLinesAt(const Plan& plan, int age) {
    return LawOf(plan).BracketTops(plan, age);
}

std::vector<BracketLine> BracketLines(const Plan& plan) {
    return BracketLinesAt(plan, plan.FirstAge);
}
