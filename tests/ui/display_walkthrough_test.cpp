// One whole use of the program, from the title page to the results and back: plans and the
// budget made on the Results Table outlive a visit to the Data Input screen and a new
// retirement age.

#include <QTimer>

#include "display_support.h"
#include "ui/data_input.h"
#include "ui/title_page.h"
#include "ui_support.h"

namespace display_test {
namespace {

class Walkthrough : public testing::Test, public ProgramFixture {
protected:
    TTitlePage& title = *screens.TitlePage;
    TDataInput& input = *screens.DataInput;
    TDisplayScreen& results = *screens.DisplayScreen;

    // Clicks an edit of the Data Input screen (which selects its text) and types over it.
    void Retype(const char* edit, const QString& text) {
        auto& box = Control<QLineEdit>(input, edit);
        Click(box);
        Type(box, text);
    }
    void Press(const TForm& form, const char* button) { Click(Control<QPushButton>(form, button)); }
    void ClickRowOfAge(int age) {
        const TStringGrid& grid = results.grdDisplay;
        QTableWidget* table = grid.Table();
        const int row = age - plan.FirstAge + 2;
        table->scrollTo(table->model()->index(row - 2, 3));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, grid.CellRect(3, row).center());
    }
    // What a fresh run of the same inputs, with these plans, shows.
    ExpectedTable Fresh(const Inputs& in, const std::vector<std::pair<int, float>>& plans) {
        Plan fresh;
        SetUpPlan(fresh, in);
        ExpectFirstAge(fresh);
        for (const auto& [age, amount] : plans) {
            fresh.PlannedIRAWithdraw[age] = amount;
        }
        return RunExpected(fresh);
    }
};

TEST_F(Walkthrough, FromTheTitlePageToTheResultsAndBackWithTheAdjustmentsKept) {
    Inputs in;
    in.CurrentYear = plan.CurrentYear;
    in.BirthYr = in.CurrentYear - 62;
    in.BirthYrSp = in.CurrentYear - 60;

    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(title.IsActive());
        Press(title, "btnContinue");
        ASSERT_TRUE(input.IsActive());
        Retype("editBirthYr", QString::number(in.BirthYr));
        Retype("editBirthYrSp", QString::number(in.BirthYrSp));
        Press(input, "btnShowData");
        ASSERT_TRUE(results.IsActive());
        EXPECT_TRUE(dialogs.Shown().empty());

        // Retiring at 65: rows from 65, the current cell on the withdrawal of age 70.
        EXPECT_EQ(results.grdDisplay.Cell(0, 2), "65");
        EXPECT_EQ(results.grdDisplay.Row(), 7);
        EXPECT_EQ(results.lbltotalUpDown.Caption(), "");
        ExpectScreenShows(results, Fresh(in, {}), "first activation");

        // Work back from 70: three $1000 steps, one $100 back, then $100 at 68.
        const float shown70 = plan.IRAWithdraw[70];
        Press(results, "btn1000Up");
        Press(results, "btn1000Up");
        Press(results, "btn1000Up");
        Press(results, "btnDown100");
        const float planned70 = std::max(shown70, 0.0f) + 3000 - 100;
        EXPECT_EQ(plan.PlannedIRAWithdraw[70], planned70);
        ClickRowOfAge(68);
        EXPECT_EQ(results.grdDisplay.Row(), 5);
        Press(results, "btnUp100");
        EXPECT_EQ(plan.PlannedIRAWithdraw[68], 100);
        ExpectScreenShows(results, Fresh(in, {{70, planned70}, {68, 100}}), "after the presses");
        const std::string arrow = results.lbltotalUpDown.Caption();
        EXPECT_TRUE(arrow == "/\\" || arrow == "\\/") << arrow;

        // A lower budget through the box.
        dialogs.QueueInput("4000");
        auto& budget = Control<QLineEdit>(results, "editMonthlyBudget");
        QTest::mouseDClick(&budget, Qt::LeftButton, {}, budget.rect().center());
        EXPECT_EQ(budget.text(), "4000");

        // Input New Data: the screen shows the new budget; retiring a year later.
        Press(results, "btnInputData");
        ASSERT_TRUE(input.IsActive());
        EXPECT_EQ(Control<QLineEdit>(input, "editMonthlyBudget").text(), "4000");
        Retype("editRetAge", "66");
        Press(input, "btnShowData");
        ASSERT_TRUE(results.IsActive());
        EXPECT_EQ(results.grdDisplay.Cell(0, 2), "66");
        EXPECT_EQ(results.grdDisplay.Row(), 6) << "age 70 again";
        Inputs later = in;
        later.RetAge = 66;
        later.MonthlyBudget = 4000;
        ExpectScreenShows(results, Fresh(later, {{70, planned70}, {68, 100}}), "retiring at 66");

        // Back to 65 by way of the title page: every plan still applies.
        Press(results, "btnExit");
        ASSERT_TRUE(title.IsActive());
        Press(title, "btnContinue");
        Retype("editRetAge", "65");
        Press(input, "btnShowData");
        ASSERT_TRUE(results.IsActive());
        later.RetAge = 65;
        ExpectScreenShows(results, Fresh(later, {{70, planned70}, {68, 100}}), "back at 65");
        EXPECT_TRUE(dialogs.Shown().size() == 1 && dialogs.Shown()[0].Kind == DialogKind::Input)
            << "only the budget box was shown";

        Press(results, "btnExit");
        Press(title, "btnExit");
    });
    QTimer::singleShot(0, [&] {
        // A test that failed before ending the program must not hang it.
        if (!app.Terminated()) {
            ADD_FAILURE() << "the program did not end";
            app.Terminate();
        }
    });
    EXPECT_EQ(app.Run(), 0);
}

} // namespace
} // namespace display_test
