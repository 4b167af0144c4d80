#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct Plan;
class TStringGrid;
class YearExplainer;

// The results grid: its two header rows and column widths, and the row of each projected year.
// The year of age a is row a - FirstAge + 2; rows 0 and 1 are the header.

inline constexpr int ResultsColumnCount = 17;
// "IRA Withdraw", the only column a person works in.
inline constexpr int IRAWithdrawColumn = 11;
// The columns a year's row fills; the one-pixel dividers (2, 5, 9, 13) and 16 stay empty.
// After the age of a row of the survivor's years.
inline constexpr std::string_view SurvivorMark = "*";
inline constexpr std::array<int, 12> FilledColumns = {0, 1, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15};

// Writes the header texts (leading spaces kept) and sets the column widths; column 16 keeps the
// grid's default width.
void SetUpResultsGrid(TStringGrid& grid);

// The columns after the specified ones that a plan shows, from ResultsColumnCount on: the
// year-end Roth balance while the plan shows a Roth, then the year's Medicare surcharge while the
// total counts it.
std::vector<int> ExtraResultsColumns(const Plan& plan);
// The filled columns and the plan's extra ones: what a row writes and Copy Table copies.
std::vector<int> ShownResultsColumns(const Plan& plan);
// Gives the grid the plan's extra columns, with their headers and widths, or none; before a run.
// With extra columns, column 16 narrows to a divider so they follow the designed ones.
void SetUpExtraColumns(TStringGrid& grid, const Plan& plan);

// What Copy Table puts under its block: the two header lines and every row of the grid in the
// shown columns, each age in plain digits; while the plan has survivor's years, a last column
// holds the survivor's mark of their rows (empty for the others).
std::vector<std::vector<std::string>> CopiedResultsCells(const TStringGrid& grid, const Plan& plan);

// Two header rows and one row for every projected year, so every year that counts in the total
// can be seen. The grid keeps at least one data row: with no year projected that row is blank.
int ResultsRowCount(const Plan& plan);

// The twelve cells of the year of age a from the Plan's values of that year, the IRA withdrawal
// marked when the person planned it; the divider columns and column 16 are never written.
void WriteResultsRow(TStringGrid& grid, const Plan& plan, int age);

// Empties every cell of a data row.
void ClearResultsRow(TStringGrid& grid, int row);

// What a screen reader says for a data cell: its age, its column, "planned" for a withdrawal the
// person planned, and its text ("Age 65, IRA Withdraw, planned, 27355"), with the year's
// conversion when early withdrawals go to a Roth IRA ("..., of which converted 27,000"); the age
// cell says its calendar year too ("Age 65, 2026"), and in a year a person may plan what the
// next $1,000 would cost (see NextThousandText); a blank cell or a divider only its text.
std::string ResultsCellName(const TStringGrid& grid, const Plan& plan, YearExplainer& explainer,
                            int col, int row);
// The tool tip of a data cell: the age cell's calendar year ("Age 65, 2026") with what the next
// $1,000 would cost in a year a person may plan, a word on a planned withdrawal and the year's
// conversion; none for the others.
std::string ResultsCellTip(const TStringGrid& grid, const Plan& plan, YearExplainer& explainer,
                           int col, int row);
