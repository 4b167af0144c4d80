// The Plan menu of the Results Table: Find Minimum puts the plan it finds into the table and
// tells the totals, Clear Early Withdrawals takes back every early plan, About Find Minimum shows
// its topic; without a year before 71 in the table the first two change nothing.

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include <sstream>

#include "display_support.h"
#include "help/topics.h"

namespace display_test {
namespace {

// Drives the Plan menu through its real actions and checks four things after a command: the stored
// plan, the table, the total with its arrow, and the dialogs recorded. Expected totals and tables
// come from a separate Plan run on the same inputs, never from the plan on the screen alone. Tests
// of commands that must change nothing first save or overwrite values that a rerun would replace.
// The record of dialogs is cleared just before a command whose messages are counted, so what
// earlier steps showed does not count.
class PlanMenuTest : public ScreenTest {
protected:
    // Chooses the command as a person would, by its item in the Plan drop-down.
    void Choose(const char* item) {
        QAction* action = screen.MainMenu1.Find(item);
        // A fatal assertion leaves only this helper, not the test that called it; it is there to
        // keep the null action from being triggered.
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // The total of a fresh run of the inputs with the given plan, as whole dollars.
    static std::string WholeTotal(const Inputs& in, const AgeSchedule<float>& planned) {
        Plan fresh;
        SetUpPlan(fresh, in);
        ExpectFirstAge(fresh);
        // Assigned after the setup, so nothing in the setup can overwrite the schedule being
        // measured.
        fresh.PlannedIRAWithdraw = planned;
        // Expected rather than asserted, because a fatal assertion needs a function that returns
        // void and this one returns the total.
        EXPECT_EQ(RunProjection(fresh), RunEnd::Completed);
        return IntToStr(RoundNearest(fresh.TotalFedTax));
    }
};

TEST_F(PlanMenuTest, ThePlanDropDownSitsBeforeCloseHelpWithItsCommands) {
    Open();
    const QList<QAction*> bar = screen.MainMenu1.Bar()->actions();
    // Guards the index size - 2 used below.
    ASSERT_GE(bar.size(), 2);
    EXPECT_EQ(bar[bar.size() - 2]->objectName().toStdString(), "mnuPlan");
    EXPECT_EQ(bar[bar.size() - 2]->text().toStdString(), "&Plan");
    EXPECT_EQ(bar.back()->objectName().toStdString(), "mnuCloseHelp");

    ASSERT_NE(bar[bar.size() - 2]->menu(), nullptr);
    std::vector<std::pair<std::string, std::string>> items;
    for (QAction* a : bar[bar.size() - 2]->menu()->actions()) {
        // A separator is entered under a fixed word, so its place among the commands is compared
        // as well.
        items.emplace_back(a->isSeparator() ? "separator" : a->objectName().toStdString(),
                           a->text().toStdString());
    }
    // The shortcut letters must stay distinct within the menu: F, C, B, U, R, H, T and A. Chart
    // uses its H because Clear already has the C.
    EXPECT_EQ(items, (std::vector<std::pair<std::string, std::string>>{
                         {"mnuFindMinimum", "&Find Minimum"},
                         {"mnuClearEarly", "&Clear Early Withdrawals"},
                         {"mnuChangeBudget", "Change Monthly &Budget..."},
                         {"separator", ""},
                         {"mnuUndo", "&Undo"},
                         {"mnuRedo", "&Redo"},
                         {"separator", ""},
                         {"mnuShowChart", "Show C&hart"},
                         {"mnuCopyTable", "Copy &Table"},
                         {"separator", ""},
                         {"mnuAboutFindMinimum", "&About Find Minimum"},
                     }));
}

TEST_F(PlanMenuTest, FindMinimumShowsTheLowerPlanThenTellsTheThreeTotals) {
    const Inputs in; // the default couple, adjustable from 65 to 70
    Open(in);
    // Plans the table does not use: before the first age and after 70.
    plan.PlannedIRAWithdraw[62] = 3000;
    plan.PlannedIRAWithdraw[75] = 4000;
    // A person's own start, so the total before differs from the one without early plans.
    ClickCell(IRAColumn, RowOfAge(66));
    // Age 66 starts with nothing planned, so the presses take it through 1000 and 2000 to 3000.
    for (int i = 0; i < 3; ++i) {
        Press("btn1000Up");
    }
    ASSERT_EQ(plan.PlannedIRAWithdraw[66], 3000);
    const std::string before = Text("editTotalFedTax");
    AgeSchedule<float> cleared = plan.PlannedIRAWithdraw;
    // Only the adjustable ages are zeroed. The copy keeps 3000 at 62 and 4000 at 75, so the
    // baseline differs from the current plan in nothing but the early withdrawals.
    for (int age = 65; age <= 70; ++age) {
        cleared[age] = 0;
    }
    const std::string zero = WholeTotal(in, cleared);
    // If both totals were equal, the two savings in the message would be equal too, and swapping
    // them would go unnoticed.
    ASSERT_NE(before, zero);

    std::string shownWhileTold;
    bool busyWhileTold = true;
    // Runs while the message is up, the one moment that shows whether the table was filled and the
    // cursor restored beforehand. The starting values, an empty string and true, make the checks
    // fail if it never runs.
    dialogs.WhileShown = [&](const ShownDialog&) {
        shownWhileTold = Text("editTotalFedTax");
        busyWhileTold = QGuiApplication::overrideCursor() != nullptr;
    };
    dialogs.ClearShown();
    Choose("mnuFindMinimum");

    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const ShownDialog& told = dialogs.Shown()[0];
    EXPECT_EQ(told.Kind, DialogKind::Message);
    EXPECT_EQ(told.Caption, app.Title());
    // Kept as a copy, because the second search is compared with it after the box has been written
    // again.
    const std::string found = Text("editTotalFedTax");
    // In words, dollars with separators: the total found and what it saves against the plan
    // without early withdrawals and against the plan before, all present worth.
    const auto dollars = [](const std::string& whole) { return FormatDollars(std::stod(whole)); };
    // Savings are differences of the rounded totals, not rounded differences. With 10000.6 and
    // 9000.4 the totals read 10001 and 9000, so the saving is 1001, although the exact difference
    // would round to 1000. This way the message agrees with the figures on the screen.
    EXPECT_EQ(told.Text, "Find Minimum: " + dollars(found) + ", which saves " +
                             FormatDollars(std::stod(zero) - std::stod(found)) +
                             " against no early IRA withdrawals and " +
                             FormatDollars(std::stod(before) - std::stod(found)) +
                             " against the plan before. Amounts are present worth at the growth "
                             "rate of 5 %.");
    EXPECT_EQ(screen.lblSaving.Caption(),
              "Saves " + FormatDollars(std::stod(zero) - std::stod(found)) +
                  " against no early withdrawals (present worth at 5 %)");
    EXPECT_LT(std::stoi(found), std::stoi(before));
    EXPECT_EQ(Arrow(), "\\/") << "down from the total before";
    EXPECT_EQ(shownWhileTold, found) << "the table shows the plan before the message";
    EXPECT_FALSE(busyWhileTold) << "the busy cursor is gone once the search ends";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    EXPECT_EQ(plan.PlannedIRAWithdraw[62], 3000);
    EXPECT_EQ(plan.PlannedIRAWithdraw[75], 4000);
    Plan fresh;
    SetUpPlan(fresh, in);
    ExpectFirstAge(fresh);
    // Running the schedule found on a separate plan shows that the table belongs to that schedule
    // and is not left from a trial during the search.
    fresh.PlannedIRAWithdraw = plan.PlannedIRAWithdraw;
    ExpectShows(RunExpected(fresh));

    // From the plan found nothing lower is found: the same total, an even arrow.
    dialogs.ClearShown();
    // The plan before is now the plan found, so that saving drops to $0, while the saving against
    // no early withdrawals stays the same.
    Choose("mnuFindMinimum");
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Text,
              "Find Minimum: " + dollars(found) + ", which saves " +
                  FormatDollars(std::stod(zero) - std::stod(found)) +
                  " against no early IRA withdrawals and $0 against the plan before. Amounts are "
                  "present worth at the growth rate of 5 %.");
    EXPECT_EQ(Text("editTotalFedTax"), found);
    EXPECT_EQ(Arrow(), "=");
    // The fresh plan took its copy before the second search, so equality means that this search
    // altered no year.
    EXPECT_EQ(plan.PlannedIRAWithdraw, fresh.PlannedIRAWithdraw);
}

TEST_F(PlanMenuTest, ClearEarlyWithdrawalsBringsBackTheUnadjustedTable) {
    const Inputs in;
    Open(in);
    Plan unadjusted;
    SetUpPlan(unadjusted, in);
    ExpectFirstAge(unadjusted);
    // Computed from inputs alone, before any button is pressed, so it cannot pick up the changes
    // made below.
    const ExpectedTable want = RunExpected(unadjusted);

    plan.PlannedIRAWithdraw[62] = 3000;
    // Takes the first, a middle and the last adjustable year. At 65 the two presses plan 1000 and
    // then 1100.
    for (const int age : {65, 68, 70}) {
        ClickCell(IRAColumn, RowOfAge(age));
        Press("btn1000Up");
        Press("btnUp100");
    }
    // Makes sure the presses changed the total; otherwise a command that did nothing could pass.
    ASSERT_NE(Text("editTotalFedTax"), *want.Total);
    dialogs.ClearShown();
    Choose("mnuClearEarly");

    EXPECT_TRUE(dialogs.Shown().empty()) << "clearing says nothing";
    ExpectShows(want);
    // Covers the years that were not raised as well, since clearing must not put anything into
    // them.
    for (int age = 65; age <= 70; ++age) {
        EXPECT_EQ(plan.PlannedIRAWithdraw[age], 0) << age;
    }
    EXPECT_EQ(plan.PlannedIRAWithdraw[62], 3000) << "a year outside the table keeps its plan";
}

TEST_F(PlanMenuTest, WithoutAYearBefore71BothCommandsSaySoAndChangeNothing) {
    struct Case {
        const char* What;
        int RetAge;
        const char* Command;
        const char* Message;
    };
    // The couple is 65: the retirement age sets the start.
    const char* const At71 = "No year before age 71 is in this table: it starts at the retirement "
                             "age, 71. Enter an earlier retirement age on the Data Input screen.";
    const char* const At75 = "No year before age 71 is in this table: it starts at the retirement "
                             "age, 75. Enter an earlier retirement age on the Data Input screen.";
    // Age 70 is the last adjustable year, so 71 is the first starting age that leaves none, and 75
    // lies well past that limit. Both commands must give the same message for the same age.
    const Case cases[] = {
        {"first age 71, Find Minimum", 71, "mnuFindMinimum", At71},
        {"first age 71, Clear", 71, "mnuClearEarly", At71},
        {"first age 75, Find Minimum", 75, "mnuFindMinimum", At75},
        {"first age 75, Clear", 75, "mnuClearEarly", At75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Leaving for the other screen makes the Show() below a new activation, which picks up the
        // inputs of this case.
        other.Show();
        Inputs in;
        in.RetAge = c.RetAge;
        SetUpPlan(plan, in);
        plan.PlannedIRAWithdraw[68] = 5000; // stored, without effect from this first age
        screen.Show();
        ASSERT_EQ(plan.FirstAge, c.RetAge);
        // Marks that any rerun would overwrite.
        plan.PrevTotalFedTax = -7;
        const float total = plan.TotalFedTax;
        // Replaced by text that no run would write, so finding it unchanged shows the box was not
        // refilled, even with an equal total.
        screen.editTotalFedTax.SetText("not rerun");
        const AgeSchedule<float> planned = plan.PlannedIRAWithdraw;
        dialogs.ClearShown();

        Choose(c.Command);

        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].Kind, DialogKind::Message);
        EXPECT_EQ(dialogs.Shown()[0].Text, c.Message);
        EXPECT_EQ(plan.PlannedIRAWithdraw, planned);
        EXPECT_EQ(plan.PrevTotalFedTax, -7);
        EXPECT_EQ(plan.TotalFedTax, total);
        EXPECT_EQ(Text("editTotalFedTax"), "not rerun");
    }
}

TEST_F(PlanMenuTest, FindMinimumOnAPlanThatStopsAtTheLimitChangesNothing) {
    Inputs in;
    in.Growth = 0.5; // the Non-IRA savings pass the limit long before 110
    Open(in);
    // Stored directly rather than with a button, so the table is not run again before the command.
    plan.PlannedIRAWithdraw[68] = 2000;
    const AgeSchedule<float> planned = plan.PlannedIRAWithdraw;
    const float total = plan.TotalFedTax;
    const float previous = plan.PrevTotalFedTax;
    dialogs.ClearShown();

    Choose("mnuFindMinimum");

    ASSERT_EQ(dialogs.Shown().size(), 1u) << "no limit message: nothing is rerun";
    EXPECT_EQ(dialogs.Shown()[0].Text,
              "Find Minimum changed nothing: the plan's run stops at the program limits.");
    EXPECT_EQ(plan.PlannedIRAWithdraw, planned);
    EXPECT_EQ(plan.TotalFedTax, total);
    EXPECT_EQ(plan.PrevTotalFedTax, previous);
    // The box still holds its initial text, since the run made on opening stopped at the limit
    // without writing a total.
    EXPECT_EQ(Text("editTotalFedTax"), "editTotalFedTax") << "no run has closed yet";
    // The busy cursor must also be gone when the search gives up.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PlanMenuTest, AboutFindMinimumShowsItsTopicUntilClosed) {
    Open();
    // Fixes where the focus starts, so that the last check proves it was returned there.
    ASSERT_TRUE(screen.btn1000Up.HasFocus());
    const std::string total = Text("editTotalFedTax");

    Choose("mnuAboutFindMinimum");

    const HelpTopic& topic = FindTopic("ABOUT FIND MINIMUM");
    std::vector<std::string> want{std::string(topic.Heading)};
    want.insert(want.end(), topic.Lines.begin(), topic.Lines.end());
    EXPECT_TRUE(screen.memoDisplay.IsVisible());
    EXPECT_EQ(screen.memoDisplay.Lines(), want);
    EXPECT_TRUE(screen.memoDisplay.HasFocus()) << "the keys go to the topic, not under it";
    EXPECT_TRUE(dialogs.Shown().empty());
    // The topic only covers the table; showing it must not change the total.
    EXPECT_EQ(Text("editTotalFedTax"), total);

    Choose("mnuCloseHelp");
    EXPECT_FALSE(screen.memoDisplay.IsVisible());
    EXPECT_TRUE(screen.btn1000Up.HasFocus());
}

} // namespace
} // namespace display_test
