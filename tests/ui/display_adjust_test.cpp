// A person working the Results Table: where clicks, drags and keys leave the current cell, what
// the four Up/Down buttons plan, and the budget box.

#include <QScrollBar>

#include "display_support.h"

namespace display_test {
namespace {

// The worked example: FirstAge 65, so the adjustable rows are 2 (age 65) to 7 (age 70).
class AdjustTest : public ScreenTest {
protected:
    void SetUp() override { Open(); }
    static GridRange At(int col, int row) { return {col, row, col, row}; }
};

TEST_F(AdjustTest, ClicksLandOnTheIRAWithdrawalOfAnAdjustableYear) {
    struct Case {
        int Col, Row;
        GridRange Lands;
    };
    const Case cases[] = {
        {3, 17, At(11, 7)}, // age 80, any column: back to age 70
        {0, 17, At(11, 7)}, {11, 17, At(11, 7)}, {16, 40, At(11, 7)},
        {3, 4, At(11, 4)},  // column 3 of age 67
        {12, 5, At(11, 5)}, // right of the IRA column, by way of column 0
        {16, 3, At(11, 3)}, {2, 6, At(11, 6)},   {11, 2, At(11, 2)},
    };
    for (const Case& c : cases) {
        ClickCell(c.Col, c.Row);
        EXPECT_EQ(Current(), c.Lands) << "clicked column " << c.Col << " row " << c.Row;
        EXPECT_EQ(grid.Selection(), std::vector<GridRange>{c.Lands});
    }
    EXPECT_EQ(grid.Table()->horizontalScrollBar()->value(), 0) << "the Age column is in view again";
}

TEST_F(AdjustTest, KeysStayWithinTheAdjustableYears) {
    grid.Table()->setFocus();
    struct Step {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        GridRange Lands;
    };
    const Step steps[] = {
        {Qt::Key_Down, {}, At(11, 7)}, // age 70 stays
        {Qt::Key_PageDown, {}, At(11, 7)}, {Qt::Key_End, {}, At(11, 7)},
        {Qt::Key_Right, {}, At(11, 7)},    {Qt::Key_Left, {}, At(11, 7)},
        {Qt::Key_Up, {}, At(11, 6)},       {Qt::Key_PageUp, {}, At(11, 2)},
        {Qt::Key_Up, {}, At(11, 2)},       {Qt::Key_Home, {}, At(11, 2)},
        {Qt::Key_Down, {}, At(11, 3)},
    };
    for (const Step& s : steps) {
        Key(s.Key, s.Modifiers);
        EXPECT_EQ(Current(), s.Lands) << "key " << s.Key;
    }
}

TEST_F(AdjustTest, ARangeEndingOnAnAdjustableCellStaysAsMade) {
    Drag(8, 3, 11, 5);
    EXPECT_EQ(Current(), At(11, 5));
    EXPECT_EQ(grid.Selection(), (std::vector<GridRange>{{8, 3, 11, 5}}));

    // Shift and the arrows make a range too.
    grid.Table()->setFocus();
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Current(), At(11, 4));
    EXPECT_EQ(grid.Selection(), (std::vector<GridRange>{{8, 3, 11, 4}}))
        << "Shift extends from where the drag began";

    // Ending past age 70 or right of the IRA column collapses it.
    Drag(8, 3, 11, 9);
    EXPECT_EQ(Current(), At(11, 7));
    EXPECT_EQ(grid.Selection(), std::vector<GridRange>{At(11, 7)});
    Drag(11, 3, 14, 5);
    EXPECT_EQ(Current(), At(11, 5));
    EXPECT_EQ(grid.Selection(), std::vector<GridRange>{At(11, 5)});

    // The buttons act on the current cell only.
    Drag(11, 2, 11, 4);
    Press("btn1000Up");
    EXPECT_EQ(plan.PlannedIRAWithdraw[67], 1000);
    EXPECT_EQ(plan.PlannedIRAWithdraw[65], 0);
    EXPECT_EQ(plan.PlannedIRAWithdraw[66], 0);

    // A new activation puts the cell back on age 70, whatever was selected.
    Drag(8, 2, 11, 4);
    Reactivate();
    EXPECT_EQ(Current(), At(11, 7));
}

TEST_F(AdjustTest, UpStartsFromTheShownWithdrawalAndDownLowersOnlyThePlan) {
    struct Case {
        const char* What;
        Inputs In;
        int Age;
        float PlannedBefore;
        const char* Button;
        float PlannedAfter;
        const char* Shown; // the IRA withdrawal the year then shows
    };
    Inputs tinyIRA;
    tinyIRA.IRA = 4762; // 5000 after the first year's interest
    const Case cases[] = {
        {"nothing planned, 0 shown", {}, 65, 0, "btn1000Up", 1000, "1000"},
        {"planned 7250", {}, 66, 7250, "btn1000Up", 8250, "8250"},
        {"shown by the projection alone", {}, 70, 0, "btn1000Up", 18661, "18661"},
        {"planned 8000, the IRA gives 5000", tinyIRA, 65, 8000, "btn1000Up", 6000, "5000"},
        {"$100 on nothing planned", {}, 68, 0, "btnUp100", 100, "100"},
        {"down on nothing planned", {}, 66, 0, "btnDown100", 0, "0"},
        {"down past 0", {}, 66, 600, "btn1000Down", 0, "0"},
        {"down from 1000", {}, 66, 1000, "btnDown100", 900, "900"},
        {"down on a projection's own withdrawal", {}, 70, 0, "btn1000Down", 0, "17661"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        other.Show();
        SetUpPlan(plan, c.In);
        plan.PlannedIRAWithdraw = {};
        plan.PlannedIRAWithdraw[c.Age] = c.PlannedBefore;
        screen.Show();
        ClickCell(3, RowOfAge(c.Age));
        const std::string totalBefore = Text("editTotalFedTax");
        Press(c.Button);
        EXPECT_EQ(plan.PlannedIRAWithdraw[c.Age], c.PlannedAfter);
        EXPECT_EQ(Cell(IRAColumn, RowOfAge(c.Age)), c.Shown);
        EXPECT_EQ(Current(), At(11, RowOfAge(c.Age))) << "the cell stays on the year";
        if (c.PlannedBefore == c.PlannedAfter) {
            EXPECT_EQ(Arrow(), "=") << "the same table again";
            EXPECT_EQ(Text("editTotalFedTax"), totalBefore);
        }
        Plan fresh;
        SetUpPlan(fresh, c.In);
        ExpectFirstAge(fresh);
        fresh.PlannedIRAWithdraw[c.Age] = c.PlannedAfter;
        ExpectShows(RunExpected(fresh));
    }
}

TEST_F(AdjustTest, PlansSurviveANewRetirementAge) {
    ClickCell(IRAColumn, RowOfAge(66));
    Press("btn1000Up");
    Press("btn1000Up");
    Press("btnUp100");
    ASSERT_EQ(plan.PlannedIRAWithdraw[66], 2100);

    // A later retirement: 66 is no longer in the table, but its plan is kept.
    other.Show();
    plan.RetAge = 67;
    screen.Show();
    EXPECT_EQ(Cell(0, 2), "67");
    EXPECT_EQ(plan.PlannedIRAWithdraw[66], 2100);
    Plan without;
    SetUpPlan(without, {});
    without.RetAge = 67;
    ExpectFirstAge(without);
    ExpectShows(RunExpected(without));

    // Back to 65: the plan of 66 applies again.
    other.Show();
    plan.RetAge = 65;
    screen.Show();
    EXPECT_EQ(Cell(IRAColumn, RowOfAge(66)), "2100");
    Plan with;
    SetUpPlan(with, {});
    ExpectFirstAge(with);
    with.PlannedIRAWithdraw[66] = 2100;
    ExpectShows(RunExpected(with));
}

TEST_F(AdjustTest, TheBudgetBoxTakesWholeNumbersBelow30000) {
    struct Case {
        float BudgetBefore;
        std::optional<std::string> Answer; // nullopt: Cancel
        float BudgetAfter;
        bool Recomputed;
        const char* Told = nullptr; // the message after the box, when it could not read it
    };
    const Case cases[] = {
        {5000, "2500", 2500, true},
        {5000, "29999", 29999, true},
        {5000, "30000", 5000, true},
        {5000, "70000", 5000, true},
        {5000, "abc", 5000, false,
         "\u201C"
         "abc\u201D is not a whole number of dollars. The monthly budget stays 5000."},
        {5000, "", 5000, false,
         "\u201C\u201D is not a whole number of dollars. The monthly budget stays 5000."},
        {5000, "-1", 5000, false},
        {5000, "-200", -200, true},
        {5000, "  3000", 3000, true},
        {5000, "3000x", 5000, false,
         "\u201C"
         "3000x\u201D is not a whole number of dollars. The monthly budget stays 5000."},
        {5000, "99999999999", 5000, false,
         "\u201C"
         "99999999999\u201D is not a whole number of dollars. The monthly budget stays "
         "5000."},
        {5000, std::nullopt, 5000, true}, // Cancel gives the budget back
        {50000, std::nullopt, 50000, true},
        // Amounts as people write them.
        {7500, "$8,000", 8000, true},
        {7500, "8,000", 8000, true},
        {7500, " 8000 ", 8000, true},
        {7500, "8k", 7500, false,
         "\u201C"
         "8k\u201D is not a whole number of dollars. The monthly budget stays 7500."},
        {-200, "-$300", -300, true},
        {-200, "zero", -200, false,
         "\u201Czero\u201D is not a whole number of dollars. The monthly budget stays -200."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Answer.value_or("<Cancel>"));
        other.Show();
        Inputs in;
        in.MonthlyBudget = c.BudgetBefore;
        SetUpPlan(plan, in);
        plan.TotalFedTax = 0; // so the arrow tells whether the box recomputed
        screen.Show();
        ASSERT_EQ(Arrow(), "");
        dialogs.ClearShown();

        AnswerBudget(c.Answer);
        ASSERT_EQ(dialogs.Shown().size(), c.Told ? 2u : 1u);
        if (c.Told) {
            EXPECT_EQ(dialogs.Shown()[1].Kind, DialogKind::Message);
            EXPECT_EQ(dialogs.Shown()[1].Text, c.Told);
        }
        const ShownDialog& box = dialogs.Shown()[0];
        EXPECT_EQ(box.Kind, DialogKind::Input);
        EXPECT_EQ(box.Caption, "Monthly Budget ");
        EXPECT_EQ(box.Text, "Enter your total monthly budget need. ");
        EXPECT_EQ(box.DefaultText, FormatAmount(c.BudgetBefore));

        EXPECT_EQ(plan.MonthlyBudget, c.BudgetAfter);
        // A recompute compares the new total with the old one; without one the arrow stays.
        EXPECT_EQ(Arrow() != "", c.Recomputed) << Arrow();
        if (c.BudgetAfter == c.BudgetBefore) {
            EXPECT_EQ(Arrow(), c.Recomputed ? "=" : "");
            continue;
        }
        Inputs after = in;
        after.MonthlyBudget = c.BudgetAfter;
        Plan fresh;
        SetUpPlan(fresh, after);
        ExpectFirstAge(fresh);
        ExpectShows(RunExpected(fresh));
    }
}

} // namespace
} // namespace display_test
