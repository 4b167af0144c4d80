#include "model/plan_figures.h"

#include "model/federal_2026.h"
#include "model/plan.h"
#include "model/results_row.h"

#include <cmath>

void BeginFigures(RunFigures& figures, const Plan& plan) {
    figures.FirstAge = plan.FirstAge;
    figures.YearsDone = 0;
    figures.End = RunEnd::Completed;
    figures.TotalFedTax = 0;
}

void RecordYear(RunFigures& figures, const Plan& plan, int age) {
    // The numbers of the grid's own row, held as the Plan holds them.
    const ResultsRow row = ReadResultsRow(plan, age);
    figures.Years[age] =
        YearFigures{static_cast<float>(row.TaxableIncome), static_cast<float>(row.PWFedTax),
                    static_cast<float>(row.NonIRABalance), static_cast<float>(row.IRABalance)};
    figures.YearsDone = age - figures.FirstAge + 1;
}

void EndFigures(RunFigures& figures, const Plan& plan, RunEnd end) {
    figures.End = end;
    figures.TotalFedTax = plan.TotalFedTax;
}

std::vector<BracketLine> BracketLines(const Plan& plan) {
    if (plan.Law == TaxLaw::Federal2026) {
        const federal2026::StatusFigures* status = federal2026::FiguresOf(plan.FilingStatus);
        std::vector<BracketLine> lines;
        if (status != nullptr) {
            for (std::size_t k = 0; k < status->bracketTop.size(); ++k) {
                lines.push_back(BracketLine{double(status->bracketTop[k]),
                                            double(federal2026::BracketRate[k])});
            }
        }
        return lines;
    }
    const TaxTable& table = plan.ActiveTable;
    std::vector<BracketLine> lines;
    lines.reserve(table.BracketTop.size());
    for (std::size_t k = 0; k < table.BracketTop.size(); ++k) {
        const double rate = std::round(double(table.BracketRate[k]) * 100.0) / 100.0;
        lines.push_back(BracketLine{table.BracketTop[k], rate});
    }
    return lines;
}
