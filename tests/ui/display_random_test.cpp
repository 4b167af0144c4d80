// Ten thousand random actions of a person on the Results Table screen. After each one the current
// cell must be the IRA withdrawal of an adjustable year, and the grid and the boxes must equal
// what a fresh run writes for a second plan that follows the same rules on its own.

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>

#include "display_support.h"

namespace display_test {
namespace {

// Each action method draws its choice from one seeded generator, carries it out on the real
// widgets, applies the same rule to a separate plan, model, and returns a description for failure
// messages. Where the screen is expected to run the projection again, Recompute runs it on model
// and stores the result in want. The test loop picks actions by weight and compares screen and
// plan with want and model after each one. Clicks, drags and keys leave model alone, so they must
// change nothing that is shown.
unsigned Seed() {
    if (const char* text = std::getenv("PELLADON_RANDOM_SEED")) {
        return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    }
    return 20240611u;
}

class RandomUse : public ScreenTest {
protected:
    // One generator feeds every choice, so adding or reordering a draw changes all later events of
    // a seed. The standard leaves the distributions' algorithms open, so another standard library
    // may turn the same seed into other events.
    std::mt19937 rng{Seed()};
    Plan model;
    ExpectedTable want;
    // Kept apart from want, because a run that stops early yields no arrow and the caption of the
    // last completed run stays.
    std::string arrow;

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }

    // Age 70 sits in row 70 - FirstAge + 2: row 7 for a first age of 65. Past 70 the current cell
    // rests on row 2.
    int LastAdjustableRow() const { return model.FirstAge <= 70 ? 72 - model.FirstAge : 2; }

    void Recompute() {
        // The run also moves model's previous total on, so call this exactly once per expected
        // run; a second call would compare the total with itself and expect "=".
        want = RunExpected(model);
        if (want.Arrow) {
            arrow = *want.Arrow;
        }
    }

    // The age the buttons act on, read off the highlighted row; -1 when none is adjustable.
    int AdjustableAge() const {
        const int age = model.FirstAge + grid.Row() - 2;
        return model.FirstAge <= 70 && age <= 70 ? age : -1;
    }

    std::string ClickSomewhere() {
        const int col = Uniform(0, Columns - 1);
        const int row = Uniform(2, grid.RowCount() - 1);
        ClickCell(col, row);
        return "click " + std::to_string(col) + "," + std::to_string(row);
    }

    std::string DragSomewhere() {
        const int toCol = Uniform(0, Columns - 1);
        const int toRow = Uniform(2, grid.RowCount() - 1);
        const int fromCol = Uniform(0, Columns - 1);
        const int fromRow = std::clamp(toRow + Uniform(-5, 5), 2, grid.RowCount() - 1);
        // PointAt scrolls the table, so the start cell's rectangle may be read only afterwards.
        const QPoint to = PointAt(toCol, toRow);
        const QRect from = grid.CellRect(fromCol, fromRow) & Viewport()->rect();
        // The start cell can still be scrolled out of view; a plain click on the target replaces
        // the drag then.
        if (from.isEmpty()) {
            ClickCell(toCol, toRow);
        } else {
            QTest::mousePress(Viewport(), Qt::LeftButton, {}, from.center());
            QTest::mouseMove(Viewport(), (from.center() + to) / 2);
            QTest::mouseMove(Viewport(), to);
            QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, to);
        }
        std::ostringstream what;
        what << "drag " << fromCol << "," << fromRow << " to " << toCol << "," << toRow;
        return what.str();
    }

    std::string PressKey() {
        static constexpr Qt::Key keys[] = {Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left,
                                           Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                                           Qt::Key_Home,  Qt::Key_End};
        const Qt::Key key = keys[Uniform(0, std::size(keys) - 1)];
        Qt::KeyboardModifiers modifiers;
        if (Chance(0.3)) {
            modifiers |= Qt::ShiftModifier;
        }
        if (Chance(0.1)) {
            modifiers |= Qt::ControlModifier;
        }
        Key(key, modifiers);
        return "key " + std::to_string(key) + " modifiers " + std::to_string(modifiers.toInt());
    }

    std::string PressButton() {
        struct Button {
            const char* Name;
            bool Up;
            float Step;
        };
        static constexpr Button buttons[] = {{"btn1000Up", true, 1000},
                                             {"btn1000Down", false, 1000},
                                             {"btnUp100", true, 100},
                                             {"btnDown100", false, 100}};
        const Button& b = buttons[Uniform(0, 3)];
        // Read before the press, so the model changes the year that was highlighted when the
        // button went down.
        const int age = AdjustableAge();
        Press(b.Name);
        if (age >= 0) {
            float& planned = model.PlannedIRAWithdraw[age];
            if (b.Up) {
                // Up starts from what the last run withdrew, not from the plan: with 17661
                // withdrawn at 70 and nothing planned, 1000 up plans 18661.
                if (model.IRAWithdraw[age] > 0) {
                    planned = model.IRAWithdraw[age];
                }
                planned += b.Step;
            } else {
                // Down starts from the planned amount and stops at zero: 100 less 1000 gives 0.
                planned = std::max(0.0f, planned - b.Step);
            }
            // Needed even when the amount did not change, since the screen runs again and its
            // arrow becomes "=".
            Recompute();
        }
        return std::string(b.Name) + " at age " + std::to_string(age);
    }

    std::string AnswerBudgetBox() {
        static const char* const answers[] = {"2500", "29999", "30000", "70000", "abc",
                                              "",     "-1",    "-200",  "5000",  " 4000"};
        std::optional<std::string> answer;
        // Both bounds are inclusive: with ten texts, 0 to 9 pick one, 10 a random number and 11
        // Cancel.
        const int pick = Uniform(0, std::size(answers) + 1);
        if (pick < static_cast<int>(std::size(answers))) {
            answer = answers[pick];
        } else if (pick == static_cast<int>(std::size(answers))) {
            answer = std::to_string(Uniform(-1000, 40000));
        } // else Cancel
        AnswerBudget(answer);
        // Cancel counts as the budget already shown, so it still leads to a run. Typing -1 equals
        // the fallback value and is treated like "abc".
        const int budget = StrToIntDef(answer.value_or(FormatAmount(model.MonthlyBudget)), -1);
        if (budget != -1) {
            // 29999 is taken, and so is -200; 30000 keeps the old budget but still recomputes.
            if (budget < 30000) {
                model.MonthlyBudget = static_cast<float>(budget);
            }
            Recompute();
        }
        return "budget " + answer.value_or("<Cancel>");
    }

    // Input New Data and back with another retirement age.
    std::string ComeBackRetiring() {
        // 55 lies below the current age of 60 and is raised to it; 70 and 71 straddle the last
        // adjustable year, 110 and 111 the last projected one.
        static constexpr int ages[] = {55, 60, 63, 65, 67, 69, 70, 71, 72, 80, 110, 111};
        const int age = ages[Uniform(0, std::size(ages) - 1)];
        // The other window must come first, or showing the screen would not be a new activation
        // that reads the new age.
        other.Show();
        plan.RetAge = static_cast<std::int16_t>(age);
        screen.Show();
        model.RetAge = static_cast<std::int16_t>(age);
        ExpectFirstAge(model);
        Recompute();
        return "retire at " + std::to_string(age);
    }
};

TEST_F(RandomUse, EveryActionLeavesWhatAFreshRunWrites) {
    std::printf("random seed %u (set PELLADON_RANDOM_SEED to repeat another)\n", Seed());
    Inputs in;
    in.BirthYr = 1940; // 60 in 2000: the first age can go down to 60
    Open(in);
    SetUpPlan(model, in);
    ExpectFirstAge(model);
    Recompute();
    ASSERT_NO_FATAL_FAILURE(ExpectShows(want, "after activation"));

    constexpr int Events = 10000;
    for (int i = 0; i < Events; ++i) {
        const int kind = Uniform(0, 99);
        std::string what;
        if (kind < 30) {
            what = ClickSomewhere();
        } else if (kind < 40) {
            what = DragSomewhere();
        } else if (kind < 60) {
            what = PressKey();
        } else if (kind < 88) {
            what = PressButton();
        } else if (kind < 98) {
            what = AnswerBudgetBox();
        } else {
            what = ComeBackRetiring();
        }
        const std::string where = "event " + std::to_string(i) + ": " + what;

        EXPECT_EQ(grid.Col(), IRAColumn) << where;
        EXPECT_GE(grid.Row(), 2) << where;
        EXPECT_LE(grid.Row(), LastAdjustableRow()) << where;
        ExpectShows(want, where);
        // Checked here because ExpectShows compares the rows and three boxes but not the arrow.
        EXPECT_EQ(Arrow(), arrow) << where;
        EXPECT_EQ(plan.PlannedIRAWithdraw, model.PlannedIRAWithdraw) << where;
        EXPECT_EQ(plan.MonthlyBudget, model.MonthlyBudget) << where;
        // Stops at the first bad event, as later ones would only repeat the divergence.
        if (HasFailure()) {
            FAIL() << "stopped at " << where << " (seed " << Seed() << ")";
        }
    }
    // A button pressed while the table has no year to plan says why, and the budget box what
    // it could not read; nothing else is told.
    EXPECT_TRUE(
        std::none_of(dialogs.Shown().begin(), dialogs.Shown().end(),
                     [](const ShownDialog& d) {
                         return d.Kind != DialogKind::Input &&
                                !(d.Kind == DialogKind::Message &&
                                  (d.Text.starts_with("No year before age 71 is in "
                                                      "this table: it starts at the "
                                                      "retirement age, ") ||
                                   d.Text.find(" is not a whole number of dollars. The "
                                               "monthly budget stays ") != std::string::npos));
                     }))
        << "no other message and no error box";
}

} // namespace
} // namespace display_test
