// Undo and Redo in the Plan menu of the Results Table: every change of the plan made on the
// screen is a step that can be taken back and made again, each one running the table again.

#include <QAction>

#include <functional>
#include <ostream>

#include "display_support.h"
#include "ui/data_input.h"
#include "ui/title_page.h"
#include "ui_support.h"

namespace display_test {
namespace {

// Everything the screen shows of a plan but the arrow, which tells how the last run compares
// with the one before it; and the plan behind it.
struct Shown {
    std::vector<std::string> Cells; // every data cell, row by row
    std::string Budget, DeductExempt, Total;
    AgeSchedule<float> Planned;
    float MonthlyBudget = 0;

    friend bool operator==(const Shown&, const Shown&) = default;
};

// A summary of the state: a whole table is too long to read.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << "total " << s.Total << ", budget " << s.Budget << " (" << s.MonthlyBudget
        << "), deduction " << s.DeductExempt << ", " << s.Cells.size() / Columns << " rows, plans";
    for (int age = 60; age <= 110; ++age) {
        if (s.Planned[age] != 0) {
            *os << " " << age << ":" << s.Planned[age];
        }
    }
}

class UndoTest : public ScreenTest {
protected:
    QAction& Item(const char* name) const { return MenuItem(screen, name); }
    void Choose(const char* name) { Item(name).trigger(); }
    bool Enabled(const char* name) const { return screen.MainMenu1.IsEnabled(name); }
    void PressAt(int age, const char* button) {
        ClickCell(IRAColumn, RowOfAge(age));
        Press(button);
    }

    Shown Now() const {
        Shown s;
        for (int row = 2; row < grid.RowCount(); ++row) {
            for (int col = 0; col < Columns; ++col) {
                s.Cells.push_back(grid.Cell(col, row));
            }
        }
        s.Budget = Text("editMonthlyBudget");
        s.DeductExempt = Text("editDeductExempt");
        s.Total = Text("editTotalFedTax");
        s.Planned = plan.PlannedIRAWithdraw;
        s.MonthlyBudget = plan.MonthlyBudget;
        return s;
    }

    // Undo (or Redo) as chosen from the menu; the run after it compares with what was shown.
    void Step(const char* item) {
        const float shownTotal = plan.TotalFedTax;
        Choose(item);
        EXPECT_EQ(plan.PrevTotalFedTax, shownTotal) << item << " runs the table again";
        EXPECT_EQ(Arrow(), ArrowCaption(shownTotal, plan.TotalFedTax)) << item;
    }
};

// The changes a person makes, each followed by the screen it leaves; between them changes that
// change nothing, which add no step.
TEST_F(UndoTest, UndoGoesBackThroughEveryChangeToTheFirstRunAndRedoForwardToTheLast) {
    Open(); // the default couple, adjustable from 65 to 70; the current cell is age 70
    EXPECT_FALSE(Enabled("mnuUndo"));
    EXPECT_FALSE(Enabled("mnuRedo"));
    std::vector<Shown> states{Now()};

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"$1000 Up at 70", [&] { PressAt(70, "btn1000Up"); }},
        {"$100 Up at 70", [&] { PressAt(70, "btnUp100"); }},
        {"$1000 Up at 67", [&] { PressAt(67, "btn1000Up"); }},
        {"$100 Down at 67", [&] { PressAt(67, "btnDown100"); }},
        {"budget 4500", [&] { AnswerBudget("4500"); }},
        {"Find Minimum", [&] { Choose("mnuFindMinimum"); }},
        {"Clear Early Withdrawals", [&] { Choose("mnuClearEarly"); }},
        {"budget -200", [&] { AnswerBudget("-200"); }},
    };
    const std::vector<std::pair<const char*, std::function<void()>>> nothing = {
        {"$1000 Down on a year without a plan", [&] { PressAt(66, "btn1000Down"); }},
        {"a cancelled budget box", [&] { AnswerBudget(std::nullopt); }},
        {"a refused budget", [&] { AnswerBudget("30000"); }},
        {"a budget that is not a number", [&] { AnswerBudget("lots"); }},
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(changes[i].first);
        changes[i].second();
        ASSERT_NE(Now(), states.back()) << "a change that changes the plan";
        states.push_back(Now());
        EXPECT_TRUE(Enabled("mnuUndo"));
        EXPECT_FALSE(Enabled("mnuRedo"));
        const auto& [what, noChange] = nothing[i % nothing.size()];
        SCOPED_TRACE(what);
        noChange();
        ASSERT_EQ(Now(), states.back());
    }

    for (std::size_t i = states.size() - 1; i > 0; --i) {
        SCOPED_TRACE("undo to state " + std::to_string(i - 1));
        ASSERT_TRUE(Enabled("mnuUndo"));
        Step("mnuUndo");
        ASSERT_EQ(Now(), states[i - 1]);
        EXPECT_TRUE(Enabled("mnuRedo"));
    }
    EXPECT_FALSE(Enabled("mnuUndo"));
    Choose("mnuUndo"); // disabled: nothing happens
    EXPECT_EQ(Now(), states.front());

    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE("redo to state " + std::to_string(i));
        ASSERT_TRUE(Enabled("mnuRedo"));
        Step("mnuRedo");
        ASSERT_EQ(Now(), states[i]);
        EXPECT_TRUE(Enabled("mnuUndo"));
    }
    EXPECT_FALSE(Enabled("mnuRedo"));

    // The last state is what a fresh run of its plan shows.
    Plan fresh;
    SetUpPlan(fresh, Inputs{});
    ExpectFirstAge(fresh);
    fresh.PlannedIRAWithdraw = plan.PlannedIRAWithdraw;
    fresh.MonthlyBudget = -200;
    ExpectShows(RunExpected(fresh));
}

TEST_F(UndoTest, ANewChangeAfterUndoDropsTheStepsUndone) {
    Open();
    Press("btn1000Up");
    const Shown once = Now();
    Press("btn1000Up");
    Choose("mnuUndo");
    ASSERT_EQ(Now(), once);
    ASSERT_TRUE(Enabled("mnuRedo"));

    Press("btnUp100");
    EXPECT_FALSE(Enabled("mnuRedo"));
    EXPECT_EQ(plan.PlannedIRAWithdraw[70], once.Planned[70] + 100);
    Choose("mnuUndo");
    EXPECT_EQ(Now(), once);
}

TEST_F(UndoTest, FindMinimumThatFindsThePlanItStartedFromAddsNoStep) {
    Open();
    Choose("mnuFindMinimum");
    const Shown found = Now();
    Choose("mnuFindMinimum");
    EXPECT_EQ(Now(), found);
    Choose("mnuUndo");
    EXPECT_FALSE(Enabled("mnuUndo")) << "one step only";
}

TEST_F(UndoTest, TheShortcutsReachUndoAndRedo) {
    EXPECT_EQ(screen.MainMenu1.Shortcuts("mnuUndo"), "Ctrl+Z");
    EXPECT_EQ(screen.MainMenu1.Shortcuts("mnuRedo"), "Ctrl+Y; Ctrl+Shift+Z");

    Open();
    const Shown first = Now();
    Press("btn1000Up");
    const Shown raised = Now();

    // With the focus on the grid, as after a click on a cell, and on a button.
    ClickCell(IRAColumn, RowOfAge(70));
    // Qt takes shortcuts only for the window it knows as active, which it learns through events.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now(), first) << "Ctrl+Z";
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Now(), raised) << "Ctrl+Y";
    QWidget* button = Find<QWidget>("btn1000Up");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now(), first) << "Ctrl+Z on a button";
    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Now(), raised) << "Ctrl+Shift+Z";
}

TEST_F(UndoTest, UndoOfAChangeMadeWithTheTableStoppedAtTheLimitRunsItAgain) {
    Open();
    const Shown first = Now();
    // A budget so far below the income that the Non-IRA savings pass the balance limit.
    AnswerBudget("-29999999");
    ASSERT_EQ(plan.MonthlyBudget, -29999999.0f);
    ASSERT_FALSE(dialogs.Shown().empty());
    EXPECT_EQ(dialogs.Shown().back().Text, LimitMessage);
    ASSERT_TRUE(Enabled("mnuUndo")) << "the budget changed although the run stopped";
    dialogs.ClearShown();
    Choose("mnuUndo");
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_EQ(Now(), first);
}

// The whole program: the history starts afresh each time "Show Results Table" brings up the
// results; coming back to a Results Table that stayed open, by a click on it, keeps it.
class UndoProgramTest : public testing::Test, public ProgramFixture {
protected:
    TTitlePage& title = *screens.TitlePage;
    TDataInput& input = *screens.DataInput;
    TDisplayScreen& results = *screens.DisplayScreen;

    bool Enabled(const char* name) const { return results.MainMenu1.IsEnabled(name); }
    void Press(const TForm& form, const char* button) { Click(Control<QPushButton>(form, button)); }
};

TEST_F(UndoProgramTest, ShowResultsTableStartsAFreshHistoryAndAClickOnTheTableKeepsIt) {
    title.Show();
    Press(title, "btnContinue");
    auto& birth = Control<QLineEdit>(input, "editBirthYr");
    Click(birth);
    Type(birth, QString::number(plan.CurrentYear - 62));
    Press(input, "btnShowData");
    ASSERT_TRUE(results.IsActive());
    EXPECT_FALSE(Enabled("mnuUndo"));

    Press(results, "btn1000Up");
    const float once = plan.PlannedIRAWithdraw[70];
    Press(results, "btn1000Up");
    MenuItem(results, "mnuUndo").trigger();
    ASSERT_TRUE(Enabled("mnuUndo"));
    ASSERT_TRUE(Enabled("mnuRedo"));
    ASSERT_EQ(plan.PlannedIRAWithdraw[70], once);

    // To the Data Input screen and back by a click on the table still open behind it.
    Press(results, "btnInputData");
    ASSERT_TRUE(input.IsActive());
    QTest::mousePress(&results, Qt::LeftButton);
    QTest::mouseRelease(&results, Qt::LeftButton);
    ASSERT_TRUE(results.IsActive());
    EXPECT_TRUE(Enabled("mnuUndo"));
    EXPECT_TRUE(Enabled("mnuRedo"));

    Press(results, "btnInputData");
    Press(input, "btnShowData");
    ASSERT_TRUE(results.IsActive());
    EXPECT_FALSE(Enabled("mnuUndo"));
    EXPECT_FALSE(Enabled("mnuRedo"));
    EXPECT_EQ(plan.PlannedIRAWithdraw[70], once) << "the plan itself stays";
}

} // namespace
} // namespace display_test
