#include "ui/results_grid.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "model/amounts.h"
#include "model/plan.h"
#include "model/plan_options.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/results_row.h"
#include "model/roth.h"
#include "model/year_explanation.h"
#include "platform/conversions.h"
#include "platform/string_grid.h"

namespace {

struct ColumnLayout {
    const char* Top;    // row 0
    const char* Bottom; // row 1
    int Width;          // 0: the grid's default
    // The heading as a screen reader says it: a group's heading (Social Security, Savings, IRA)
    // stands over several columns, and abbreviations are written out.
    const char* Spoken;
};

// clang-format off
constexpr std::array<ColumnLayout, ResultsColumnCount> Columns = {{
    {"Age",       "",         23, "Age"},
    {"Taxable",   "Pension",  50, "Taxable Pension"},
    {"",          "",          1, ""},
    {"  Social",  "Benefits", 50, "Social Security Benefits"},
    {"Security",  "Taxable",  50, "Social Security Taxable"},
    {"",          "",          1, ""},
    {"",          "Interest", 46, "Savings Interest"},
    {"  Savings", "Withdraw", 56, "Savings Withdraw"},
    {"",          "Balance",  56, "Savings Balance"},
    {"",          "",          1, ""},
    {"",          "Interest", 48, "IRA Interest"},
    {"   IRA",    "Withdraw", 56, "IRA Withdraw"},
    {"",          "Balance",  56, "IRA Balance"},
    {"",          "",          1, ""},
    {"Taxable",   "Income",   50, "Taxable Income"},
    {"PW of",     "FedTax",   45, "Present Worth of Federal Tax"},
    {"",          "",          0, ""},
}};
// clang-format on

// The last designed column, empty, at the grid's default width so the columns fill the grid.
constexpr int FillerColumn = ResultsColumnCount - 1;
constexpr int DividerWidth = 1;
// The heading of the column that marks the survivor's rows in a copied table.
constexpr const char* SurvivorCopyTop = "Survivor";
constexpr const char* SurvivorCopyBottom = "year";

// The columns a plan may show after the specified ones, in their order.
constexpr ColumnLayout RothColumn = {"  Roth", "Balance", 56, "Roth Balance"};
constexpr ColumnLayout MedicareColumn = {"Medicare", "Surcharge", 56, "Medicare Surcharge"};

// The layouts of the plan's extra columns, in order.
std::vector<const ColumnLayout*> ExtraLayouts(const Plan& plan) {
    const ExtraColumns extra = ExtraColumnsOf(plan);
    std::vector<const ColumnLayout*> layouts;
    if (extra.Roth) {
        layouts.push_back(&RothColumn);
    }
    if (extra.Medicare) {
        layouts.push_back(&MedicareColumn);
    }
    return layouts;
}

// How a screen reader names a column's cells; empty for a divider or a column the grid lacks.
std::string SpokenColumn(const Plan& plan, int col) {
    if (col < ResultsColumnCount) {
        return Columns[static_cast<std::size_t>(col)].Spoken;
    }
    const auto layouts = ExtraLayouts(plan);
    const auto extra = static_cast<std::size_t>(col - ResultsColumnCount);
    return extra < layouts.size() ? layouts[extra]->Spoken : "";
}

// Takes the survivor's mark off the text of an age cell; whether it had one.
bool TakeSurvivorMark(std::string& age) {
    if (!age.ends_with(SurvivorMark)) {
        return false;
    }
    age.resize(age.size() - SurvivorMark.size());
    return true;
}

} // namespace

std::vector<int> ExtraResultsColumns(const Plan& plan) {
    std::vector<int> cols;
    for (std::size_t i = 0; i < ExtraLayouts(plan).size(); ++i) {
        cols.push_back(ResultsColumnCount + static_cast<int>(i));
    }
    return cols;
}

std::vector<int> ShownResultsColumns(const Plan& plan) {
    std::vector<int> cols(FilledColumns.begin(), FilledColumns.end());
    for (const int col : ExtraResultsColumns(plan)) {
        cols.push_back(col);
    }
    return cols;
}

void SetUpExtraColumns(TStringGrid& grid, const Plan& plan) {
    const auto layouts = ExtraLayouts(plan);
    grid.SetColCount(ResultsColumnCount + static_cast<int>(layouts.size()));
    // The designed columns fill the grid: the extra ones are reached by scrolling. The filler
    // after the designed ones would stand as an empty column before them; it becomes a divider.
    grid.SetHorizontalScrolling(!layouts.empty());
    grid.SetColWidth(FillerColumn, layouts.empty() ? TStringGrid::DefaultColWidth : DividerWidth);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const int col = ResultsColumnCount + static_cast<int>(i);
        grid.SetCell(col, 0, layouts[i]->Top);
        grid.SetCell(col, 1, layouts[i]->Bottom);
        grid.SetColWidth(col, layouts[i]->Width);
    }
}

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
    // A row of the survivor's years carries a mark after its age.
    grid.SetCell(FilledColumns[0], row,
                 IntToStr(values.Age) + (values.Survivors ? std::string(SurvivorMark) : ""));
    // The amounts come in the order of the filled columns after the age.
    const auto amounts = RowAmounts(values);
    static_assert(std::tuple_size_v<decltype(amounts)> + 1 == FilledColumns.size());
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        grid.SetCell(FilledColumns[i + 1], row, FormatAmount(amounts[i]));
    }
    grid.SetCellMarked(IRAWithdrawColumn, row, values.IRAWithdrawPlanned);
    // The extra columns, as many as the grid was given for the plan.
    const ExtraColumns extra = ExtraColumnsOf(plan);
    int col = ResultsColumnCount;
    if (extra.Roth && col < grid.ColCount()) {
        grid.SetCell(col++, row, FormatAmount(values.RothBalance));
    }
    if (extra.Medicare && col < grid.ColCount()) {
        grid.SetCell(col, row, FormatAmount(values.MedicareSurcharge));
    }
}

std::vector<std::vector<std::string>> CopiedResultsCells(const TStringGrid& grid,
                                                         const Plan& plan) {
    const std::vector<int> cols = ShownResultsColumns(plan);
    const bool survivors = FirstSurvivorAge(plan) != 0;
    std::vector<std::vector<std::string>> lines;
    for (int row = 0; row < grid.RowCount(); ++row) {
        std::vector<std::string>& line = lines.emplace_back();
        for (const int col : cols) {
            line.push_back(grid.Cell(col, row));
        }
        if (!survivors) {
            continue;
        }
        if (row < TStringGrid::FixedRows) {
            line.emplace_back(row == 0 ? SurvivorCopyTop : SurvivorCopyBottom);
            continue;
        }
        // The age goes as a number; its mark moves to the last column.
        std::string& age = line.front();
        line.emplace_back(TakeSurvivorMark(age) ? SurvivorMark : std::string_view());
    }
    return lines;
}

void ClearResultsRow(TStringGrid& grid, int row) {
    for (int col : FilledColumns) {
        grid.SetCell(col, row, std::string());
    }
    for (int col = ResultsColumnCount; col < grid.ColCount(); ++col) {
        grid.SetCell(col, row, std::string());
    }
    grid.SetCellMarked(IRAWithdrawColumn, row, false);
}

namespace {

// "Age 65, 2026": the age cell with the calendar year of its row.
std::string AgeAndYear(const Plan& plan, const std::string& age) {
    return "Age " + age + ", " + IntToStr(YearOfAge(plan, StrToInt(age)));
}

// What the next $1,000 of a year a person may plan would cost; empty for another year.
std::string NextThousandOf(const Plan& plan, YearExplainer& explainer, const std::string& age) {
    const int a = StrToInt(age);
    if (!IsAdjustableAge(plan, a)) {
        return {};
    }
    const auto next = explainer.Explain(plan, a);
    return next ? NextThousandText(*next) : std::string();
}

// "of which converted 27,000" in a year whose IRA withdrawal holds a conversion.
std::string ConversionOf(const Plan& plan, int col, const std::string& age) {
    if (col != IRAWithdrawColumn || !ConvertsToRoth(plan)) {
        return {};
    }
    const float converted = plan.RothConversion[StrToInt(age)];
    return converted > 0 ? "of which converted " + GroupedDollars(converted) : std::string();
}

} // namespace

std::string ResultsCellName(const TStringGrid& grid, const Plan& plan, YearExplainer& explainer,
                            int col, int row) {
    const std::string spoken = SpokenColumn(plan, col);
    std::string age = grid.Cell(0, row);
    const std::string text = grid.Cell(col, row);
    if (spoken.empty() || age.empty() || text.empty()) {
        return text;
    }
    // The survivor's mark is said in words.
    const std::string survivors = TakeSurvivorMark(age) ? ", survivor's year" : "";
    if (col == 0) {
        const std::string next = NextThousandOf(plan, explainer, age);
        return AgeAndYear(plan, age) + survivors + (next.empty() ? "" : "; " + next);
    }
    const std::string planned = grid.CellMarked(col, row) ? "planned, " : "";
    const std::string converted = ConversionOf(plan, col, age);
    return "Age " + age + survivors + ", " + spoken + ", " + planned + text +
           (converted.empty() ? "" : ", " + converted);
}

std::string ResultsCellTip(const TStringGrid& grid, const Plan& plan, YearExplainer& explainer,
                           int col, int row) {
    std::string age = grid.Cell(0, row);
    if (age.empty()) {
        return {};
    }
    const std::string survivors = TakeSurvivorMark(age) ? ", a survivor's year" : "";
    if (col == 0) {
        const std::string next = NextThousandOf(plan, explainer, age);
        return AgeAndYear(plan, age) + survivors + (next.empty() ? "" : "\n" + next);
    }
    std::string tip;
    if (grid.CellMarked(col, row)) {
        tip = "Your planned IRA withdrawal for age " + age;
    }
    if (const std::string converted = ConversionOf(plan, col, age); !converted.empty()) {
        tip += (tip.empty() ? "" : "\n") + converted;
    }
    return tip;
}
