#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <span>

#include <QFile>
#include <QPixmap>
#include <sys/stat.h>

#include "help/help_panel.h"
#include "platform/memo.h"

#include "../fifo_rescue.h"
#include "ui/data_input.h"
#include "ui/display_screen.h"
#include "ui/title_page.h"
#include "ui_support.h"

namespace {

using Lines = std::vector<std::string>;

// One entry of a menu bar: where it lies and what choosing it shows.
struct Entry {
    const char* Name;
    const char* Caption;
    const char* DropDown; // nullptr: in the bar itself
    const char* Topic;    // built-in topic heading; nullptr: a drop-down, a file or Close Help
    const char* File = nullptr;
    bool Command = false; // a command of the screen, tested with its screen
};

const Entry kTitleMenu[] = {
    {"mnuHelp", "&Help", nullptr, nullptr},
    {"mnuUsingHelp", "&Using Help", "mnuHelp", "USING HELP"},
    {"mnuPurpose", "&Program Purpose", "mnuHelp", "PROGRAM PURPOSE"},
    {"mnuInstall", "&Install / Uninstall", "mnuHelp", nullptr, "Install.txt"},
    {"mnuDescription", "&Description", nullptr, nullptr, "Describe.txt"},
    {"mnuDataEntry", "&Data Entry", nullptr, "DATA ENTRY"},
    {"mnuResults", "&Results", nullptr, "RESULTS TABLE"},
    {"mnuSavingData", "&Saving Data", nullptr, "SAVING DATA"},
    {"mnuShareWare", "&ShareWare", nullptr, nullptr},
    {"mnuAbout", "&About", "mnuShareWare", nullptr, "About.txt"},
    {"mnuContact", "&Help Contact", "mnuShareWare", nullptr, "Contact.txt"},
    {"mnuOmbudsman", "&Ombudsman", "mnuShareWare", nullptr, "Ombudsmn.txt"},
    {"mnuDisclaimer", "&Disclaimer", "mnuShareWare", nullptr, "Disclaim.txt"},
    {"mnuCloseHelp", "&Close Help", nullptr, nullptr},
};

const Entry kDataInputMenu[] = {
    {"mnuStatus", "&Filing Status", nullptr, "FILING STATUS"},
    {"mnuAgeData", "&Age Data", nullptr, "AGE DATA"},
    {"mnuSavingsData", "&Savings Data", nullptr, nullptr},
    {"mnuIRA", "&IRA(s)", "mnuSavingsData", "IRA DATA"},
    {"mnuNonIRA", "&Non-IRA Savings", "mnuSavingsData", "Non-IRA DATA"},
    {"mnuGrowthRate", "&Growth Rate", "mnuSavingsData", "AVERAGE GROWTH RATE"},
    {"mnuOtherIncome", "&Other Income", nullptr, nullptr},
    {"mnuGeneral", "&General", "mnuOtherIncome", "OTHER INCOME - GENERAL"},
    {"mnuSOCSEC", "&Social Security", "mnuOtherIncome", "SOCIAL SECURITY"},
    {"mnuTaxablePension", "&Taxable Pension(s)", "mnuOtherIncome", "TAXABLE PENSION(s)"},
    {"mnuNonTaxableIncome", "&Non-Taxable Income", "mnuOtherIncome", "NON-TAXABLE Monthly Income"},
    {"mnuBudget", "&Budget", nullptr, "MONTHLY BUDGET"},
    {"mnuTaxLaw", "&Tax Law", nullptr, nullptr},
    {"mnuLaw1998", "&1998 Tables", "mnuTaxLaw", nullptr, nullptr, true},
    {"mnuLaw2026", "&2026 Federal Law", "mnuTaxLaw", nullptr, nullptr, true},
    {"mnuAboutTaxLaw", "&About Tax Law", "mnuTaxLaw", "ABOUT TAX LAW"},
    {"mnuCloseHelp", "&Close Help", nullptr, nullptr},
};

// A help file per file topic, half with CR LF line ends and half with LF alone; each shows the
// same three lines, the first naming the file.
Lines FileLines(const std::string& file) {
    return {file, " ", "  kept as written "};
}
std::string FileContent(const std::string& file, int index) {
    const std::string end = index % 2 == 0 ? "\r\n" : "\n";
    std::string content;
    for (const std::string& line : FileLines(file)) {
        content += line + end;
    }
    return content;
}

class HelpMenus : public testing::Test, public ProgramFixture {
protected:
    QPlainTextEdit& Panel(const TForm& form) { return PanelOf(form); }
    void Choose(const TForm& form, const char* item) { MenuItem(form, item).trigger(); }
    // Clicking an edit selects all of it, so the keys replace the text.
    void Enter(const TForm& form, const char* name, const QString& keys) {
        auto& edit = Control<QLineEdit>(form, name);
        Click(edit);
        Type(edit, keys);
    }

    // The bar and each drop-down hold exactly the entries, in order, with their captions, and
    // every command shows what it should.
    void CheckMenu(const TForm& form, std::span<const Entry> entries) {
        std::vector<std::string> inBar;
        for (QAction* action : form.menuBar()->actions()) {
            inBar.push_back(action->objectName().toStdString());
        }
        std::vector<std::string> expectedInBar;
        for (const Entry& e : entries) {
            if (e.DropDown == nullptr) {
                expectedInBar.push_back(e.Name);
            }
        }
        EXPECT_EQ(inBar, expectedInBar);

        for (const Entry& e : entries) {
            SCOPED_TRACE(e.Name);
            QAction& action = MenuItem(form, e.Name);
            EXPECT_EQ(action.text().toStdString(), e.Caption);
            if (e.DropDown != nullptr) {
                EXPECT_TRUE(Control<QMenu>(form, e.DropDown).actions().contains(&action));
            }
            if (action.menu() != nullptr || e.Command) {
                continue;
            }
            const Lines before = ShownLines(Panel(form));
            action.trigger();
            if (e.Topic != nullptr) {
                EXPECT_TRUE(Panel(form).isVisible());
                EXPECT_EQ(ShownLines(Panel(form)), TopicLines(e.Topic));
                action.trigger();
                EXPECT_EQ(ShownLines(Panel(form)), TopicLines(e.Topic)) << "shown once";
            } else if (e.File != nullptr) {
                EXPECT_TRUE(Panel(form).isVisible());
                EXPECT_EQ(ShownLines(Panel(form)), FileLines(e.File));
            } else {
                EXPECT_FALSE(Panel(form).isVisible()) << "Close Help hides the panel";
                EXPECT_EQ(ShownLines(Panel(form)), before);
                action.trigger();
                EXPECT_FALSE(Panel(form).isVisible());
            }
        }
        EXPECT_TRUE(dialogs.Shown().empty());
    }

    // The help files only in the current folder, so a test can leave one out.
    void SetUp() override { app.SetDataFolders({std::filesystem::path()}); }

    TemporaryCurrentDirectory dir;
};

TEST_F(HelpMenus, EveryTitlePageCommandShowsItsTopicOrFile) {
    int index = 0;
    for (const Entry& e : kTitleMenu) {
        if (e.File != nullptr) {
            dir.Write(e.File, FileContent(e.File, index++));
        }
    }
    screens.TitlePage->Show();
    EXPECT_FALSE(Panel(*screens.TitlePage).isVisible()) << "hidden at start";
    CheckMenu(*screens.TitlePage, kTitleMenu);

    // Read afresh each time.
    dir.Write("Disclaim.txt", "DISCLAIMER\nchanged\n");
    Choose(*screens.TitlePage, "mnuDisclaimer");
    EXPECT_EQ(ShownLines(Panel(*screens.TitlePage)), (Lines{"DISCLAIMER", "changed"}));
    // The title page's own LoadFile fills the panel the same way.
    screens.TitlePage->LoadFile("About.txt");
    EXPECT_EQ(ShownLines(Panel(*screens.TitlePage)), FileLines("About.txt"));
}

// The drop-downs are drawn in the menu bar's face, the screens' bold serif.
TEST_F(HelpMenus, DropDownsUseTheFaceOfTheMenuBar) {
    for (const TForm* form : {static_cast<const TForm*>(screens.TitlePage),
                              static_cast<const TForm*>(screens.DataInput),
                              static_cast<const TForm*>(screens.DisplayScreen)}) {
        const QFont bar = form->menuBar()->font();
        EXPECT_TRUE(bar.bold()) << form->Name();
        for (const QMenu* menu : form->findChildren<QMenu*>()) {
            SCOPED_TRACE(menu->objectName().toStdString());
            EXPECT_EQ(menu->font().family(), bar.family());
            EXPECT_EQ(menu->font().bold(), bar.bold());
            EXPECT_EQ(menu->font().pixelSize(), bar.pixelSize());
        }
    }
}

TEST_F(HelpMenus, EveryDataInputCommandShowsItsTopic) {
    screens.TitlePage->Show();
    Click(Control<QPushButton>(*screens.TitlePage, "btnContinue"));
    CheckMenu(*screens.DataInput, kDataInputMenu);
    EXPECT_FALSE(Panel(*screens.TitlePage).isVisible()) << "each screen has its own panel";
}

TEST_F(HelpMenus, MissingFileReportsFileNotFoundAndKeepsWhatThePanelShowed) {
    screens.TitlePage->Show();
    Choose(*screens.TitlePage, "mnuAbout");
    EXPECT_TRUE(Panel(*screens.TitlePage).isVisible());
    EXPECT_EQ(ShownLines(Panel(*screens.TitlePage)), Lines{});
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Kind, DialogKind::Error);
    EXPECT_EQ(dialogs.Shown()[0].Caption, app.Title());
    EXPECT_EQ(dialogs.Shown()[0].Text, "File not found: About.txt.");

    Choose(*screens.TitlePage, "mnuUsingHelp");
    EXPECT_EQ(ShownLines(Panel(*screens.TitlePage)), TopicLines("USING HELP"));

    dialogs.ClearShown();
    Choose(*screens.TitlePage, "mnuPurpose");
    Choose(*screens.TitlePage, "mnuContact");
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Text, "File not found: Contact.txt.");
    EXPECT_TRUE(Panel(*screens.TitlePage).isVisible());
    EXPECT_EQ(ShownLines(Panel(*screens.TitlePage)), TopicLines("PROGRAM PURPOSE"));
    EXPECT_TRUE(screens.TitlePage->IsActive()) << "the program goes on";
}

// Nothing named like a help file holds the window: a FIFO gets the box of a file that cannot be
// read, at once, and a file of the largest size shown, one line without a space, is shown whole.
TEST_F(HelpMenus, NoHelpFileHoldsTheWindow) {
    ASSERT_EQ(mkfifo("About.txt", 0600), 0);
    const std::string line(TMemo::MaxFileSize - 1, 'A');
    dir.Write("Disclaim.txt", line);
    TTitlePage& title = *screens.TitlePage;
    title.Show();
    Choose(title, "mnuPurpose");

    {
        FifoRescue rescue("About.txt");
        Choose(title, "mnuAbout");
        EXPECT_FALSE(rescue.Finish()) << "the FIFO was waited for";
    }
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Kind, DialogKind::Error);
    EXPECT_EQ(dialogs.Shown()[0].Text, "About.txt cannot be read.");
    EXPECT_TRUE(Panel(title).isVisible());
    EXPECT_EQ(ShownLines(Panel(title)), TopicLines("PROGRAM PURPOSE"));

    Choose(title, "mnuDisclaimer");
    QPixmap painted = title.grab(); // laid out and drawn, as the person sees it
    EXPECT_FALSE(painted.isNull());
    EXPECT_EQ(title.memoDisplay.Lines(), Lines{line});
    EXPECT_EQ(Panel(title).toPlainText().remove(QChar('\n')).size(), qsizetype(line.size()));
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

// Started from another folder, the program still finds the help files it was built with.
TEST_F(HelpMenus, FileTopicsWorkFromAnyFolder) {
    app.SetDataFolders(HelpFolders()); // as the program has them
    screens.TitlePage->Show();
    for (const Entry& e : kTitleMenu) {
        if (e.File == nullptr) {
            continue;
        }
        SCOPED_TRACE(e.File);
        QFile shipped(QString::fromStdString(PELLADON_HELP_SOURCE_DIR "/" + std::string(e.File)));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        Choose(*screens.TitlePage, e.Name);
        EXPECT_EQ(ShownLines(Panel(*screens.TitlePage)),
                  SplitLines(shipped.readAll().toStdString()));
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(HelpMenus, EveryTopicTakesTheFocusAndCloseHelpGivesItBack) {
    dir.Write("Describe.txt", "DESCRIPTION\n");
    TTitlePage& title = *screens.TitlePage;
    title.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&title));
    auto& next = Control<QPushButton>(title, "btnContinue");
    next.setFocus();

    Choose(title, "mnuDataEntry");
    EXPECT_TRUE(Panel(title).hasFocus());
    Choose(title, "mnuDescription");
    EXPECT_TRUE(Panel(title).hasFocus());
    Choose(title, "mnuCloseHelp");
    EXPECT_TRUE(next.hasFocus());

    Choose(title, "mnuOmbudsman"); // missing
    EXPECT_TRUE(next.hasFocus()) << "a file that cannot be opened moves no focus";

    // On the Data Input screen the panel covers the control that had the focus.
    Click(next);
    ASSERT_TRUE(QTest::qWaitForWindowActive(screens.DataInput));
    auto& ira = Control<QLineEdit>(*screens.DataInput, "editIRA");
    ira.setFocus();
    Choose(*screens.DataInput, "mnuIRA");
    EXPECT_TRUE(Panel(*screens.DataInput).isVisible());
    EXPECT_TRUE(Panel(*screens.DataInput).hasFocus());
    Choose(*screens.DataInput, "mnuCloseHelp");
    EXPECT_TRUE(ira.hasFocus());
}

// While a topic covers a screen's controls, the keys go to the topic: they scroll it, and none
// reaches a control out of sight under it, Tab included. Closing the topic gives the keys back.
TEST_F(HelpMenus, KeysGoToTheShownTopicNotToTheControlsUnderIt) {
    screens.TitlePage->Show();
    Click(Control<QPushButton>(*screens.TitlePage, "btnContinue"));
    TDataInput& input = *screens.DataInput;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&input));
    auto& spouse = Control<QLineEdit>(input, "editBirthYrSp");
    Click(spouse);
    Type(spouse, "1963");
    ASSERT_EQ(plan.BirthYrSp, 1963);

    Choose(input, "mnuAboutTaxLaw"); // longer than the panel
    QPlainTextEdit& panel = Panel(input);
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_1, Qt::Key_Tab,
                              Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(panel.hasFocus()) << key;
    }
    EXPECT_EQ(spouse.text(), "1963") << "nothing changes under the topic";
    EXPECT_EQ(plan.BirthYrSp, 1963);
    EXPECT_TRUE(input.IsActive()) << "no covered button was pressed";
    QTest::keyClick(&panel, Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(panel.verticalScrollBar()->value(), 0) << "the keys scroll the topic";

    Choose(input, "mnuCloseHelp");
    EXPECT_TRUE(spouse.hasFocus());
    QTest::keyClick(&spouse, Qt::Key_End);
    QTest::keyClick(&spouse, Qt::Key_Backspace);
    EXPECT_EQ(plan.BirthYrSp, 196) << "in sight again, the edit takes the keys";

    // The Results Table: the topic covers the table's rows and every button.
    Type(spouse, "3");
    Enter(input, "editBirthYr", QString::number(plan.CurrentYear - 62));
    Control<QPushButton>(input, "btnShowData").click();
    TDisplayScreen& results = *screens.DisplayScreen;
    ASSERT_TRUE(results.IsActive());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
    ASSERT_TRUE(results.btn1000Up.HasFocus());
    const std::string total = results.editTotalFedTax.Text();
    Choose(results, "mnuHints");
    for (const Qt::Key key :
         {Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Up, Qt::Key_Return}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(results.memoDisplay.HasFocus()) << key;
    }
    EXPECT_EQ(results.editTotalFedTax.Text(), total) << "no button was pressed";
    Choose(results, "mnuCloseHelp");
    EXPECT_TRUE(results.btn1000Up.HasFocus());

    // The title page's topic lies between the title and the buttons: Tab reaches them.
    screens.TitlePage->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screens.TitlePage));
    Choose(*screens.TitlePage, "mnuUsingHelp");
    ASSERT_TRUE(Panel(*screens.TitlePage).hasFocus());
    QTest::keyClick(&Panel(*screens.TitlePage), Qt::Key_Tab);
    EXPECT_TRUE(Control<QPushButton>(*screens.TitlePage, "btnExit").hasFocus());
    EXPECT_TRUE(dialogs.Shown().empty());
}

// What a person could change on a screen: every edit's text and every button's check.
std::string ScreenState(const TForm& form) {
    std::string state;
    for (const QLineEdit* edit : form.centralWidget()->findChildren<QLineEdit*>()) {
        state += edit->objectName().toStdString() + "=" + edit->text().toStdString() + ";";
    }
    for (const QAbstractButton* button : form.centralWidget()->findChildren<QAbstractButton*>()) {
        state += button->isChecked() ? '1' : '0';
    }
    return state;
}

// On each screen, from the panel and from whatever in view a key reaches, no key moves the
// focus onto a control under the topic or changes one; closing the topic gives the focus back.
// The Data Input case is the one a person met under 2026 law: the conversion chosen, the
// spouse's birth year clicked, a topic, then Tab and the arrow keys.
TEST_F(HelpMenus, NoKeyFromTheTopicReachesAControlUnderIt) {
    using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    const Keys walk = {{Qt::Key_Tab, {}},       {Qt::Key_Up, {}},      {Qt::Key_Tab, {}},
                       {Qt::Key_Down, {}},      {Qt::Key_Backtab, {}}, {Qt::Key_Left, {}},
                       {Qt::Key_Right, {}},     {Qt::Key_Tab, {}},     {Qt::Key_Tab, {}},
                       {Qt::Key_Space, {}},     {Qt::Key_Backtab, {}}, {Qt::Key_Down, {}},
                       {Qt::Key_Backspace, {}}, {Qt::Key_1, {}}};
    Keys withAccessKeys = walk;
    withAccessKeys.insert(withAccessKeys.end(), {{Qt::Key_S, Qt::AltModifier},
                                                 {Qt::Key_E, Qt::AltModifier},
                                                 {Qt::Key_U, Qt::AltModifier},
                                                 {Qt::Key_I, Qt::AltModifier}});

    screens.TitlePage->Show();
    Click(Control<QPushButton>(*screens.TitlePage, "btnContinue"));
    TDataInput& input = *screens.DataInput;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&input));
    Enter(input, "editBirthYr", QString::number(plan.CurrentYear - 62));
    Choose(input, "mnuLaw2026");
    Click(Control<QAbstractButton>(input, "RadioBtnToRoth"));
    ASSERT_EQ(plan.EarlyTo, EarlyDestination::Roth);

    const auto check = [&](TForm& form, const char* topic, QWidget& focused, const Keys& keys) {
        SCOPED_TRACE(form.objectName().toStdString());
        focused.setFocus();
        const std::string before = ScreenState(form);
        const std::string status = plan.FilingStatus;
        const auto early = plan.EarlyTo;
        Choose(form, topic);
        QPlainTextEdit& panel = Panel(form);
        ASSERT_TRUE(panel.hasFocus());
        for (const auto& [key, modifiers] : keys) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            const QRect area(focus->mapTo(form.centralWidget(), QPoint(0, 0)), focus->size());
            EXPECT_TRUE(focus == &panel || !panel.geometry().intersects(area))
                << focus->objectName().toStdString() << " took the focus under the topic";
            EXPECT_TRUE(form.IsActive()) << "no covered button was pressed";
        }
        QTest::qWait(150); // a press by an access key would come after its animation
        EXPECT_EQ(ScreenState(form), before);
        EXPECT_EQ(plan.FilingStatus, status);
        EXPECT_EQ(plan.EarlyTo, early);
        panel.setFocus();
        Choose(form, "mnuCloseHelp");
        EXPECT_TRUE(focused.hasFocus()) << "the focus is back";
    };
    check(input, "mnuAgeData", Control<QLineEdit>(input, "editBirthYrSp"), withAccessKeys);
    check(input, "mnuAboutTaxLaw", Control<QAbstractButton>(input, "RadioBtnToRoth"),
          withAccessKeys);

    Control<QPushButton>(input, "btnShowData").click();
    TDisplayScreen& results = *screens.DisplayScreen;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
    const std::string total = results.editTotalFedTax.Text();
    check(results, "mnuHints", *results.btn1000Up.Widget(), withAccessKeys);
    EXPECT_EQ(results.editTotalFedTax.Text(), total);

    // The title page's buttons lie in view below its topic: only they take the keys.
    screens.TitlePage->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screens.TitlePage));
    check(*screens.TitlePage, "mnuUsingHelp", Control<QPushButton>(*screens.TitlePage, "btnExit"),
          {{Qt::Key_Tab, {}},
           {Qt::Key_Up, {}},
           {Qt::Key_Backtab, {}},
           {Qt::Key_Down, {}},
           {Qt::Key_Backtab, {}},
           {Qt::Key_Left, {}}});
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(HelpMenus, TopicLeftOpenOnDataInputSurvivesAVisitToTheResults) {
    screens.TitlePage->Show();
    Click(Control<QPushButton>(*screens.TitlePage, "btnContinue"));
    auto& birth = Control<QLineEdit>(*screens.DataInput, "editBirthYr");
    Click(birth);
    Type(birth, QString::number(plan.CurrentYear - 62));
    Choose(*screens.DataInput, "mnuBudget");

    // The panel covers the button (no key reaches it); pressed all the same, it shows the results.
    Control<QPushButton>(*screens.DataInput, "btnShowData").click();
    ASSERT_TRUE(screens.DisplayScreen->IsActive());
    screens.DataInput->Show();
    EXPECT_TRUE(Panel(*screens.DataInput).isVisible());
    EXPECT_EQ(ShownLines(Panel(*screens.DataInput)), TopicLines("MONTHLY BUDGET"));

    Choose(*screens.DataInput, "mnuCloseHelp");
    EXPECT_FALSE(Panel(*screens.DataInput).isVisible());
}

} // namespace
