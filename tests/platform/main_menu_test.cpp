/*
 * Builds a TMainMenu on a real form and checks how its commands, shortcuts, check marks and
 * drawing behave. The fixture gives its commands handlers that append their own name to one shared
 * list, so a test acts on the menu and then compares that list with the names it expects, in
 * order. Commands are started by three routes: key presses sent to the form, Click by name, and
 * triggering the QAction that Find returns. Names the menu doesn't know, and items of the wrong
 * kind, are expected to throw PlatformError. The last two tests compare rendered images, so they
 * need the form shown first.
 */
#include "platform/main_menu.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "platform/platform_error.h"
#include "test_form.h"

namespace {

// A form with an Edit drop-down of two commands and a Law drop-down of two checkable ones,
// each recording that it ran.
class MenuFixture : public testing::Test, public AppFixture {
protected:
    // Each drop-down is added before the items that name it as parent, since an unknown name is
    // refused. The separator goes in between the two Edit commands, and a test below relies on
    // that order.
    MenuFixture() {
        menu.AddDropDown("mnuEdit", "&Edit");
        AddRecorded("mnuUndo", "&Undo", "mnuEdit");
        menu.AddSeparator("mnuEdit");
        AddRecorded("mnuRedo", "&Redo", "mnuEdit");
        menu.AddDropDown("mnuLaw", "&Law");
        AddRecorded("mnuLaw1998", "&1998 Tables", "mnuLaw");
        AddRecorded("mnuLaw2026", "&2026 Federal Law", "mnuLaw");
        // Joining a group is what makes these two checkable: mnuUndo, added the same way but put
        // in no group, refuses SetChecked.
        menu.AddToExclusiveGroup("mnuLaw1998", "law");
        menu.AddToExclusiveGroup("mnuLaw2026", "law");
    }

    void AddRecorded(const std::string& name, const std::string& caption,
                     const std::string& parent) {
        // The handler keeps its own copy of the name, because the parameter is only a reference
        // and the handler runs long after this call has returned.
        menu.AddCommand(
            name, caption, [this, name] { ran.push_back(name); }, parent);
    }

    // Shows the form and waits until it has the keyboard, so shortcut keys reach it.
    void ShowActive() {
        form.Show();
        // A failed ASSERT leaves only this function, so the calling test still goes on, with the
        // failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(&form, key, modifiers);
    }

    // The application comes from a base class and so exists before these members; the form must
    // stay declared ahead of the menu, which is a reference into it.
    TestForm& form = app.CreateForm<TestForm>("DataInput");
    TMainMenu& menu = form.MainMenu1;
    std::vector<std::string> ran;
};

using Ran = std::vector<std::string>;

TEST_F(MenuFixture, ShortcutKeysRunTheirCommand) {
    menu.SetShortcuts("mnuUndo", "Ctrl+Z");
    // One text can hold several shortcuts, parted by a semicolon, and each of them runs the
    // command.
    menu.SetShortcuts("mnuRedo", "Ctrl+Y; Ctrl+Shift+Z");
    EXPECT_EQ(menu.Shortcuts("mnuUndo"), "Ctrl+Z");
    EXPECT_EQ(menu.Shortcuts("mnuRedo"), "Ctrl+Y; Ctrl+Shift+Z");
    EXPECT_EQ(menu.Shortcuts("mnuLaw1998"), "");
    ShowActive();

    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Y, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // Ctrl+Z gives mnuUndo, then Ctrl+Y and Ctrl+Shift+Z give mnuRedo twice: the added Shift keeps
    // the last press from counting as Ctrl+Z.
    EXPECT_EQ(ran, (Ran{"mnuUndo", "mnuRedo", "mnuRedo"}));

    menu.SetShortcuts("mnuRedo", "");
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(ran.size(), 3u) << "an empty text removes the shortcuts";
}

TEST_F(MenuFixture, AShortcutTextThatNamesNoKeyIsRefused) {
    menu.SetShortcuts("mnuUndo", "Ctrl+Z");
    // In turn: an unknown key, an unknown modifier, a modifier with no key, and a good shortcut
    // followed by a misspelt one. The last shows that a text is taken whole or not at all: Ctrl+Y
    // must not replace Ctrl+Z.
    for (const char* bad : {"Ctrl+Zed", "Control+Z", "Ctrl+", "Ctrl+Y; Ctrl+Sift+Z"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(menu.SetShortcuts("mnuUndo", bad), PlatformError);
        EXPECT_EQ(menu.Shortcuts("mnuUndo"), "Ctrl+Z") << "the old shortcut stays";
    }
    EXPECT_THROW(menu.SetShortcuts("mnuNone", "Ctrl+Z"), PlatformError);
}

TEST_F(MenuFixture, ADisabledCommandRunsNeitherFromTheMenuNorByItsShortcut) {
    menu.SetShortcuts("mnuUndo", "Ctrl+Z");
    ShowActive();
    EXPECT_TRUE(menu.IsEnabled("mnuUndo"));
    menu.SetEnabled("mnuUndo", false);
    EXPECT_FALSE(menu.IsEnabled("mnuUndo"));
    EXPECT_TRUE(menu.IsEnabled("mnuRedo")) << "by name, one item only";
    menu.Find("mnuUndo")->trigger();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ran, Ran{});

    menu.SetEnabled("mnuUndo", true);
    Press(Qt::Key_Z, Qt::ControlModifier);
    // Exactly one entry: the trigger and the key press made while the command was disabled are
    // dropped, not kept for later.
    EXPECT_EQ(ran, Ran{"mnuUndo"});

    // A drop-down is disabled by its name as well.
    menu.SetEnabled("mnuLaw", false);
    EXPECT_FALSE(menu.IsEnabled("mnuLaw"));
    EXPECT_THROW(menu.SetEnabled("mnuNone", false), PlatformError);
    EXPECT_THROW((void)menu.IsEnabled("mnuNone"), PlatformError);
}

TEST_F(MenuFixture, CheckableCommandsOfAGroupAreCheckedOneAtATime) {
    EXPECT_FALSE(menu.IsChecked("mnuLaw1998"));
    EXPECT_FALSE(menu.IsChecked("mnuLaw2026"));

    // The program's check runs no handler.
    menu.SetChecked("mnuLaw1998", true);
    EXPECT_TRUE(menu.IsChecked("mnuLaw1998"));
    EXPECT_EQ(ran, Ran{});

    // A person's choice checks the item, unchecks the other and runs the handler.
    menu.Click("mnuLaw2026");
    EXPECT_TRUE(menu.IsChecked("mnuLaw2026"));
    EXPECT_FALSE(menu.IsChecked("mnuLaw1998"));
    // Choosing the checked item again changes no check mark but still runs the handler, hence the
    // same name twice in the list.
    menu.Click("mnuLaw2026");
    EXPECT_TRUE(menu.IsChecked("mnuLaw2026")) << "choosing the checked one keeps it checked";
    EXPECT_EQ(ran, (Ran{"mnuLaw2026", "mnuLaw2026"}));

    menu.SetChecked("mnuLaw1998", true);
    EXPECT_FALSE(menu.IsChecked("mnuLaw2026"));
    menu.SetChecked("mnuLaw1998", false);
    EXPECT_FALSE(menu.IsChecked("mnuLaw1998"));
    EXPECT_FALSE(menu.IsChecked("mnuLaw2026")) << "the program may leave none checked";

    EXPECT_THROW(menu.SetChecked("mnuUndo", true), PlatformError) << "not checkable";
    EXPECT_THROW(menu.AddToExclusiveGroup("mnuEdit", "law"), PlatformError) << "a drop-down";
    EXPECT_FALSE(menu.IsChecked("mnuUndo"));
    menu.Click("mnuUndo");
    EXPECT_FALSE(menu.IsChecked("mnuUndo")) << "a plain command stays unchecked";
}

TEST_F(MenuFixture, AToggleIsCheckedAndUncheckedByEachChoice) {
    std::vector<bool> seen;
    // Added without AddRecorded because this handler has to record the check state at the moment
    // it runs, not its name.
    menu.AddCommand(
        "mnuMedicare", "Count &Medicare Surcharges",
        [this, &seen] { seen.push_back(menu.IsChecked("mnuMedicare")); }, "mnuLaw");
    menu.MakeToggle("mnuMedicare");
    EXPECT_FALSE(menu.IsChecked("mnuMedicare"));
    menu.Click("mnuMedicare");
    menu.Click("mnuMedicare");
    EXPECT_EQ(seen, (std::vector<bool>{true, false})) << "the handler reads the new state";
    // The program's check runs no handler and leaves the law's group alone.
    menu.SetChecked("mnuLaw2026", true);
    menu.SetChecked("mnuMedicare", true);
    EXPECT_TRUE(menu.IsChecked("mnuMedicare"));
    // Both are checked at once although they share a drop-down: exclusion goes by group, not by
    // parent.
    EXPECT_TRUE(menu.IsChecked("mnuLaw2026"));
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_THROW(menu.MakeToggle("mnuEdit"), PlatformError) << "a drop-down";
    EXPECT_THROW(menu.MakeToggle("mnuNone"), PlatformError);
}

TEST_F(MenuFixture, ASeparatorDividesTheItemsOfItsDropDown) {
    // The drop-down's actions come in the order the fixture added them, the separator counting as
    // one of the three.
    const QList<QAction*> items = menu.Find("mnuEdit")->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->objectName(), "mnuUndo");
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->objectName(), "mnuRedo");
    EXPECT_THROW(menu.AddSeparator("mnuNone"), PlatformError);
}

// Entered from the keyboard, the bar draws its current entry as selected: a person sees where the
// arrow keys start. Left with Esc, it draws as before.
TEST_F(MenuFixture, TheEntryTheKeyboardIsOnIsDrawnSelected) {
    ShowActive();
    QMenuBar* bar = menu.Bar();
    QAction* first = bar->actions().front();
    const QRect entry = bar->actionGeometry(first);
    ASSERT_FALSE(entry.isEmpty());
    const auto drawn = [&] { return bar->grab(entry).toImage(); };
    // Taken before the keyboard enters the bar, as the baseline for both passes below; each pass
    // must therefore end with Esc, leaving the bar as it found it.
    const QImage plain = drawn();

    for (const Qt::Key enter : {Qt::Key_F10, Qt::Key_Alt}) {
        SCOPED_TRACE(enter == Qt::Key_F10 ? "F10" : "Alt");
        Press(enter, {});
        ASSERT_TRUE(bar->hasFocus()) << "the bar has the keyboard";
        ASSERT_EQ(bar->activeAction(), first);
        EXPECT_NE(drawn(), plain) << "the current entry is drawn apart";
        // The next entry takes the highlight, the first draws plain again.
        QTest::keyClick(bar, Qt::Key_Right);
        EXPECT_EQ(bar->activeAction(), bar->actions().at(1));
        EXPECT_EQ(drawn(), plain);
        QTest::keyClick(bar, Qt::Key_Escape);
        EXPECT_EQ(bar->activeAction(), nullptr);
        EXPECT_EQ(drawn(), plain);
    }
}

// A window too narrow for its menu shows the bar's overflow button, with the style's own icon
// (the icon is read only when the button first draws it).
TEST_F(MenuFixture, TheOverflowButtonOfANarrowWindowShowsTheStylesIcon) {
    // With the fixture's two, that makes twelve entries for the narrow bar.
    for (int i = 0; i < 10; ++i) {
        menu.AddDropDown("mnuMore" + std::to_string(i), "&More Entries " + std::to_string(i));
    }
    form.SetBounds({10, 20, 240, 200});
    ShowActive();
    QMenuBar* bar = menu.Bar();
    // QMenuBar offers no accessor for this button, so it is found by the object name Qt gives it
    // internally.
    auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(overflow, nullptr);
    ASSERT_TRUE(overflow->isVisible()) << "the entries do not fit";
    // The application's style wraps another one. The expected icon is asked of the wrapped style
    // directly, so an icon lost in the wrapper shows up as a difference.
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const QImage want =
        style->baseStyle()
            ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, bar)
            .pixmap(16)
            .toImage();
    ASSERT_FALSE(want.isNull());
    EXPECT_FALSE(overflow->icon().isNull());
    // QIcon has no equality operator, so both icons are rendered at the same size and their pixels
    // compared.
    EXPECT_EQ(overflow->icon().pixmap(16).toImage(), want);
    EXPECT_FALSE(overflow->grab().toImage().isNull());
}

} // namespace
