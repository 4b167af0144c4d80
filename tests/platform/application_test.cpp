#include "platform/application.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/label.h"
#include "test_form.h"

namespace {

class ApplicationFixture : public testing::Test, public AppFixture {
protected:
    // Three forms on nearly the same place, as the program's screens are.
    TestForm& title = app.CreateForm<TestForm>("TitlePage", 1, 54, 634, 380);
    TestForm& input = app.CreateForm<TestForm>("DataInput", 4, 54, 634, 380);
    TestForm& results = app.CreateForm<TestForm>("DisplayScreen", 1, 54, 634, 380);
};

TEST_F(ApplicationFixture, CreatesFormsInOrderTheFirstIsTheMainWindow) {
    EXPECT_EQ(app.MainForm(), &title);
    EXPECT_EQ(app.Forms(), (std::vector<TForm*>{&title, &input, &results}));
    for (TestForm* form : {&title, &input, &results}) {
        EXPECT_EQ(form->creations, 1) << form->Name();
        EXPECT_EQ(form->activations, 0) << form->Name();
        EXPECT_FALSE(form->isVisible()) << "created hidden";
    }
    EXPECT_EQ(app.ActiveForm(), nullptr);
}

TEST_F(ApplicationFixture, ShowActivatesOnceWhenTheActiveFormChanges) {
    title.Show();
    EXPECT_EQ(title.activations, 1);
    title.Show();
    EXPECT_EQ(title.activations, 1) << "showing the active form again runs nothing";
    input.Show();
    EXPECT_EQ(input.activations, 1);
    EXPECT_TRUE(title.isVisible()) << "the form behind stays open";
    EXPECT_TRUE(input.IsActive());
    title.Show();
    EXPECT_EQ(title.activations, 2);
    EXPECT_EQ(input.activations, 1);
}

TEST_F(ApplicationFixture, ShowPlacesTheOuterRectangleAsGiven) {
    title.Show();
    EXPECT_EQ(title.frameGeometry(), QRect(1, 54, 634, 380));
    EXPECT_EQ(title.windowTitle(), "TitlePage");
    // Controls lie in the client area, below the menu bar.
    title.MainMenu1.AddCommand("mnuHelp", "&Help", [] {});
    TLabel label(title, "lblProgramTitle", "PELLADON", 112, 16);
    EXPECT_EQ(label.Widget()->pos(), QPoint(112, 16));
    EXPECT_GE(label.Widget()->mapTo(&title, QPoint(0, 0)).y(), 16 + title.menuBar()->height());
}

TEST(PlaceInside, KeepsAWindowThatFitsAndMovesOneThatDoesNotNeverResizing) {
    const QRect screen(0, 0, 1024, 768);
    const struct {
        QRect Frame;
        QPoint Expected;
    } cases[] = {
        {{1, 54, 634, 380}, {1, 54}},       // fits: as designed
        {{0, 0, 1024, 768}, {0, 0}},        // exactly the area
        {{600, 500, 634, 380}, {390, 388}}, // past the right and bottom edges
        {{-20, -5, 634, 380}, {0, 0}},      // before the left and top edges
        {{1, 54, 1268, 760}, {0, 8}},       // wider than the area: left edge in, top kept in
        {{1, 54, 1268, 900}, {0, 0}},       // larger both ways: the top left corner in
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceInside(c.Frame, screen), c.Expected)
            << c.Frame.x() << "," << c.Frame.y() << " " << c.Frame.width() << "x"
            << c.Frame.height();
    }
    // An area that does not start at 0, 0 (a panel on the left or top, a second screen).
    EXPECT_EQ(PlaceInside({1, 54, 634, 380}, {1024, 30, 800, 600}), QPoint(1024, 54));
    EXPECT_EQ(PlaceInside({1, 54, 634, 380}, {48, 32, 976, 400}), QPoint(48, 52));
}

TEST(PlaceBeside, NeverCoversTheOwnerAndShrinksOnlyWhereNothingFits) {
    // The Results Table as it lies on screen, and the chart's wanted 660 x 500.
    const FormRect table{1, 54, 634, 380};
    const struct {
        const char* Where;
        FormRect Area;
        FormRect Expected;
    } cases[] = {
        // Room to the right: beside the table, at its top, as wanted.
        {"1920 x 1080", {0, 0, 1920, 1080}, {635, 54, 660, 500}},
        // 645 to the right: beside it, a little narrower than wanted.
        {"1280 x 800", {0, 0, 1280, 800}, {635, 54, 645, 500}},
        // 389 to the right is too narrow; 334 below is enough: below, full width, cut in height.
        {"1024 x 768", {0, 0, 1024, 768}, {1, 434, 660, 334}},
        // Neither fits: the larger strip, cut to it.
        {"1024 x 600", {0, 0, 1024, 600}, {635, 54, 389, 500}},
        {"800 x 600", {0, 0, 800, 600}, {1, 434, 660, 166}},
        // Below a short area the window is shorter than wanted.
        {"1100 x 740 with a top panel", {0, 40, 1100, 700}, {1, 434, 660, 306}},
    };
    for (const auto& c : cases) {
        const FormRect got = PlaceBeside(table, 660, 500, 480, 300, c.Area);
        EXPECT_EQ(got, c.Expected) << c.Where << ": " << got.Left << "," << got.Top << " "
                                   << got.Width << "x" << got.Height;
        // Never over the table, never outside the area.
        const bool apart = got.Left >= table.Right() || got.Top >= table.Bottom();
        EXPECT_TRUE(apart) << c.Where;
        EXPECT_LE(got.Right(), c.Area.Right()) << c.Where;
        EXPECT_LE(got.Bottom(), c.Area.Bottom()) << c.Where;
    }
}

TEST_F(ApplicationFixture, AFormThatWouldRunOffTheScreenIsMovedInside) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    TestForm& low = app.CreateForm<TestForm>("Low", available.right() - 300,
                                             available.bottom() - 100, 634, 380);
    low.Show();
    EXPECT_EQ(low.frameGeometry().size(), QSize(634, 380));
    EXPECT_TRUE(available.contains(low.frameGeometry())) << "the whole window can be seen";
}

// Alt + a letter goes to a visible, enabled button of the form before a menu-bar entry with the
// same letter; two buttons with one letter take the focus in turn and neither is pressed.
TEST_F(ApplicationFixture, AccessKeyGoesToAVisibleEnabledButtonBeforeTheMenuBar) {
    int menu = 0;
    title.MainMenu1.AddCommand("mnuUndo", "&Undo", [&] { ++menu; });
    TButton up(title, "btnUp", "&Up", 10, 10, 60, 25);
    TButton under(title, "btnUnder", "&Under", 80, 10, 60, 25);
    TButton other(title, "btnOther", "&Other", 150, 10, 60, 25);
    std::vector<std::string> pressed;
    for (TButton* button : {&up, &under, &other}) {
        button->OnClick = [&pressed, button] { pressed.push_back(button->Name()); };
    }
    title.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&title));
    const auto altKey = [this](Qt::Key key) {
        QTest::keyClick(title.focusWidget() != nullptr ? title.focusWidget() : &title, key,
                        Qt::AltModifier);
        QTest::qWait(150);
    };

    other.SetFocus();
    altKey(Qt::Key_U);
    EXPECT_TRUE(up.HasFocus());
    altKey(Qt::Key_U);
    EXPECT_TRUE(under.HasFocus());
    altKey(Qt::Key_U);
    EXPECT_TRUE(up.HasFocus()) << "round again";
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(menu, 0);

    // A hidden or disabled button does not count.
    under.Hide();
    altKey(Qt::Key_U);
    EXPECT_EQ(pressed, std::vector<std::string>{"btnUp"});
    up.Widget()->setEnabled(false);
    altKey(Qt::Key_U);
    EXPECT_EQ(menu, 1) << "with no button left, the menu bar has the key";
    altKey(Qt::Key_O);
    EXPECT_EQ(pressed, (std::vector<std::string>{"btnUp", "btnOther"}));
}

TEST_F(ApplicationFixture, ClosingAnotherFormActivatesTheFrontmostLeft) {
    title.Show();
    input.Show();
    results.Show();
    results.Close();
    EXPECT_FALSE(results.isVisible());
    EXPECT_TRUE(input.IsActive()) << "the form that lay behind";
    EXPECT_EQ(input.activations, 2);
    EXPECT_FALSE(app.Terminated());

    // The order is the order of activation, not of creation.
    results.Show();
    title.Show();
    results.Show();
    const int titleBefore = title.activations;
    results.Close();
    EXPECT_TRUE(title.IsActive());
    EXPECT_EQ(title.activations, titleBefore + 1);

    // Closing a form behind the active one changes nothing else.
    input.Close();
    EXPECT_TRUE(title.IsActive());
    EXPECT_EQ(title.activations, titleBefore + 1);
}

TEST_F(ApplicationFixture, ClosingTheMainFormEndsTheLoop) {
    QTimer::singleShot(0, [this] {
        input.Show();
        title.close(); // as the window frame's close does
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(title.activations, 1) << "Run shows the main form";
}

TEST_F(ApplicationFixture, TerminateFromAHandlerEndsTheLoop) {
    TButton exit(title, "btnExit", "&Exit", 10, 10, 60, 30);
    exit.OnClick = [this] { app.Terminate(); };
    QTimer::singleShot(0, [&] { QTest::mouseClick(exit.Button(), Qt::LeftButton); });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.Run(), 0) << "a terminated application does not loop again";
}

TEST_F(ApplicationFixture, MousePressOnAnInactiveFormActivatesItFirst) {
    title.Show();
    input.Show();
    TButton button(title, "btnContinue", "&Continue", 10, 10, 80, 30);
    int activeAtClick = -1;
    button.OnClick = [&] { activeAtClick = title.IsActive() ? 1 : 0; };
    QTest::mouseClick(button.Button(), Qt::LeftButton);
    EXPECT_TRUE(title.IsActive());
    EXPECT_EQ(title.activations, 2);
    EXPECT_EQ(activeAtClick, 1) << "activation runs before the click";

    QTest::mouseClick(button.Button(), Qt::LeftButton);
    EXPECT_EQ(title.activations, 2) << "a press on the active form activates nothing";
}

TEST_F(ApplicationFixture, MousePressDoesNotActivateWhileAModalBoxIsOpen) {
    title.Show();
    input.Show();
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);
    QTest::mouseClick(title.centralWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(input.IsActive());
    EXPECT_EQ(title.activations, 1);
    box.hide();
    EXPECT_EQ(input.activations, 1) << "a closing box re-runs nothing";
}

TEST_F(ApplicationFixture, ErrorInAHandlerShowsTheErrorBoxAndCarriesOn) {
    title.Show();
    TButton button(title, "btnContinue", "&Continue", 10, 10, 80, 30);
    int runs = 0;
    int changed = 0;
    button.OnClick = [&] {
        ++runs;
        ++changed;
        throw std::runtime_error("File not found");
    };
    QTest::mouseClick(button.Button(), Qt::LeftButton);
    QTest::mouseClick(button.Button(), Qt::LeftButton);
    EXPECT_EQ(runs, 2) << "the program goes on";
    EXPECT_EQ(changed, 2) << "what the handler changed stays changed";
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    for (const ShownDialog& shown : dialogs.Shown()) {
        EXPECT_EQ(shown.Kind, DialogKind::Error);
        EXPECT_EQ(shown.Caption, "PELLADON");
        EXPECT_EQ(shown.Text, "File not found.");
    }
}

TEST_F(ApplicationFixture, ErrorInAnActivationCausedByThePersonIsReported) {
    title.Show();
    input.Show();
    title.onActivate = [] { throw std::runtime_error("Invalid input"); };
    QTest::mouseClick(title.centralWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Text, "Invalid input.");
    EXPECT_TRUE(title.IsActive()) << "the activation itself has happened";
}

TEST_F(ApplicationFixture, MenuCommandsRunGuardedAndAreFoundByName) {
    title.Show();
    std::vector<std::string> ran;
    title.MainMenu1.AddDropDown("mnuHelp", "&Help");
    title.MainMenu1.AddCommand(
        "mnuUsingHelp", "&Using Help", [&] { ran.push_back("mnuUsingHelp"); }, "mnuHelp");
    title.MainMenu1.AddCommand("mnuCloseHelp", "&Close Help", [&] {
        ran.push_back("mnuCloseHelp");
        throw std::runtime_error("boom");
    });
    QAction* item = title.MainMenu1.Find("mnuUsingHelp");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Using Help");
    ASSERT_NE(title.MainMenu1.Find("mnuHelp"), nullptr);
    EXPECT_EQ(title.MainMenu1.Find("mnuHelp")->menu()->objectName(), "mnuHelp");
    EXPECT_EQ(title.MainMenu1.Find("mnuNone"), nullptr);

    title.MainMenu1.Click("mnuUsingHelp");
    title.MainMenu1.Click("mnuCloseHelp");
    EXPECT_EQ(ran, (std::vector<std::string>{"mnuUsingHelp", "mnuCloseHelp"}));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Text, "boom.");

    // The bar holds the drop-down and the command in the order added.
    const QList<QAction*> bar = title.menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->objectName(), "mnuHelp");
    EXPECT_EQ(bar[1]->objectName(), "mnuCloseHelp");
}

TEST(Application, GuardReportsAnExceptionOfAnyKind) {
    TApplication app;
    auto& dialogs = app.InstallDialogs(std::make_unique<ScriptedDialogs>());
    app.Guard([] { throw 42; });
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Kind, DialogKind::Error);
}

// A window beside the screens: it shows and takes presses without taking activation.
class ToolForm : public TestForm {
public:
    ToolForm(TApplication& app, const std::string& name) : TestForm(app, name, 640, 54, 500, 400) {
        SetToolWindow(true);
    }
    void FormResize() override { sizes.emplace_back(ClientWidth(), ClientHeight()); }
    void FormHide() override { ++hides; }
    std::vector<std::pair<int, int>> sizes;
    int hides = 0;
};

TEST_F(ApplicationFixture, AToolWindowNeverTakesActivation) {
    ToolForm& tool = app.CreateForm<ToolForm>("PlanChart");
    results.Show();
    const int activations = results.activations;
    tool.Show();
    EXPECT_TRUE(tool.isVisible());
    EXPECT_TRUE(results.IsActive());
    EXPECT_EQ(tool.activations, 0);

    TButton button(tool, "btnInTool", "Press", 10, 10, 80, 30);
    int pressed = 0;
    button.OnClick = [&] { ++pressed; };
    QTest::mouseClick(button.Button(), Qt::LeftButton);
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(results.IsActive());
    EXPECT_EQ(results.activations, activations) << "going back to the screen re-runs nothing";

    // Hiding the active screen hands activation past the tool window.
    input.Show();
    results.Show();
    results.Hide();
    EXPECT_TRUE(input.IsActive());
    tool.Close();
    EXPECT_FALSE(tool.isVisible());
    EXPECT_TRUE(input.IsActive());
    EXPECT_EQ(tool.activations, 0);

    // FormHide runs once for each hiding of a visible form, by the program or the frame.
    EXPECT_EQ(tool.hides, 1);
    tool.Close();
    tool.Hide();
    EXPECT_EQ(tool.hides, 1);
    tool.Show();
    tool.Hide();
    EXPECT_EQ(tool.hides, 2);
}

TEST_F(ApplicationFixture, FormResizeFollowsTheClientArea) {
    ToolForm& tool = app.CreateForm<ToolForm>("PlanChart");
    tool.MainMenu1.AddCommand("mnuClose", "&Close", [] {});
    tool.Show();
    QApplication::processEvents();
    ASSERT_FALSE(tool.sizes.empty());
    EXPECT_EQ(tool.sizes.back(), std::make_pair(tool.ClientWidth(), tool.ClientHeight()));
    tool.resize(700, 520);
    QApplication::processEvents();
    EXPECT_EQ(tool.sizes.back().first, 700);
    EXPECT_EQ(tool.sizes.back(), std::make_pair(tool.ClientWidth(), tool.ClientHeight()));
    EXPECT_LT(tool.ClientHeight(), 520) << "the menu bar lies above the client area";
}

} // namespace
