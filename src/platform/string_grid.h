#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QRect>

#include "platform/control.h"

class QTableWidget;

// A rectangle of cells in grid coordinates (header rows counted).
struct GridRange {
    int Left, Top, Right, Bottom;
    bool operator==(const GridRange&) const = default;
};

// A grid of text cells with two fixed header rows and no fixed column. Rows 0 and 1 are the
// header (shown as a frozen two-line header); row r >= 2 is a data row. Cells are not
// editable, columns neither resized nor moved; a vertical scroll bar only.
//
// OnClick runs after every move of the current cell the program makes (SetCol, SetRow: the
// move collapses the selection and scrolls into view, then OnClick runs directly), after
// every mouse release that began on a cell and after every key press that moved the current
// cell (those two guarded). OnClick may move the cell again; that runs OnClick nested.
class TStringGrid : public TControl {
public:
    static constexpr int FixedRows = 2;
    static constexpr int DefaultColWidth = 64;
    static constexpr int DefaultRowHeight = 17;
    // Widths and heights are those of a cell's content; the grid line after each cell comes on
    // top, as the designed layouts count them.
    static constexpr int GridLineWidth = 1;

    TStringGrid(TForm& form, const std::string& name, int colCount, int rowCount, int left, int top,
                int width, int height, const std::optional<FontSpec>& font = std::nullopt);

    int ColCount() const;
    void SetColCount(int count);
    // A scroll bar under the rows when the columns are wider than the grid (none at start: the
    // designed columns fill it).
    void SetHorizontalScrolling(bool scrolling);
    // Rows including the two header rows; at least 3 (one data row).
    int RowCount() const;
    void SetRowCount(int count);

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

    // Throw PlatformError outside the grid.
    std::string Cell(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);

    // A marked data cell is drawn apart from the others (italic, in a colour of its own), as a
    // value a person chose rather than one worked out. Throws PlatformError outside the data rows.
    void SetCellMarked(int col, int row, bool marked);
    bool CellMarked(int col, int row) const;

    // The current cell. A program move to a different cell runs OnClick; the same value does
    // nothing; a column outside the grid, or a row outside it or on a header row, throws
    // PlatformError.
    int Col() const;
    int Row() const;
    void SetCol(int col);
    void SetRow(int row);

    // Scrolls the table so the current cell can be seen; the program's moves do this themselves,
    // a move to where the cell already is does not.
    void ScrollCurrentCellIntoView();

    // The selected ranges, in grid coordinates.
    std::vector<GridRange> Selection() const;
    // Where a data cell lies in the table's viewport (for tests that click it).
    QRect CellRect(int col, int row) const;

    QTableWidget* Table() const;

    // Puts the cells of cols, rows firstRow to lastRow (header rows allowed), on the clipboard as
    // tab-separated text, one line per row: what a spreadsheet pastes cell by cell. Each cell goes
    // without its surrounding blanks; a tab or line break inside a cell becomes a blank. Throws
    // PlatformError outside the grid. The text of before, when given, goes first as it is.
    void CopyToClipboard(const std::vector<int>& cols, int firstRow, int lastRow,
                         const std::string& before = {}) const;
    // The same for cells a screen has put together itself (a line per inner vector), cleaned the
    // same way, after before.
    static void CopyCellsToClipboard(const std::vector<std::vector<std::string>>& lines,
                                     const std::string& before = {});

    std::function<void()> OnClick;
    // The name a screen reader gives the data cell at (col, row), asked when it reads the cell
    // (its text alone when not set or empty).
    std::function<std::string(int col, int row)> CellAccessibleName;
    // The tool tip of the data cell at (col, row), asked when the pointer rests on it; none when
    // not set or empty.
    std::function<std::string(int col, int row)> CellToolTip;
    // A person's copy keys (Ctrl+C) on the grid, guarded; without a handler the keys do nothing.
    std::function<void()> OnCopy;

private:
    class GridTable;
    friend class GridTable;

    void CheckCol(int col) const;
    void CheckCell(int col, int row) const;
    void CheckDataRow(int row) const;
    void MoveTo(int col, int row);
    void HeaderChanged(int col);
    // A person's click or key move: OnClick through the guard.
    void Clicked();

    GridTable* table_;
    int col_ = 0; // the current cell while Qt has none
    int row_ = FixedRows;
    std::vector<std::string> header0_, header1_;
};
