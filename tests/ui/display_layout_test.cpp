// The Results Table screen as a person first sees it: every control in its place with its
// caption and font, the grid's header and columns, the tab order, the names a screen reader
// speaks, and the help menu with its topics.

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "display_support.h"
#include "help/topics.h"

namespace display_test {
namespace {

// Compares the real widgets of the screen with tables of expected values, looking controls up by
// object name. The checks of placement and of spoken names run without calling Open(), so they see
// the edits before any run has filled them; the others call Open() first, because they need grid
// contents, keyboard focus or a help panel that can be visible. Lookups and counts that later
// lines dereference or index by are asserted, while plain mismatches are only expected, so one run
// reports several of them. A null Text in a layout row means that the control's text is not
// compared.
struct ControlRow {
    const char* Name;
    int Left, Top, Width, Height;
    const char* Text; // caption, or an edit's text before the first run
    int FontHeight;
};

// The screen's layout, controls in client-area pixels.
const ControlRow Layout[] = {
    {"grdDisplay", 0, 0, 625, 237, nullptr, 11},
    {"lblChangeBy1000", 176, 240, 181, 19, " Change IRA Withdraw by:", 16},
    {"lblTaxTotal", 488, 240, 124, 19, "Total Federal Tax ", 16},
    {"lblDeductExempt", 0, 256, 103, 13, "Standard Deduction", 11},
    {"Label4", 0, 272, 90, 13, "and Exemption(s)", 11},
    {"editDeductExempt", 112, 264, 41, 20, "editDeductExempt", 11},
    {"Label2", 192, 272, 35, 15, "$1000", 13},
    {"btn1000Up", 232, 264, 57, 25, "Up", 16},
    {"btn1000Down", 296, 264, 57, 25, "Down", 16},
    {"Label5", 360, 264, 85, 13, "Your total went:", 11},
    {"lbltotalUpDown", 392, 276, 12, 24, "/\\", 21},
    {"editTotalFedTax", 520, 264, 73, 30, "editTotalFedTax", 19},
    {"Label1", 0, 296, 87, 15, "Monthly Budget", 13},
    {"editMonthlyBudget", 112, 296, 41, 20, "editMonthlyBudget", 11},
    {"Label3", 200, 304, 28, 15, "$100", 13},
    {"btnUp100", 232, 296, 57, 25, "Up", 16},
    {"btnDown100", 296, 296, 57, 25, "Down", 16},
    {"btnInputData", 440, 296, 121, 33, "Input New Data", 16},
    {"btnExit", 568, 296, 49, 33, "&Exit", 16},
    {"memoDisplay", 1, 36, 625, 295, nullptr, 16},
};

// Tries each widget type in turn, since the three have no common text accessor. Any other widget,
// such as the grid, yields an empty string, which is why the caller skips rows whose Text is null.
std::string ShownText(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return label->text().toStdString();
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        return button->text().toStdString();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->text().toStdString();
    }
    return {};
}

// Open() is not called here, so the edits still hold their own names as text, and the layout table
// lists those names as the expected contents.
TEST_F(ScreenTest, EveryControlHasItsPlaceCaptionAndFont) {
    EXPECT_EQ(screen.Caption(), "Results Table");
    EXPECT_EQ(screen.Width(), 634);
    EXPECT_EQ(screen.Height(), 380);
    EXPECT_EQ(screen.font().pixelSize(), 13);
    for (const ControlRow& c : Layout) {
        SCOPED_TRACE(c.Name);
        QWidget* w = Find(c.Name);
        // Fatal, because the lines below dereference the widget; a missing control ends the whole
        // test, with its name in the trace.
        ASSERT_NE(w, nullptr);
        // A caption is never cut: a label whose text runs wider than designed grows rightwards.
        const auto* label = qobject_cast<QLabel*>(w);
        // Only labels may outgrow their designed width, and never shrink below it. Label2 is
        // designed 35 wide: a size hint of 41 makes the expected width 41, a hint of 30 leaves it
        // at 35. Buttons, edits, the grid and the panel must match exactly.
        const int width = label ? std::max(c.Width, label->sizeHint().width()) : c.Width;
        EXPECT_EQ(w->geometry(), QRect(c.Left, c.Top, width, c.Height));
        if (c.Text != nullptr) {
            EXPECT_EQ(ShownText(w), c.Text);
        }
        EXPECT_EQ(w->font().pixelSize(), c.FontHeight);
        EXPECT_TRUE(w->font().bold());
        EXPECT_EQ(w->font().family(), "Liberation Serif");
    }
    EXPECT_TRUE(Find("grdDisplay")->font().underline());
    EXPECT_FALSE(Find("btn1000Up")->font().underline());
    // isHidden() is true only for a widget hidden in its own right. Testing for not visible would
    // prove less, since that also holds for each child of a window that is not on screen.
    EXPECT_TRUE(Find("memoDisplay")->isHidden());
}

TEST_F(ScreenTest, TheGridHasItsHeaderRowsAndColumnWidths) {
    struct Column {
        const char* Top;
        const char* Bottom;
        int Width;
    };
    // Indexed by grid column, so the order matters: entry 7 is the savings withdrawal and entry 11
    // the IRA withdrawal. The array is sized by Columns; an entry too many does not compile, and
    // one too few would leave null strings, so both must change together.
    const Column columns[Columns] = {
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
        {"", "", 64},
    };
    Open();
    QTableWidget* table = grid.Table();
    // Must hold before the loop, which uses the same index for the grid and for the array.
    ASSERT_EQ(grid.ColCount(), Columns);
    for (int col = 0; col < Columns; ++col) {
        SCOPED_TRACE(col);
        // The two header lines are readable as grid rows 0 and 1, so the first row of data is row
        // 2. The table's own header holds both in one item joined by a newline: column 7 reads "
        // Savings", then "Withdraw".
        EXPECT_EQ(grid.Cell(col, 0), columns[col].Top);
        EXPECT_EQ(grid.Cell(col, 1), columns[col].Bottom);
        EXPECT_EQ(table->horizontalHeaderItem(col)->text().toStdString(),
                  std::string(columns[col].Top) + "\n" + columns[col].Bottom);
        EXPECT_EQ(grid.ColWidth(col), columns[col].Width);
    }
    // Rows of 17 pixels, each with its grid line below: the help panel's top edge (36) lies just
    // below the two fixed rows.
    EXPECT_EQ(table->horizontalHeader()->height(), 36) << "two fixed rows of 17 pixels + lines";
    EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), 18);
    EXPECT_EQ(table->selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The column widths add up to 654 pixels while the grid is 625 wide, so the table can still
    // scroll sideways; it just shows no bar for it.
    EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The four dividers stay empty in every row.
    for (int row = 2; row < grid.RowCount(); ++row) {
        // Columns 2, 5, 9 and 13 are the one-pixel dividers. Column 16 is the blank last column,
        // 64 pixels wide, and is held to the same rule.
        for (int col : {2, 5, 9, 13, 16}) {
            ASSERT_EQ(Cell(col, row), "") << "row " << row << " column " << col;
        }
    }
}

TEST_F(ScreenTest, TheBoxesAreReadOnlyAndOutOfTheTabOrder) {
    Open();
    EXPECT_TRUE(screen.btn1000Up.HasFocus()) << "the first activation focuses $1000 Up";

    // Tab walks the buttons in their order, then the grid; the boxes are never reached.
    const std::vector<std::string> order = {"btn1000Down",  "btnUp100", "btnDown100",
                                            "btnInputData", "btnExit",  "grdDisplay"};
    // Each key goes to whichever widget has the focus at that moment, so a wrong stop also shifts
    // the steps after it. The walk starts from btn1000Up, which is why that button is not in the
    // list.
    for (const std::string& next : order) {
        QTest::keyClick(screen.focusWidget(), Qt::Key_Tab);
        ASSERT_NE(screen.focusWidget(), nullptr);
        EXPECT_EQ(screen.focusWidget()->objectName().toStdString(), next);
    }
    // Twelve is more than the seven stops met so far, counting btn1000Up, so a walk that wraps
    // round passes them again and would meet an edit placed elsewhere in the ring.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(screen.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(qobject_cast<QLineEdit*>(screen.focusWidget()), nullptr);
    }
    for (const char* name : {"editDeductExempt", "editTotalFedTax", "editMonthlyBudget"}) {
        EXPECT_TRUE(Find<QLineEdit>(name)->isReadOnly()) << name;
    }

    // Later activations leave the focus where the person put it.
    screen.btnDown100.SetFocus();
    // The focus was moved off btn1000Up first; otherwise a screen that focused that button on
    // every activation would pass as well.
    Reactivate();
    EXPECT_TRUE(screen.btnDown100.HasFocus());
}

// Captions alone would not do: two buttons read "Up" and two "Down", so the spoken name adds the
// amount. Exit is spoken without the ampersand that marks its shortcut, and the deduction box
// joins the text of the two labels beside it.
TEST_F(ScreenTest, ControlsCarryTheNamesAScreenReaderSpeaks) {
    const std::pair<const char*, const char*> names[] = {
        {"btn1000Up", "Raise the IRA withdrawal by $1000"},
        {"btn1000Down", "Lower the IRA withdrawal by $1000"},
        {"btnUp100", "Raise the IRA withdrawal by $100"},
        {"btnDown100", "Lower the IRA withdrawal by $100"},
        {"btnInputData", "Input New Data"},
        {"btnExit", "Exit"},
        {"editDeductExempt", "Standard Deduction and Exemption(s)"},
        {"editTotalFedTax", "Total Federal Tax"},
        {"editMonthlyBudget", "Monthly Budget"},
    };
    for (const auto& [name, spoken] : names) {
        EXPECT_EQ(Find(name)->accessibleName().toStdString(), spoken) << name;
    }
}

TEST_F(ScreenTest, TheMenuBarShowsEveryResultsTopicInTheHelpPanel) {
    struct Item {
        const char* Name;
        const char* Caption;
        const char* Heading;
    };
    const Item description[] = {
        {"mnuAgeData", "&Age Data", "AGE"},
        {"mnuInterest", "&Interest", "INTEREST"},
        {"mnuWithdrawals", "&Withdrawals", "WITHDRAWALS"},
        {"mnuBalances", "&Balances", "BALANCES"},
        {"mnuTaxableSocSec", "&Taxable Social Security", "TAXABLE SOCIAL SECURITY"},
        {"mnuStdDeductions", "&Standard Deductions and Exemptions",
         "STANDARD DEDUCTIONS AND EXEMPTIONS"},
        {"mnuTaxableIncome", "&Taxable Income", "TAXABLE INCOME"},
        {"mnuPWFedTax", "&Present Worth of Federal Tax", "PRESENT WORTH OF FEDERAL TAX PAYMENTS"},
        {"mnuTotalFedTax", "&Total Federal Tax", "TOTAL FEDERAL TAX"},
    };
    const Item bar[] = {
        {"mnuChangeIRA", "&Change IRA Withdrawal", "CHANGE IRA WITHDRAWAL PROCEDURE"},
        {"mnuHints", "&Hints", "HINTS"},
    };
    Open();

    std::vector<std::string> barCaptions;
    for (QAction* a : screen.MainMenu1.Bar()->actions()) {
        barCaptions.push_back(a->text().toStdString());
    }
    EXPECT_EQ(barCaptions, (std::vector<std::string>{"&Data Description", "&Change IRA Withdrawal",
                                                     "&Hints", "&Plan", "&Close Help"}));
    QAction* dropDown = screen.MainMenu1.Find("mnuDescription");
    ASSERT_NE(dropDown, nullptr);
    ASSERT_NE(dropDown->menu(), nullptr);
    const QList<QAction*> inDropDown = dropDown->menu()->actions();
    // The loop below indexes this list and the nine descriptions together, so the count has to
    // match first.
    ASSERT_EQ(inDropDown.size(), 9);

    // Clicks the item, then expects the panel to hold the topic's heading followed by its lines,
    // in that order and with nothing else. The panel is not closed between topics, so each click
    // must replace the text before it.
    const auto expectTopic = [&](const Item& item) {
        SCOPED_TRACE(item.Name);
        screen.MainMenu1.Click(item.Name);
        const HelpTopic& topic = FindTopic(item.Heading);
        std::vector<std::string> want{std::string(topic.Heading)};
        want.insert(want.end(), topic.Lines.begin(), topic.Lines.end());
        EXPECT_TRUE(screen.memoDisplay.IsVisible());
        EXPECT_EQ(screen.memoDisplay.Lines(), want);
    };
    // Compares by position, so the order in the drop-down is checked too. The two bar items below
    // are found by name instead, as the caption list above already fixed their order.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(inDropDown[i]->objectName().toStdString(), description[i].Name);
        EXPECT_EQ(inDropDown[i]->text().toStdString(), description[i].Caption);
        expectTopic(description[i]);
    }
    for (const Item& item : bar) {
        EXPECT_EQ(screen.MainMenu1.Find(item.Name)->text().toStdString(), item.Caption);
        expectTopic(item);
    }
    EXPECT_TRUE(screen.memoDisplay.HasFocus()) << "the topic takes the keys from what it covers";

    // The panel covers the table below the header rows, with no scroll bar.
    auto* panel = Find<QPlainTextEdit>("memoDisplay");
    EXPECT_EQ(panel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(panel->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // childAt() returns the innermost widget, which for a text panel is its viewport. The panel
    // starts at y 36 and is 295 high, so y 150 falls inside it and y 20 falls on the header rows
    // above.
    EXPECT_EQ(screen.ClientArea()->childAt(300, 150), panel->viewport());
    EXPECT_NE(screen.ClientArea()->childAt(300, 20), panel->viewport());

    screen.MainMenu1.Click("mnuCloseHelp");
    EXPECT_FALSE(screen.memoDisplay.IsVisible());
    // Eleven topics were shown without closing in between, so the widget that gets the focus back
    // must be the one that had it before the first topic.
    EXPECT_TRUE(screen.btn1000Up.HasFocus()) << "and gives them back when it closes";
    // Closing a panel that is already closed must leave it closed.
    screen.MainMenu1.Click("mnuCloseHelp");
    EXPECT_FALSE(screen.memoDisplay.IsVisible());
}

} // namespace
} // namespace display_test
