#include "ui/results_grid.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/amounts.h"
#include "model/plan.h"
#include "model/projection.h"
#include "model/results_row.h"
#include "platform/conversions.h"
#include "platform/string_grid.h"

namespace {

struct ColumnLayout {
    const char* Top;    // row 0
    const char* Bottom; // row 1
    int Width;          // 0: the grid's default
};

constexpr std::array<ColumnLayout, ResultsColumnCount> Columns = {{
    {"Age", "", 23},
    {"Taxable", "Pension", 50},
    {"", "", 1},
    {"  Social", "Benefits", 50},
    {"Security", "Taxable", 50},
    {"", "", 1},
    {"", "Interest", 46},
    {"  Savings", "Withdraw", 56},
    {"", "Balance", 56},
    {"", "", 1},
    {"", "Interest", 48},
    {"   IRA", "Withdraw", 56},
    {"", "Balance", 56},
    {"", "", 1},
    {"Taxable", "Income", 50},
    {"PW of", "FedTax", 45},
    {"", "", 0},
}};

} // namespace

void SetUpResultsGrid(TStringGrid& grid) {
    for (int col = 0; col < ResultsColumnCount; ++col) {
        const ColumnLayout& layout = Columns[static_cast<std::size_t>(col)];
        grid.SetCell(col, 0, layout.Top);
        grid.SetCell(col, 1, layout.Bottom);
        if (layout.Width > 0) {
            grid.SetColWidth(col, layout.Width);
        }
    }
}

int ResultsRowCount(const Plan& plan) {
    // The grid refuses to have no data row at all.
    return TStringGrid::FixedRows + std::max(ProjectedYears(plan), 1);
}

void WriteResultsRow(TStringGrid& grid, const Plan& plan, int age) {
    const ResultsRow values = ReadResultsRow(plan, age);
    const int row = values.Age - plan.FirstAge + TStringGrid::FixedRows;
    grid.SetCell(0, row, IntToStr(values.Age));
    grid.SetCell(1, row, FormatAmount(values.Pension));
    grid.SetCell(3, row, FormatAmount(values.AnnualSocSec));
    grid.SetCell(4, row, FormatAmount(values.TaxableSocSec));
    grid.SetCell(6, row, FormatAmount(values.NonIRAInterest));
    grid.SetCell(7, row, FormatAmount(values.NonIRAWithdraw));
    grid.SetCell(8, row, FormatAmount(values.NonIRABalance));
    grid.SetCell(10, row, FormatAmount(values.IRAInterest));
    grid.SetCell(IRAWithdrawColumn, row, FormatAmount(values.IRAWithdraw));
    grid.SetCell(12, row, FormatAmount(values.IRABalance));
    grid.SetCell(14, row, FormatAmount(values.TaxableIncome));
    grid.SetCell(15, row, FormatAmount(values.PWFedTax));
}

void ClearResultsRow(TStringGrid& grid, int row) {
    for (int col : FilledColumns) {
        grid.SetCell(col, row, std::string());
    }
}
