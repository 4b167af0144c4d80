// What the grid and the boxes below it show after a run: the worked example, the deduction box,
// the arrow, a stop at the balance limit, and first ages from 60 to far past 110.

#include "display_support.h"

namespace display_test {
namespace {

TEST_F(ScreenTest, TheWorkedExampleShowsInTheGrid) {
    Open();
    struct Expect {
        int Age, Col;
        const char* Text;
    };
    const Expect cells[] = {
        {65, 0, "65"},      {65, 1, "0"},       {65, 3, "18000"},   {65, 6, "10000"},
        {65, 7, "42000"},   {65, 8, "168000"},  {65, 10, "25000"},  {65, 11, "0"},
        {65, 12, "525000"}, {67, 10, "27563"},  {67, 12, "578813"}, {70, 7, "24339"},
        {70, 11, "17661"},  {70, 12, "652388"}, {71, 8, "0"},       {71, 11, "42000"},
        {81, 7, "-834"},    {94, 11, "8077"},   {94, 12, "0"},      {95, 11, "0"},
        {110, 0, "110"},    {110, 11, "0"},
    };
    EXPECT_EQ(RowOfAge(65), 2);
    EXPECT_EQ(RowOfAge(70), 7);
    for (const Expect& c : cells) {
        EXPECT_EQ(Cell(c.Col, RowOfAge(c.Age)), c.Text) << "age " << c.Age << " column " << c.Col;
    }
    EXPECT_EQ(grid.RowCount(), 2 + 46) << "a row for every year up to 110";
    EXPECT_EQ(Current(), (GridRange{IRAColumn, 7, IRAColumn, 7})) << "IRA Withdraw of age 70";
    EXPECT_EQ(Text("editMonthlyBudget"), "5000");
    EXPECT_EQ(Arrow(), "") << "no previous total at the first run";

    Plan fresh;
    SetUpPlan(fresh, {});
    ExpectFirstAge(fresh);
    ExpectShows(RunExpected(fresh));
}

TEST_F(ScreenTest, APressRewritesTheCellsInPlace) {
    Open();
    QTableWidget* table = grid.Table();
    const auto items = [&] {
        std::vector<QTableWidgetItem*> all;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int col = 0; col < Columns; ++col) {
                all.push_back(table->item(row, col));
            }
        }
        return all;
    };
    const std::vector<QTableWidgetItem*> before = items();
    Press("btn1000Up");
    ASSERT_EQ(Cell(IRAColumn, RowOfAge(70)), "18661");
    EXPECT_EQ(items(), before) << "every press writes into the cells the grid already has";
}

TEST_F(ScreenTest, ThePensionShowsInEveryRow) {
    Inputs in;
    in.Pension = 1500;
    Open(in);
    for (int row = 2; row < grid.RowCount(); ++row) {
        ASSERT_EQ(Cell(1, row), "1500") << row;
    }
}

TEST_F(ScreenTest, TheDeductionBoxShowsTheDeductionOfAge110WithTheExemptions) {
    const std::pair<const char*, const char*> cases[] = {{"Single", "7950"}, {"MFJ", "14100"}};
    for (const auto& [status, shown] : cases) {
        Inputs in;
        in.Status = status;
        Open(in);
        EXPECT_EQ(Text("editDeductExempt"), shown) << status;
        other.Show();
    }
}

TEST_F(ScreenTest, TheArrowTellsHowTheTotalWent) {
    Open();
    const auto total = [&] { return std::stod(Text("editTotalFedTax")); };
    EXPECT_EQ(Arrow(), "");

    // Down on a year with nothing planned recomputes the same table.
    double before = total();
    Press("btnDown100");
    EXPECT_EQ(Arrow(), "=");
    EXPECT_EQ(total(), before);

    // Large early withdrawals at 65 first lower the total, then raise it: the arrow follows the
    // shown totals both ways.
    ClickCell(IRAColumn, RowOfAge(65));
    bool sawUp = false, sawDown = false;
    for (int press = 0; press < 60; ++press) {
        before = total();
        Press("btn1000Up");
        const double after = total();
        ASSERT_NE(after, before) << "press " << press;
        EXPECT_EQ(Arrow(), after > before ? "/\\" : "\\/") << "press " << press;
        (after > before ? sawUp : sawDown) = true;
    }
    EXPECT_TRUE(sawUp);
    EXPECT_TRUE(sawDown);
}

TEST_F(ScreenTest, AStopAtTheBalanceLimitLeavesTheBoxesAsTheyWere) {
    // Half again every year: the Non-IRA savings pass the limit long before 110.
    Inputs in;
    in.Growth = 0.5;
    Open(in);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Kind, DialogKind::Message);
    EXPECT_EQ(dialogs.Shown()[0].Caption, app.Title());
    EXPECT_EQ(dialogs.Shown()[0].Text, LimitMessage);
    EXPECT_EQ(Text("editTotalFedTax"), "editTotalFedTax") << "no run has closed yet";
    EXPECT_EQ(Text("editMonthlyBudget"), "editMonthlyBudget");
    EXPECT_EQ(Text("editDeductExempt"), "editDeductExempt");
    EXPECT_EQ(Arrow(), "/\\");

    Plan fresh;
    SetUpPlan(fresh, in);
    ExpectFirstAge(fresh);
    const ExpectedTable stopped = RunExpected(fresh);
    ASSERT_EQ(stopped.End, RunEnd::StoppedAtLimit);
    ASSERT_FALSE(stopped.Rows.empty());
    const int stopRow = 2 + static_cast<int>(stopped.Rows.size());
    EXPECT_EQ(Cell(IRAColumn, stopRow - 1), stopped.Rows.back()[IRAColumn]);
    EXPECT_EQ(Cell(0, stopRow), "") << "the stopping year gets no row";

    // After a completed run, a stop keeps the closing display of that run.
    plan.GrowthRate = Real48(0.05);
    Reactivate();
    const std::string total = Text("editTotalFedTax");
    const std::string arrow = Arrow();
    dialogs.ClearShown();
    plan.GrowthRate = Real48(0.5);
    Press("btn1000Up");
    ASSERT_EQ(dialogs.Shown().size(), 1u) << "the message comes once";
    EXPECT_EQ(dialogs.Shown()[0].Text, LimitMessage);
    EXPECT_EQ(Text("editTotalFedTax"), total);
    EXPECT_EQ(Text("editMonthlyBudget"), "5000");
    EXPECT_EQ(Arrow(), arrow);
    EXPECT_EQ(plan.PlannedIRAWithdraw[70], 18661) << "the press before the run stays";
}

TEST_F(ScreenTest, ActivationCorrectsTheAgesItStartsFrom) {
    Inputs in;
    in.BirthYr = 1920;
    in.BirthYrSp = 1910;
    in.RetAge = 60;
    Open(in);
    EXPECT_EQ(plan.BirthYr, 1925);
    EXPECT_EQ(plan.BirthYrSp, 1915);
    EXPECT_EQ(plan.Age, 75);
    EXPECT_EQ(plan.AgeSp, 85);
    EXPECT_EQ(plan.RetAge, 75) << "not below the current age";
    EXPECT_EQ(plan.FirstAge, 75);
    EXPECT_EQ(Cell(0, 2), "75") << "the first row shows the current age";
}

// First ages where the row of age 70 is a data row, a header row or no row at all, and where
// no year or a single one is projected: the screen is set up and shows the run, the current
// cell stays on a data row of column 11, and the buttons change nothing when no year is
// adjustable.
TEST_F(ScreenTest, EveryFirstAgeIsShownWithoutAnAdjustableYearPastSeventy) {
    struct Case {
        int CurrentYear, BirthYr, RetAge;
        int FirstAge, CurrentRow, Rows;
    };
    const Case cases[] = {
        {2000, 1935, 60, 65, 7, 48},
        {1995, 1935, 0, 60, 12, 53},
        {2000, 1935, 70, 70, 2, 43},
        {2000, 1935, 71, 71, 2, 42},
        {2000, 1935, 72, 72, 2, 41},
        {2000, 1935, 80, 80, 2, 33},
        {2000, 1935, 110, 110, 2, 3},
        {2000, 1935, 111, 111, 2, 3},
        {2000, 1935, 300, 300, 2, 3},
        // A 1925 birth year seen from a later year.
        {2036, 1900, 0, 111, 2, 3},
        {2102, 1925, 65, 177, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "year " << c.CurrentYear << " retirement " << c.RetAge);
        other.Show();
        Inputs in;
        in.CurrentYear = c.CurrentYear;
        in.BirthYr = c.BirthYr;
        in.RetAge = c.RetAge;
        SetUpPlan(plan, in);
        dialogs.ClearShown();
        screen.Show();
        EXPECT_TRUE(dialogs.Shown().empty());
        EXPECT_EQ(plan.FirstAge, c.FirstAge);
        EXPECT_EQ(grid.RowCount(), c.Rows);
        EXPECT_EQ(Current(), (GridRange{IRAColumn, c.CurrentRow, IRAColumn, c.CurrentRow}));

        Plan fresh;
        SetUpPlan(fresh, in);
        ExpectFirstAge(fresh);
        ExpectShows(RunExpected(fresh));

        if (c.FirstAge > 70) {
            const std::string arrow = Arrow();
            const float prev = plan.PrevTotalFedTax;
            ClickCell(3, grid.RowCount() - 1);
            Key(Qt::Key_Down);
            for (const char* button : {"btn1000Up", "btnUp100", "btn1000Down", "btnDown100"}) {
                Press(button);
            }
            EXPECT_EQ(Current(), (GridRange{IRAColumn, 2, IRAColumn, 2}));
            EXPECT_EQ(plan.PrevTotalFedTax, prev) << "nothing was recomputed";
            EXPECT_EQ(Arrow(), arrow);
            for (int age = 60; age <= 110; ++age) {
                ASSERT_EQ(plan.PlannedIRAWithdraw[age], 0) << age;
            }
            // The first press said why, in the ages of the plan; the other three stayed silent.
            ASSERT_EQ(dialogs.Shown().size(), 1u);
            EXPECT_EQ(dialogs.Shown()[0].Kind, DialogKind::Message);
            EXPECT_TRUE(
                dialogs.Shown()[0].Text.starts_with("No year before age 71 is in this table"))
                << dialogs.Shown()[0].Text;
            EXPECT_NE(dialogs.Shown()[0].Text.find(std::to_string(c.FirstAge)), std::string::npos)
                << dialogs.Shown()[0].Text;
            dialogs.ClearShown();
        }
        EXPECT_TRUE(dialogs.Shown().empty()) << "no error reached the person";
    }
}

} // namespace
} // namespace display_test
