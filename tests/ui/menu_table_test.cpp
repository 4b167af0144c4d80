// A menu table with every kind of row, on a bare screen: each row becomes the item it names,
// in order, with its shortcut and check group.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "ui/menu_table.h"
#include "ui_support.h"

namespace {

// Its two commands do nothing but add a name to ran, so a test can tell which handlers the clicks
// reached and in what order.
class TMenuScreen : public TForm {
public:
    explicit TMenuScreen(TApplication& app)
        : TForm(app, "MenuScreen", "Menu Screen", 0, 0, 400, 300, FontSpec{}),
          memoDisplay(*this, "memoDisplay", 0, 0, 400, 200) {}

    void mnuUndoClick() { ran.push_back("mnuUndo"); }
    // Both law rows of kMenu point to this one handler, so ran gets the same "mnuLaw" for either
    // of them; only the check marks tell the two rows apart.
    void mnuLawClick() { ran.push_back("mnuLaw"); }

    TMemo memoDisplay;
    std::vector<std::string> ran;
};

// clang-format off
constexpr MenuRow<TMenuScreen> kMenu[] = {
    {MenuAction::DropDown,  "mnuEdit",     "&Edit"},
    {MenuAction::Command,   "mnuUndo",     "&Undo",             "mnuEdit", "", &TMenuScreen::mnuUndoClick, "Ctrl+Z"},
    {MenuAction::Separator, "",            "",                  "mnuEdit"},
    {MenuAction::Command,   "mnuLaw1998",  "&1998 Tables",      "mnuEdit", "", &TMenuScreen::mnuLawClick, "", "law"},
    {MenuAction::Command,   "mnuLaw2026",  "&2026 Federal Law", "mnuEdit", "", &TMenuScreen::mnuLawClick, "", "law"},
    {MenuAction::Topic,     "mnuHints",    "&Hints",            "",        "HINTS"},
    {MenuAction::CloseHelp, "mnuCloseHelp", "&Close Help"},
};
// clang-format on

TEST(MenuTable, EveryKindOfRowBecomesItsItem) {
    TApplication app;
    app.InstallDialogs(std::make_unique<ScriptedDialogs>());
    auto& screen = app.CreateForm<TMenuScreen>();
    BuildMenu<TMenuScreen>(screen.MainMenu1, screen, screen.memoDisplay, kMenu);
    TMainMenu& menu = screen.MainMenu1;

    // The bar should hold just the rows whose parent field is empty: mnuEdit, mnuHints and
    // mnuCloseHelp. The other four name mnuEdit and belong in its drop-down.
    std::vector<std::string> inBar;
    for (QAction* action : menu.Bar()->actions()) {
        inBar.push_back(action->objectName().toStdString());
    }
    EXPECT_EQ(inBar, (std::vector<std::string>{"mnuEdit", "mnuHints", "mnuCloseHelp"}));
    const QList<QAction*> edit = menu.Find("mnuEdit")->menu()->actions();
    // Undo, the separator and the two law rows make four. A wrong count ends the test here,
    // because the next lines index into the list.
    ASSERT_EQ(edit.size(), 4);
    EXPECT_TRUE(edit[1]->isSeparator());
    EXPECT_EQ(edit[3]->text(), "&2026 Federal Law");

    EXPECT_EQ(menu.Shortcuts("mnuUndo"), "Ctrl+Z");
    menu.Click("mnuUndo");
    // The mnuUndo row names no check group, so its click runs the handler and leaves no mark.
    EXPECT_FALSE(menu.IsChecked("mnuUndo"));
    menu.Click("mnuLaw2026");
    EXPECT_TRUE(menu.IsChecked("mnuLaw2026"));
    menu.Click("mnuLaw1998");
    EXPECT_TRUE(menu.IsChecked("mnuLaw1998"));
    EXPECT_FALSE(menu.IsChecked("mnuLaw2026")) << "one group";
    EXPECT_EQ(screen.ran, (std::vector<std::string>{"mnuUndo", "mnuLaw", "mnuLaw"}));

    // This row has a heading in place of a handler: the click itself fills and shows the memo
    // handed to BuildMenu, and the Close Help row hides that memo again.
    menu.Click("mnuHints");
    EXPECT_TRUE(screen.memoDisplay.IsVisible());
    EXPECT_EQ(screen.memoDisplay.Lines(), TopicLines("HINTS"));
    menu.Click("mnuCloseHelp");
    EXPECT_FALSE(screen.memoDisplay.IsVisible());
}

TEST(MenuTable, AHeadingThatIsNoTopicFailsWhenTheMenuIsBuilt) {
    TApplication app;
    auto& screen = app.CreateForm<TMenuScreen>();
    constexpr MenuRow<TMenuScreen> rows[] = {
        {MenuAction::Topic, "mnuHints", "&Hints", "", "NO SUCH TOPIC"},
    };
    // No click is made here. The unknown heading has to throw while the rows are being built, so a
    // misspelled topic cannot wait unnoticed until somebody chooses it.
    EXPECT_THROW(BuildMenu<TMenuScreen>(screen.MainMenu1, screen, screen.memoDisplay, rows),
                 std::out_of_range);
}

} // namespace
