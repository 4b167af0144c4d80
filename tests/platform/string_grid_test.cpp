/*
 * Drives the grid through its program calls and through simulated mouse and key events, then
 * checks which cell is current, what is selected and how often the click handler ran. GridFixture
 * builds a grid of 17 columns and 48 rows, of which rows 0 and 1 are the header, so grid row r is
 * table row r - 2. Its handler, Confine, moves the cell again from inside the click event, and
 * clicks, depth and maxDepth record that nesting. Tests clear confine to get plain moves, and call
 * ResetCounts after their setup moves to keep these out of the counts.
 */
#include "platform/string_grid.h"

#include <stdexcept>
#include <string>

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/platform_error.h"
#include "test_form.h"

namespace {

constexpr int kIraColumn = 11;

// A results-style grid whose click handler confines the current cell to column 11 of the rows
// up to age 70, as the results screen does.
class GridFixture : public testing::Test, public AppFixture {
protected:
    GridFixture() {
        form.Show();
        grid.OnClick = [this] { Confine(); };
    }

    // Row 2 holds firstAge, so age 70 is in row 70 - firstAge + 2: row 7 for a first age of 65,
    // row 12 for 60, row 2 for 70.
    int LastAdjustableRow() const { return 72 - firstAge; }

    // A SetRow or SetCol that changes the cell raises OnClick and so enters this handler again
    // before it returns. The recursion ends because a move to the value the cell already has
    // raises nothing: the innermost call finds the cell in place and the outer ones have nothing
    // left to move.
    void Confine() {
        ++clicks;
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (confine) {
            if (grid.Row() > LastAdjustableRow()) {
                grid.SetRow(LastAdjustableRow());
            }
            // Passing through column 0 makes one more move and hence one more nested click.
            // ClickHandlerNestingSettles counts on it: without this step it would see 3 clicks,
            // not 4.
            if (grid.Col() > kIraColumn) {
                grid.SetCol(0);
            }
            grid.SetCol(kIraColumn);
        }
        --depth;
    }

    void ResetCounts() {
        clicks = 0;
        depth = 0;
        maxDepth = 0;
    }

    QWidget* Viewport() const { return grid.Table()->viewport(); }
    // CellRect is in the viewport's coordinates, so mouse events made from it must go to the
    // viewport, not to the table.
    QPoint Centre(int col, int row) const { return grid.CellRect(col, row).center(); }
    void ClickCell(int col, int row) {
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, Centre(col, row));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(grid.Table(), key, modifiers);
    }
    // The current cell as a range of one cell, in the order left column, top row, right column,
    // bottom row, so that it compares directly with the entries of Selection.
    GridRange Cur() const { return {grid.Col(), grid.Row(), grid.Col(), grid.Row()}; }

    int firstAge = 65;
    // When false, the handler still counts but moves nothing, so a test can put the cell outside
    // the adjustable area.
    bool confine = true;
    int clicks = 0;
    int depth = 0;
    int maxDepth = 0;
    // The form must be declared before the grid, whose constructor takes it. The application comes
    // from the AppFixture base, so it exists before both and outlives the grid.
    TestForm& form = app.CreateForm<TestForm>("frmGrid", 0, 0, 1200, 1100);
    // Tall enough to show every row, so the mouse reaches any of them.
    TStringGrid grid{form, "grdDisplay", 17, 2 + 46, 0, 0, 1100, 1000};
};

TEST_F(GridFixture, HasTheLayoutTheResultsScreenNeeds) {
    QTableWidget* table = grid.Table();
    EXPECT_EQ(table->objectName(), "grdDisplay");
    EXPECT_EQ(grid.ColCount(), 17);
    EXPECT_EQ(grid.RowCount(), 48);
    EXPECT_EQ(table->rowCount(), 46) << "the two header rows are Qt's header";
    EXPECT_EQ(grid.ColWidth(16), TStringGrid::DefaultColWidth);
    // A row is 17 pixels of content and its grid line.
    EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), 18);
    EXPECT_FALSE(table->verticalHeader()->isVisible());
    // Two header rows of 18 pixels each.
    EXPECT_EQ(table->horizontalHeader()->height(), 36);
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(table->horizontalHeader()->sectionsMovable());
    EXPECT_EQ(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(table->textElideMode(), Qt::ElideNone);

    grid.SetColWidth(2, 1);
    EXPECT_EQ(grid.ColWidth(2), 1) << "the divider columns are one pixel wide";
    EXPECT_EQ(table->columnWidth(2), 2) << "one pixel and the grid line";
}

// Both header rows share one Qt header item, row 0 before the line break and row 1 after it. An
// unwritten row 0 still leaves the break, which keeps "Balance" on the second line.
TEST_F(GridFixture, HeaderRowsKeepTheirTextsAsTwoLines) {
    grid.SetCell(3, 0, "  Social");
    grid.SetCell(3, 1, "Benefits");
    grid.SetCell(8, 1, "Balance");
    EXPECT_EQ(grid.Cell(3, 0), "  Social");
    EXPECT_EQ(grid.Cell(3, 1), "Benefits");
    EXPECT_EQ(grid.Cell(8, 0), "");
    EXPECT_EQ(grid.Table()->horizontalHeaderItem(3)->text(), "  Social\nBenefits");
    EXPECT_EQ(grid.Table()->horizontalHeaderItem(8)->text(), "\nBalance");
}

TEST_F(GridFixture, CellWritesReuseTheirItems) {
    grid.SetCell(4, 2, "27563");
    EXPECT_EQ(grid.Cell(4, 2), "27563");
    EXPECT_EQ(grid.Cell(5, 2), "") << "a cell never written is empty";
    // Grid cell (4, 2) is table item (0, 4): Qt takes the row first and does not count the header
    // rows.
    QTableWidgetItem* item = grid.Table()->item(0, 4);
    grid.SetCell(4, 2, "100");
    EXPECT_EQ(grid.Table()->item(0, 4), item);
    EXPECT_EQ(item->text(), "100");
    EXPECT_FALSE(item->flags() & Qt::ItemIsEditable);
}

TEST_F(GridFixture, ProgramMovesRaiseTheClickEventOnlyWhenTheCellChanges) {
    confine = false;
    ASSERT_EQ(Cur(), (GridRange{0, 2, 0, 2}));
    grid.SetCol(11);
    EXPECT_EQ(clicks, 1);
    grid.SetRow(7);
    EXPECT_EQ(clicks, 2);
    grid.SetCol(11);
    grid.SetRow(7);
    EXPECT_EQ(clicks, 2) << "the value it already has does nothing";
    EXPECT_EQ(Cur(), (GridRange{11, 7, 11, 7}));
    EXPECT_EQ(grid.Selection(), (std::vector<GridRange>{{11, 7, 11, 7}}));
}

TEST_F(GridFixture, ProgramMoveCollapsesTheSelectionAndScrollsIntoView) {
    confine = false;
    // The header takes 36 of the 100 pixels, which leaves room for about three rows, so row 40
    // starts out of view.
    grid.Table()->resize(600, 100);
    // Qt's order is top, left, bottom, right, in table rows: this selects grid rows 2 to 5 in
    // columns 0 to 5.
    grid.Table()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 3, 5), true);
    grid.SetRow(40);
    EXPECT_EQ(grid.Selection(), (std::vector<GridRange>{{0, 40, 0, 40}}));
    const QRect cell = grid.CellRect(0, 40);
    EXPECT_TRUE(grid.Table()->viewport()->rect().contains(cell)) << "scrolled into view";
}

TEST_F(GridFixture, CurrentCellCanBeScrolledBackIntoView) {
    confine = false;
    grid.Table()->resize(600, 100);
    grid.SetRow(40);
    grid.Table()->scrollToTop();
    ASSERT_FALSE(grid.Table()->viewport()->rect().contains(grid.CellRect(0, 40)));
    grid.SetRow(40);
    EXPECT_FALSE(grid.Table()->viewport()->rect().contains(grid.CellRect(0, 40)))
        << "a move to where the cell is scrolls nothing";
    grid.ScrollCurrentCellIntoView();
    EXPECT_TRUE(grid.Table()->viewport()->rect().contains(grid.CellRect(0, 40)));
    EXPECT_EQ(clicks, 1) << "scrolling is no click";
}

TEST_F(GridFixture, MovesOutsideTheGridOrOntoTheHeaderThrow) {
    grid.SetCol(11);
    ResetCounts();
    // Rows 0 and 1 can be read and written as cells but can't become current; 48 is one past the
    // last row.
    for (int row : {-1, 0, 1, 48, 100}) {
        EXPECT_THROW(grid.SetRow(row), PlatformError) << row;
    }
    for (int col : {-1, 17}) {
        EXPECT_THROW(grid.SetCol(col), PlatformError) << col;
    }
    EXPECT_THROW(grid.SetCell(17, 2, "x"), PlatformError);
    EXPECT_THROW(grid.SetCell(0, 48, "x"), PlatformError);
    EXPECT_THROW((void)grid.Cell(0, -1), PlatformError);
    EXPECT_EQ(Cur(), (GridRange{11, 2, 11, 2})) << "a refused move leaves the cell";
    EXPECT_EQ(clicks, 0);
}

TEST_F(GridFixture, ActivationMovesLandOnAge70WithNestedClicks) {
    // The screen's activation: column 11, then the row of age 70, from wherever the cell was.
    struct Case {
        int firstAge, startCol, startRow;
    };
    // The last case starts on its target, so both moves do nothing and the handler does not run.
    for (const Case c : {Case{65, 3, 20}, Case{60, 16, 2}, Case{70, 0, 30}, Case{65, 11, 7}}) {
        // The start cell needs confinement off, or the handler would pull it back at once.
        confine = false;
        grid.SetCol(c.startCol);
        grid.SetRow(c.startRow);
        confine = true;
        firstAge = c.firstAge;
        // From (3, 20) the handler already brings the row to 7 here, and the SetRow below finds
        // nothing to do. From (16, 2) with first age 60 the row is within the limit, and the
        // SetRow below takes it to 12.
        grid.SetCol(kIraColumn);
        grid.SetRow(LastAdjustableRow());
        EXPECT_EQ(Cur(), (GridRange{11, 72 - c.firstAge, 11, 72 - c.firstAge})) << c.firstAge;
    }
}

TEST_F(GridFixture, ClickHandlerNestingSettles) {
    confine = false;
    grid.SetCol(14);
    grid.SetRow(30);
    confine = true;
    ResetCounts();
    // A move right of column 11: the handler moves the row, then the column to 0, then 11.
    grid.SetCol(15);
    EXPECT_EQ(Cur(), (GridRange{11, 7, 11, 7}));
    // SetCol(15) clicks at (15, 30), the handler's SetRow(7) clicks a second time, its SetCol(0) a
    // third and SetCol(11) a fourth, each inside the one before. The outer calls then find column
    // 11 already set.
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(maxDepth, 4);
    EXPECT_EQ(grid.Selection(), (std::vector<GridRange>{{11, 7, 11, 7}}));
}

TEST_F(GridFixture, MouseClicksAreConfinedToTheAdjustableCells) {
    struct Case {
        int col, row;
        GridRange expected;
    };
    // firstAge 65: rows 2..7 are ages 65..70.
    for (const Case c :
         {Case{3, 4, {11, 4, 11, 4}}, Case{11, 17, {11, 7, 11, 7}}, Case{0, 2, {11, 2, 11, 2}},
          Case{14, 45, {11, 7, 11, 7}}, Case{11, 5, {11, 5, 11, 5}}}) {
        ResetCounts();
        ClickCell(c.col, c.row);
        EXPECT_EQ(Cur(), c.expected) << c.col << "," << c.row;
        // The exact count depends on the corrections needed: none for (11, 5), one for (3, 4), and
        // three for (14, 45), which goes by row 7 and column 0 to column 11.
        EXPECT_GE(clicks, 1);
        EXPECT_EQ(grid.Selection(), (std::vector<GridRange>{c.expected}));
    }
}

// Unlike a program move to the same cell, a mouse click raises the event even though nothing
// moves.
TEST_F(GridFixture, ClickOnTheCurrentCellStillRaisesTheEvent) {
    grid.SetCol(11);
    grid.SetRow(5);
    ResetCounts();
    ClickCell(11, 5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GridFixture, ClickOnTheHeaderOrBelowTheRowsRaisesNothing) {
    // Three data rows of 18 pixels end 54 pixels down, so the point at 900 hits no cell.
    grid.SetRowCount(5);
    grid.SetCol(11);
    ResetCounts();
    QHeaderView* header = grid.Table()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(30, 900));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Cur(), (GridRange{11, 2, 11, 2}));
}

TEST_F(GridFixture, DragSelectsARangeAndTheCurrentCellIsWhereItEnded) {
    ResetCounts();
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, Centre(11, 3));
    QTest::mouseMove(Viewport(), Centre(11, 4));
    QTest::mouseMove(Viewport(), Centre(11, 6));
    EXPECT_EQ(clicks, 0) << "the event comes with the release";
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, Centre(11, 6));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Cur(), (GridRange{11, 6, 11, 6}));
    // The handler's SetCol(11) finds the column unchanged, so it does not collapse the range as a
    // real move would.
    EXPECT_EQ(grid.Selection(), (std::vector<GridRange>{{11, 3, 11, 6}}))
        << "a range ending on an adjustable cell stays as made";

    // A drag that ends outside the adjustable cells is pulled back and collapses.
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, Centre(8, 3));
    QTest::mouseMove(Viewport(), Centre(9, 8));
    QTest::mouseMove(Viewport(), Centre(10, 10));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, Centre(10, 10));
    // After the release at (10, 10) the handler sets row 7 and then column 11, and a program move
    // reduces the selection to the new cell.
    EXPECT_EQ(Cur(), (GridRange{11, 7, 11, 7}));
    EXPECT_EQ(grid.Selection(), (std::vector<GridRange>{{11, 7, 11, 7}}));
}

TEST_F(GridFixture, KeyMovesRaiseTheClickEvent) {
    grid.SetCol(11);
    grid.SetRow(6);
    grid.Table()->setFocus();
    ResetCounts();

    Key(Qt::Key_Down);
    EXPECT_EQ(Cur(), (GridRange{11, 7, 11, 7}));
    EXPECT_EQ(clicks, 1);

    // The grid has rows below 7, so it is the handler that brings the cell back.
    Key(Qt::Key_Down);
    EXPECT_EQ(Cur(), (GridRange{11, 7, 11, 7})) << "Down on age 70 stays on age 70";

    Key(Qt::Key_Right);
    EXPECT_EQ(Cur(), (GridRange{11, 7, 11, 7}));
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Cur(), (GridRange{11, 7, 11, 7}));
    Key(Qt::Key_Home);
    EXPECT_EQ(Cur(), (GridRange{11, 7, 11, 7}));

    // The range grows from row 7, where the keys above left the cell. Rows 6 and 5 are adjustable,
    // so the handler moves nothing and the range survives.
    Key(Qt::Key_Up, Qt::ShiftModifier);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Cur(), (GridRange{11, 5, 11, 5}));
    EXPECT_EQ(grid.Selection(), (std::vector<GridRange>{{11, 5, 11, 7}}))
        << "Shift and the arrows select a range";

    ResetCounts();
    Key(Qt::Key_Up);
    EXPECT_EQ(Cur(), (GridRange{11, 4, 11, 4}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(grid.Selection(), (std::vector<GridRange>{{11, 4, 11, 4}}));
}

TEST_F(GridFixture, KeyThatMovesNothingRaisesNothing) {
    grid.SetCol(11);
    grid.Table()->setFocus();
    ResetCounts();
    Key(Qt::Key_Up); // already on the first data row
    Key(Qt::Key_A);
    EXPECT_EQ(clicks, 0);
}

TEST_F(GridFixture, ErrorInAPersonsClickIsReported) {
    grid.OnClick = [] { throw PlatformError("Grid index out of range"); };
    ClickCell(3, 3);
    // The mouse click reaches the handler through Qt's event delivery, which exceptions must not
    // leave. The error appears as a box instead, with a full stop added to its message.
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Kind, DialogKind::Error);
    EXPECT_EQ(dialogs.Shown()[0].Text, "Grid index out of range.");
    // A program move calls the handler directly: the error is the caller's.
    EXPECT_THROW(grid.SetCol(5), PlatformError);
}

TEST_F(GridFixture, RowCountChangesKeepTheCurrentCellInside) {
    confine = false;
    grid.SetCol(11);
    grid.SetRow(40);
    ResetCounts();
    // The last row is now 19, so the current cell moves up from row 40. Growing the grid again
    // does not take it back.
    grid.SetRowCount(20);
    EXPECT_EQ(grid.RowCount(), 20);
    EXPECT_EQ(Cur(), (GridRange{11, 19, 11, 19}));
    grid.SetRowCount(53);
    EXPECT_EQ(Cur(), (GridRange{11, 19, 11, 19}));
    EXPECT_EQ(clicks, 0) << "a row count change is no click";
    EXPECT_THROW(grid.SetRowCount(2), PlatformError) << "at least one data row";
}

TEST_F(GridFixture, CopiesChosenCellsAsTabSeparatedLines) {
    grid.SetCell(0, 0, "Age");
    grid.SetCell(3, 0, "  Social");
    grid.SetCell(3, 1, "Benefits");
    grid.SetCell(0, 2, "65");
    grid.SetCell(3, 2, "18000");
    grid.SetCell(4, 2, "-834");
    grid.SetCell(0, 3, "66");
    grid.SetCell(3, 3, "a\tb\nc");
    // The chosen columns are joined by tabs, and each row ends in a line break, the last one too.
    // An unwritten cell keeps its tab, the blanks before "Social" are dropped, and a tab or line
    // break inside a cell becomes a space so that it can't split the cell.
    grid.CopyToClipboard({0, 3, 4}, 0, 3);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Age\tSocial\t\n"
                                                                  "\tBenefits\t\n"
                                                                  "65\t18000\t-834\n"
                                                                  "66\ta b c\t\n");

    EXPECT_THROW(grid.CopyToClipboard({17}, 2, 2), PlatformError);
    EXPECT_THROW(grid.CopyToClipboard({0}, 2, 48), PlatformError);
}

TEST_F(GridFixture, CopyKeysRunTheCopyHandlerOnly) {
    // A known text goes in first, so that an untouched clipboard can be told from a copy.
    QGuiApplication::clipboard()->setText("before");
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before") << "no handler: nothing copied";

    int copies = 0;
    grid.OnCopy = [&] {
        ++copies;
        grid.CopyToClipboard({0}, 0, 0);
    };
    const int clicksBefore = clicks;
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(clicks, clicksBefore) << "copying moves nothing";
    // Cell (0, 0) was never written, so the copy is one empty line.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "\n");

    grid.OnCopy = [] { throw PlatformError("Clipboard busy"); };
    Key(Qt::Key_C, Qt::ControlModifier);
    ASSERT_FALSE(dialogs.Shown().empty());
    EXPECT_EQ(dialogs.Shown().back().Text, "Clipboard busy.");
}

} // namespace
