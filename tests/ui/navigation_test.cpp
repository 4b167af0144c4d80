/*
 * Drives the title page, the Data Input screen and the Results Table by clicking buttons and
 * typing text, and checks which of them are visible, which one is active and when the program
 * ends. The fixture holds a reference to each screen; a test either shows the title page itself or
 * passes its steps to RunProgram, which carries them out inside the event loop and returns the
 * exit code. What is typed reaches the shared plan, so some tests compare the edit boxes with its
 * fields as well.
 */
#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "model/clock.h"
#include "model/real48.h"
#include "ui/data_input.h"
#include "ui/display_screen.h"
#include "ui/title_page.h"
#include "ui_support.h"

namespace {

class Navigation : public testing::Test, public ProgramFixture {
protected:
    // Base classes are constructed before members, so the screens exist by the time these
    // references are bound.
    TTitlePage& title = *screens.TitlePage;
    TDataInput& input = *screens.DataInput;
    TDisplayScreen& results = *screens.DisplayScreen;

    // The screens the person can see, front first.
    std::vector<TForm*> Visible() const {
        std::vector<TForm*> shown;
        // The result keeps the order of this list, title page, Data Input, Results Table,
        // whichever window lies in front.
        for (TForm* form : {static_cast<TForm*>(&title), static_cast<TForm*>(&input),
                            static_cast<TForm*>(&results)}) {
            if (form->isVisible()) {
                shown.push_back(form);
            }
        }
        return shown;
    }

    // Runs the event loop as main does, doing what after its first event; the result of Run.
    int RunProgram(const std::function<void()>& what) {
        // A zero timer fires only once the loop is running, so what is carried out inside Run. The
        // lambda keeps its own copy of what.
        QTimer::singleShot(0, [this, what] {
            what();
            // A test that failed before ending the program must not hang it.
            if (!app.Terminated()) {
                // ADD_FAILURE records the failure without leaving the lambda, so Terminate still
                // follows and Run can return.
                ADD_FAILURE() << "the program did not end";
                app.Terminate();
            }
        });
        return app.Run();
    }

    // A birth year whose age (62) and the default retirement age (65) pass the checks.
    void TypePassingBirthYear() {
        auto& birth = Control<QLineEdit>(input, "editBirthYr");
        Click(birth);
        // The year is derived from the plan's current year, which keeps the age at 62 whenever the
        // test runs: with 2026 it types 1964.
        Type(birth, QString::number(plan.CurrentYear - 62));
    }
};

// Docks and task bars match the windows to the desktop entry by its id and show their icon.
TEST_F(Navigation, NamesItselfToTheDesktopWithTheEntryIdAndTheIcon) {
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.pelladon.Pelladon");
    title.Show();
    EXPECT_FALSE(title.windowIcon().pixmap(32).isNull());
    // Equal cache keys mean that both QIcon objects refer to the same icon content, which is
    // stricter than looking alike.
    EXPECT_EQ(title.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey())
        << "every screen has the program's icon";
}

TEST_F(Navigation, StartsWithOnlyTheTitlePageAtItsPlaceAndExitEndsTheLoopWithZero) {
    // Creating the title page filled the Plan; creating the other screens ran no handler.
    EXPECT_EQ(plan.CurrentYear, CurrentLocalYear());
    EXPECT_EQ(plan.BirthYr, 1935);
    EXPECT_EQ(plan.IRA, 500000.0f);
    EXPECT_EQ(plan.FilingStatus, "") << "only the Data Input screen's activation sets it";
    EXPECT_EQ(app.MainForm(), &title);
    // The main form appears only with Run: nothing is visible here, and the first event inside the
    // loop already finds the title page.
    EXPECT_TRUE(Visible().empty());

    const int code = RunProgram([&] {
        EXPECT_EQ(Visible(), std::vector<TForm*>{&title});
        EXPECT_TRUE(title.IsActive());
        EXPECT_EQ(title.windowTitle(), "Title Page");
        EXPECT_EQ(title.frameGeometry(), QRect(1, 54, 634, 380));
        EXPECT_EQ(input.windowTitle(), "Data Input Screen");
        EXPECT_EQ(results.windowTitle(), "Results Table");
        Click(Control<QPushButton>(title, "btnExit"));
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(app.Terminated());
}

TEST_F(Navigation, ClosingTheTitlePageEndsTheProgramWhileOtherScreensAreOpen) {
    const int code = RunProgram([&] {
        Click(Control<QPushButton>(title, "btnContinue"));
        // A failing ASSERT leaves only this lambda, not the test. The title page would then stay
        // open and the check in RunProgram would end the loop.
        ASSERT_TRUE(input.isVisible());
        title.close();
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(app.Terminated());
}

TEST_F(Navigation, ContinueAndExitMoveBetweenTitlePageAndDataInputKeepingBothOpen) {
    title.Show();
    Click(Control<QPushButton>(title, "btnContinue"));
    EXPECT_TRUE(input.IsActive());
    EXPECT_EQ(input.frameGeometry(), QRect(4, 54, 634, 380));
    EXPECT_TRUE(title.isVisible()) << "the title page stays open behind";

    auto& ira = Control<QLineEdit>(input, "editIRA");
    Click(ira);
    Type(ira, "300");
    Click(Control<QPushButton>(input, "btnExit"));
    EXPECT_TRUE(title.IsActive());
    EXPECT_TRUE(input.isVisible()) << "the Data Input screen stays open behind";
    EXPECT_FALSE(app.Terminated()) << "only the title page's Exit ends the program";

    Click(Control<QPushButton>(title, "btnContinue"));
    EXPECT_TRUE(input.IsActive());
    // Coming back through Continue must show the entry made before, not the 500000 the plan starts
    // with.
    EXPECT_EQ(ira.text(), "300");
    EXPECT_EQ(plan.IRA, 300.0f);
}

TEST_F(Navigation, FailingCheckKeepsDataInputInFrontAndPassingOneShowsTheResults) {
    title.Show();
    Click(Control<QPushButton>(title, "btnContinue"));
    auto& birth = Control<QLineEdit>(input, "editBirthYr");
    Click(birth);
    Type(birth, "1899");

    Click(Control<QPushButton>(input, "btnShowData"));
    EXPECT_TRUE(input.IsActive());
    EXPECT_FALSE(results.isVisible()) << "the Results Table screen was not shown";
    // The refused 1899 has been replaced in the box by 1932, and no dialog announces it.
    EXPECT_EQ(birth.text(), "1932");
    EXPECT_TRUE(dialogs.Shown().empty());

    TypePassingBirthYear();
    Click(Control<QPushButton>(input, "btnShowData"));
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_TRUE(results.IsActive());
    EXPECT_TRUE(input.isVisible()) << "the Data Input screen stays open beneath";
    EXPECT_EQ(results.frameGeometry(), QRect(1, 54, 634, 380));
}

TEST_F(Navigation, ClosingAScreenByItsFrameHidesItAndActivatesTheOneBehind) {
    title.Show();
    Click(Control<QPushButton>(title, "btnContinue"));
    input.close();
    EXPECT_FALSE(input.isVisible());
    EXPECT_TRUE(title.IsActive());
    EXPECT_FALSE(app.Terminated());

    // The close above only hid the form, so Continue can bring up the same object again.
    Click(Control<QPushButton>(title, "btnContinue"));
    TypePassingBirthYear();
    Click(Control<QPushButton>(input, "btnShowData"));
    ASSERT_TRUE(results.IsActive());
    // Changed while the Data Input screen lies behind: its activation shows it again.
    plan.IRA = 12345;
    results.close();
    EXPECT_FALSE(results.isVisible());
    EXPECT_TRUE(input.IsActive());
    EXPECT_EQ(Control<QLineEdit>(input, "editIRA").text(), "12345");
    EXPECT_EQ(Visible(), (std::vector<TForm*>{&title, &input}));
}

} // namespace
