#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/data_input.h"
#include "ui/display_screen.h"
#include "ui/title_page.h"
#include "ui_support.h"

namespace {

// An access key and what it selects: a button of the screen, a command of the menu bar or a
// drop-down it opens. Entries of the bar that share a letter are selected in turn, one a press.
struct Key {
    Qt::Key Letter;
    std::vector<std::string> InTurn;
};

// What pressing a key selected: the names of the buttons pressed, the commands run and the
// drop-downs opened.
class Selections {
public:
    Selections(TForm& form, const std::vector<TButton*>& buttons) {
        // The buttons only record: their own handlers would leave the screen.
        for (TButton* button : buttons) {
            button->OnClick = [this, name = button->Name()] { got_.push_back(name); };
        }
        for (QAction* action : form.findChildren<QAction*>()) {
            if (action->menu() == nullptr && !action->objectName().isEmpty()) {
                QObject::connect(action, &QAction::triggered, &form, [this, action] {
                    got_.push_back(action->objectName().toStdString());
                });
            }
        }
    }

    // Presses the key at the focus and waits for what it selects (a button's press takes a
    // moment); an opened drop-down is recorded and closed again.
    std::vector<std::string> Press(TForm& form, Qt::Key letter) {
        got_.clear();
        QWidget* focus = form.focusWidget() != nullptr ? form.focusWidget() : &form;
        QTest::keyClick(focus, letter, Qt::AltModifier);
        QTest::qWait(150);
        if (QWidget* popup = QApplication::activePopupWidget()) {
            got_.push_back(popup->objectName().toStdString());
            popup->close();
            QTest::keyClick(form.menuBar(), Qt::Key_Escape);
        }
        return got_;
    }

private:
    std::vector<std::string> got_;
};

class AccessKeys : public testing::Test, public ProgramFixture {
protected:
    void CheckKeys(TForm& form, const std::vector<TButton*>& buttons,
                   const std::vector<Key>& keys) {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        Selections selections(form, buttons);
        for (const Key& key : keys) {
            SCOPED_TRACE(QKeySequence(key.Letter).toString().toStdString());
            std::set<std::string> seen;
            for (std::size_t press = 0; press < key.InTurn.size(); ++press) {
                const std::vector<std::string> got = selections.Press(form, key.Letter);
                ASSERT_EQ(got.size(), 1u) << "one press selects one thing";
                seen.insert(got.front());
            }
            EXPECT_EQ(seen, std::set<std::string>(key.InTurn.begin(), key.InTurn.end()));
        }
        EXPECT_TRUE(form.IsActive());
    }

    TTitlePage& title = *screens.TitlePage;
    TDataInput& input = *screens.DataInput;
    TDisplayScreen& results = *screens.DisplayScreen;
    TemporaryCurrentDirectory dir;
};

TEST_F(AccessKeys, EveryKeyOfTheTitlePageSelectsOneThing) {
    CheckKeys(title, {&title.btnContinue, &title.btnExit},
              {
                  {Qt::Key_C, {"btnContinue"}}, // not "&Close Help"
                  {Qt::Key_E, {"btnExit"}},
                  {Qt::Key_H, {"mnuHelp"}},
                  {Qt::Key_D, {"mnuDescription"}},
                  {Qt::Key_R, {"mnuResults"}},
                  {Qt::Key_S, {"mnuSavingData", "mnuShareWare"}},
              });
}

TEST_F(AccessKeys, EveryKeyOfTheDataInputScreenSelectsOneThing) {
    CheckKeys(input, {&input.btnShowData, &input.btnExit},
              {
                  {Qt::Key_S, {"btnShowData"}}, // not "&Savings Data"
                  {Qt::Key_E, {"btnExit"}},
                  {Qt::Key_F, {"mnuStatus"}},
                  {Qt::Key_A, {"mnuAgeData"}},
                  {Qt::Key_O, {"mnuOtherIncome"}},
                  {Qt::Key_B, {"mnuBudget"}},
                  {Qt::Key_T, {"mnuTaxLaw"}},
                  {Qt::Key_C, {"mnuCloseHelp"}},
              });
}

TEST_F(AccessKeys, EveryKeyOfTheResultsTableSelectsOneThing) {
    CheckKeys(results, {&results.btnExit, &results.btnInputData},
              {
                  {Qt::Key_E, {"btnExit"}},
                  {Qt::Key_D, {"mnuDescription"}},
                  {Qt::Key_C, {"mnuChangeIRA", "mnuCloseHelp"}},
                  {Qt::Key_H, {"mnuHints"}},
                  {Qt::Key_P, {"mnuPlan"}},
              });
}

// The entries a control's key took stay reachable from the keyboard: Alt or F10 enters the bar,
// the arrow keys move along it and into a drop-down, Enter chooses.
TEST_F(AccessKeys, TheMenuBarStaysReachableWithAltOrF10AndTheArrows) {
    title.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&title));
    title.MainMenu1.Click("mnuUsingHelp");
    ASSERT_TRUE(title.memoDisplay.IsVisible());
    // Close Help is the last entry of the bar: left of the first.
    QTest::keyClick(title.focusWidget(), Qt::Key_F10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(title.memoDisplay.IsVisible()) << "Close Help chosen with F10";

    title.btnContinueClick();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&input));
    QWidget* focus = input.focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyPress(focus, Qt::Key_Alt);
    QTest::keyRelease(focus, Qt::Key_Alt);
    // Filing Status, Age Data, Savings Data; down into it, its first item is IRA(s).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName().toStdString(), "mnuSavingsData");
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(ShownLines(*input.memoDisplay.TextEdit()), TopicLines("IRA DATA"))
        << "IRA(s) chosen with Alt";
}

// The keys reach the real handlers too: Alt+C on the title page continues.
TEST_F(AccessKeys, AltCContinuesFromTheTitlePage) {
    title.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&title));
    QTest::keyClick(title.focusWidget(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return input.IsActive(); }));
}

} // namespace
