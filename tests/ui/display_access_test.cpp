// The Results Table from the keyboard and through a screen reader: the budget box without a
// mouse, what the buttons say when no year can be planned, and the names the accessibility
// interface reads out for the cells, the arrow, the help panel and the total.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "display_support.h"

namespace display_test {
namespace {

std::string Name(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface == nullptr ? std::string("<none>") : iface->text(QAccessible::Name).toStdString();
}

class Access : public ScreenTest {
protected:
    // The name of a data cell as the table's accessibility interface reads it.
    std::string CellName(int col, int row) {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid.Table());
        EXPECT_NE(table, nullptr);
        EXPECT_NE(table->tableInterface(), nullptr);
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row - 2, col);
        return cell == nullptr ? std::string("<none>")
                               : cell->text(QAccessible::Name).toStdString();
    }
    void KeyInBudget(Qt::Key key) {
        QLineEdit* edit = Find<QLineEdit>("editMonthlyBudget");
        edit->setFocus();
        QTest::keyClick(edit, key);
    }
};

// Enter, the keypad's Enter and F2 on the budget box, and the Plan menu's item, open the box the
// double-click opens, with its caption, prompt and rules.
TEST_F(Access, TheBudgetBoxOpensFromTheKeyboard) {
    const struct {
        const char* Way;
        Qt::Key Key; // Qt::Key_unknown: the Plan menu's item
    } ways[] = {
        {"Enter", Qt::Key_Return},
        {"keypad Enter", Qt::Key_Enter},
        {"F2", Qt::Key_F2},
        {"Plan menu", Qt::Key_unknown},
    };
    Open();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        plan.MonthlyBudget = 5000;
        const struct {
            std::optional<std::string> Answer;
            float Budget;
            std::size_t Boxes; // the input box, and a message for what it could not read
        } answers[] = {
            {"2500", 2500, 1}, {"30000", 5000, 1}, {"letters", 5000, 2}, {std::nullopt, 5000, 1}};
        for (const auto& answer : answers) {
            dialogs.ClearShown();
            dialogs.QueueInput(answer.Answer);
            if (way.Key == Qt::Key_unknown) {
                screen.MainMenu1.Click("mnuChangeBudget");
            } else {
                KeyInBudget(way.Key);
            }
            ASSERT_EQ(dialogs.Shown().size(), answer.Boxes);
            EXPECT_EQ(dialogs.Shown()[0].Kind, DialogKind::Input);
            EXPECT_EQ(dialogs.Shown()[0].Caption, "Monthly Budget ");
            EXPECT_EQ(dialogs.Shown()[0].Text, "Enter your total monthly budget need. ");
            EXPECT_EQ(dialogs.Shown()[0].DefaultText, "5000");
            EXPECT_EQ(plan.MonthlyBudget, answer.Budget);
            EXPECT_EQ(Text("editMonthlyBudget"), FormatAmount(answer.Budget));
            plan.MonthlyBudget = 5000;
            screen.UpdateDisplayScreen();
        }
    }
    // Other keys in the box open nothing.
    dialogs.ClearShown();
    KeyInBudget(Qt::Key_F3);
    KeyInBudget(Qt::Key_A);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// With the table starting after age 70 the four buttons can change nothing: the first press
// says why in the plan's own ages, later presses stay silent until the first age changes.
TEST_F(Access, NoYearToPlanIsExplainedOnceForEachFirstAge) {
    const auto pressAll = [this] {
        dialogs.ClearShown();
        for (const char* button : {"btn1000Up", "btn1000Down", "btnUp100", "btnDown100"}) {
            Press(button);
        }
    };
    const auto told = [this] {
        std::vector<std::string> texts;
        for (const ShownDialog& d : dialogs.Shown()) {
            EXPECT_EQ(d.Kind, DialogKind::Message);
            texts.push_back(d.Text);
        }
        return texts;
    };
    const std::string tooOld = "No year before age 71 is in this table: the taxpayer is 91. Enter "
                               "a later birth year on the Data Input screen.";
    Inputs in;
    in.CurrentYear = 2026; // born 1935: 91, the defaults seen today
    Open(in);
    ASSERT_EQ(plan.FirstAge, 91);
    pressAll();
    EXPECT_EQ(told(), std::vector<std::string>{tooOld});
    pressAll();
    EXPECT_TRUE(told().empty()) << "said once";
    Reactivate();
    pressAll();
    EXPECT_TRUE(told().empty()) << "the same first age: still said";

    // A retirement age past 70 for a younger taxpayer.
    other.Show();
    plan.BirthYr = 1961;
    plan.RetAge = 75;
    screen.Show();
    ASSERT_EQ(plan.FirstAge, 75);
    pressAll();
    EXPECT_EQ(told(), std::vector<std::string>{
                          "No year before age 71 is in this table: it starts at the retirement "
                          "age, 75. Enter an earlier retirement age on the Data Input screen."});

    // A plan with years to plan, then the old one again: said again.
    other.Show();
    plan.RetAge = 65;
    screen.Show();
    pressAll();
    EXPECT_TRUE(told().empty()) << "a year to plan: the buttons work";
    EXPECT_GT(plan.PlannedIRAWithdraw[70], 0);
    other.Show();
    plan.RetAge = 75;
    screen.Show();
    pressAll();
    EXPECT_EQ(told().size(), 1u);
}

TEST_F(Access, CellsAreNamedByAgeAndColumn) {
    Open();
    const int row = RowOfAge(68);
    ASSERT_FALSE(Cell(11, row).empty());
    EXPECT_EQ(CellName(11, row), "Age 68, IRA Withdraw, " + Cell(11, row));
    EXPECT_EQ(CellName(0, row), "Age 68, 2003") << "the calendar year of the row";
    const struct {
        int Col;
        const char* Heading;
    } columns[] = {
        {1, "Taxable Pension"},         {3, "Social Security Benefits"},
        {4, "Social Security Taxable"}, {6, "Savings Interest"},
        {7, "Savings Withdraw"},        {8, "Savings Balance"},
        {10, "IRA Interest"},           {12, "IRA Balance"},
        {14, "Taxable Income"},         {15, "Present Worth of Federal Tax"},
    };
    for (const auto& c : columns) {
        EXPECT_EQ(CellName(c.Col, RowOfAge(80)),
                  "Age 80, " + std::string(c.Heading) + ", " + Cell(c.Col, RowOfAge(80)));
    }
    EXPECT_EQ(CellName(2, row), "") << "a divider says nothing";

    // The name follows the cell after a press rewrites it: now a planned withdrawal.
    screen.grdDisplay.SetRow(row);
    Press("btn1000Up");
    EXPECT_EQ(CellName(11, row), "Age 68, IRA Withdraw, planned, " + Cell(11, row));
}

// A planned withdrawal is drawn apart from the ones the run works out, and says so; the age cell
// shows its year when the pointer rests on it.
TEST_F(Access, PlannedCellsAreToldApartAndAgeCellsTellTheirYear) {
    Open();
    const auto item = [this](int col, int age) { return grid.Table()->item(age - 65, col); };
    const auto italic = [&](int col, int age) {
        return item(col, age)->data(Qt::FontRole).value<QFont>().italic();
    };
    const auto tip = [&](int col, int age) {
        return item(col, age)->data(Qt::ToolTipRole).toString().toStdString();
    };
    for (int age = 65; age <= 110; age += 5) {
        EXPECT_FALSE(italic(IRAColumn, age)) << "nothing planned yet, " << age;
    }
    // Plans for 66 and 69; 69 lowered back to 0 has no plan again.
    for (const int age : {66, 69}) {
        ClickCell(IRAColumn, RowOfAge(age));
        Press("btn1000Up");
    }
    Press("btn1000Down");
    const struct {
        int Age;
        bool Planned;
    } rows[] = {{65, false}, {66, true}, {67, false}, {69, false}, {70, false}, {75, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Age);
        const int row = RowOfAge(r.Age);
        EXPECT_EQ(grid.CellMarked(IRAColumn, row), r.Planned);
        EXPECT_EQ(italic(IRAColumn, r.Age), r.Planned);
        EXPECT_NE(item(IRAColumn, r.Age)->data(Qt::ForegroundRole).isValid(), !r.Planned);
        EXPECT_EQ(CellName(IRAColumn, row), "Age " + std::to_string(r.Age) + ", IRA Withdraw, " +
                                                (r.Planned ? "planned, " : "") +
                                                Cell(IRAColumn, row));
        EXPECT_FALSE(italic(12, r.Age)) << "only the withdrawal is planned";
        EXPECT_EQ(tip(0, r.Age),
                  "Age " + std::to_string(r.Age) + ", " + std::to_string(2000 + r.Age - 65));
        EXPECT_EQ(tip(IRAColumn, r.Age),
                  r.Planned ? "Your planned IRA withdrawal for age " + std::to_string(r.Age) : "");
    }
    // Clearing the early withdrawals leaves nothing planned.
    screen.MainMenu1.Find("mnuClearEarly")->trigger();
    EXPECT_FALSE(grid.CellMarked(IRAColumn, RowOfAge(66)));
}

TEST_F(Access, ArrowHelpPanelAndTotalAreRead) {
    QWidget* arrow = Find<QWidget>("lbltotalUpDown");
    EXPECT_EQ(Name(arrow), "Total not compared yet") << "before any run";
    Open();
    EXPECT_EQ(Name(screen.memoDisplay.TextEdit()), "Help");

    const auto description = [this] {
        std::string text = "Total Federal Tax " + Text("editTotalFedTax") + ". " +
                           Name(Find<QWidget>("lbltotalUpDown")) + ". " +
                           screen.lblSaving.Caption() + ".";
        if (const std::string unmet = screen.lblBudgetNotMet.Caption(); !unmet.empty()) {
            text.append(" ").append(unmet).append(".");
        }
        return text;
    };
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&screen);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Description).toStdString(), description());

    // Each press: the arrow's name says what its drawing shows, the window tells the new total.
    const struct {
        const char* Button;
        const char* Arrow;
        const char* Name;
    } presses[] = {
        {"btnDown100", "=", "Total unchanged"}, // no plan: nothing to lower
        {"btn1000Up", "\\/", "Total went down"},
        {"btn1000Down", "/\\", "Total went up"},
    };
    screen.grdDisplay.SetRow(RowOfAge(68));
    for (const auto& p : presses) {
        SCOPED_TRACE(p.Button);
        const std::string before = Text("editTotalFedTax");
        Press(p.Button);
        EXPECT_EQ(Arrow(), p.Arrow);
        EXPECT_EQ(Name(arrow), p.Name);
        EXPECT_EQ(window->text(QAccessible::Description).toStdString(), description());
    }
}

} // namespace
} // namespace display_test
