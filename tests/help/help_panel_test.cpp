/*
 * Drives the help panel, a memo on a small form, through ShowTopic, ShowFileTopic, LoadFile and
 * CloseHelp, and checks its lines, its visibility and the focus after the calls. The fixture makes
 * a temporary folder the current directory, so a file written by bare name is the one the panel
 * loads. A test of a failing load either calls the function directly and expects PlatformError, or
 * goes through Choose and reads the message from the scripted dialogs. Expected lines of built-in
 * topics come from FindTopic, so a change to their wording mostly needs no change here.
 */
#include "help/help_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "help/topics.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/platform_error.h"

namespace {

using Lines = std::vector<std::string>;

// A screen reduced to what the help menu touches: its panel, and a button that holds the focus
// before a topic is chosen.
class HelpScreen : public TForm {
public:
    explicit HelpScreen(TApplication& app)
        : TForm(app, "HelpScreen", "Help Screen", 1, 54, 634, 380, FontSpec{}),
          btnContinue(*this, "btnContinue", "&Continue", 264, 288, 105, 33),
          memoDisplay(*this, "memoDisplay", 8, 48, 609, 233) {}

    TButton btnContinue;
    TMemo memoDisplay;
};

// The heading becomes the first line, so a topic with 11 entries in Lines gives 12 here. The views
// are copied into strings to compare with what the memo returns.
Lines TopicLines(const HelpTopic& topic) {
    Lines lines{std::string(topic.Heading)};
    for (std::string_view line : topic.Lines) {
        lines.emplace_back(line);
    }
    return lines;
}

class HelpPanel : public testing::Test {
protected:
    // The old directory is read before the change, because TearDown needs it to go back. A failed
    // ASSERT here makes GoogleTest skip the test body, so the tests can use dialogs_ and screen_
    // without a null check.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        oldDir_ = QDir::currentPath();
        // File topics are looked up by bare name in the current directory.
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        // The application takes ownership of the dialogs; the pointer is kept only to read what
        // was shown.
        dialogs_ = &app_.InstallDialogs(std::make_unique<ScriptedDialogs>());
        screen_ = &app_.CreateForm<HelpScreen>();
    }
    // This runs before the members are destroyed, so the process has left the temporary folder
    // when dir_ deletes it.
    void TearDown() override { QDir::setCurrent(oldDir_); }

    // The file is opened without the Text flag, so line ends reach the disk exactly as given,
    // which the carriage return cases rely on. It is closed on return, before a load can read it.
    // A failed ASSERT ends only this helper; the calling test goes on.
    void WriteFile(const std::string& name, const std::string& content) {
        QFile file(QString::fromStdString(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content.data(), qint64(content.size())), qint64(content.size()));
    }

    // As a menu command runs it: inside the application's guard, which shows an escaping error.
    void Choose(const std::function<void()>& handler) { app_.Guard(handler); }

    TMemo& Panel() { return screen_->memoDisplay; }

    QTemporaryDir dir_;
    QString oldDir_;
    TApplication app_;
    ScriptedDialogs* dialogs_ = nullptr;
    HelpScreen* screen_ = nullptr;
};

TEST_F(HelpPanel, TopicReplacesTheWholeContentAndShowsTheSameTopicOnlyOnce) {
    const HelpTopic& purpose = FindTopic("PROGRAM PURPOSE");
    const HelpTopic& usingHelp = FindTopic("USING HELP");
    ASSERT_FALSE(Panel().IsVisible());

    ShowTopic(Panel(), purpose);
    // This test never calls Show on the form, so the panel must report itself visible without
    // that.
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_EQ(Panel().Lines(), TopicLines(purpose));
    // What the person sees: one text line per topic line, the separators included.
    EXPECT_EQ(Panel().TextEdit()->toPlainText().split('\n').size(),
              qsizetype(purpose.Lines.size() + 1));
    // The separator after the heading is a line of one space, not an empty line.
    EXPECT_TRUE(Panel().TextEdit()->toPlainText().startsWith("PROGRAM PURPOSE\n \nThis program"));

    ShowTopic(Panel(), usingHelp);
    EXPECT_EQ(Panel().Lines(), TopicLines(usingHelp));
    // Choosing the topic already shown must not append a second copy; comparing all the lines
    // would reveal one.
    ShowTopic(Panel(), usingHelp);
    EXPECT_EQ(Panel().Lines(), TopicLines(usingHelp));
    EXPECT_TRUE(Panel().IsVisible());
}

TEST_F(HelpPanel, CloseHidesAndKeepsTheContentAndIsHarmlessWhileHidden) {
    // Closing comes first here, on a panel that has shown nothing yet.
    CloseHelp(Panel());
    EXPECT_FALSE(Panel().IsVisible());
    EXPECT_TRUE(Panel().Lines().empty());

    const HelpTopic& hints = FindTopic("HINTS");
    ShowTopic(Panel(), hints);
    CloseHelp(Panel());
    EXPECT_FALSE(Panel().IsVisible());
    EXPECT_EQ(Panel().Lines(), TopicLines(hints));
    CloseHelp(Panel());
    EXPECT_FALSE(Panel().IsVisible());
    EXPECT_EQ(Panel().Lines(), TopicLines(hints));

    ShowTopic(Panel(), FindTopic("AGE"));
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_EQ(Panel().Lines(), TopicLines(FindTopic("AGE")));
}

TEST_F(HelpPanel, MissingFileOnAnEmptyPanelShowsItEmptyAndReportsTheError) {
    // ShowFileTopic throws for a missing file; the guard in Choose turns that into the dialog
    // checked below.
    Choose([&] { ShowFileTopic(Panel(), "About.txt"); });

    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_TRUE(Panel().Lines().empty());
    ASSERT_EQ(dialogs_->Shown().size(), 1u);
    EXPECT_EQ(dialogs_->Shown()[0].Kind, DialogKind::Error);
    EXPECT_EQ(dialogs_->Shown()[0].Text, "File not found: About.txt.");

    // The panel works as before afterwards.
    const HelpTopic& usingHelp = FindTopic("USING HELP");
    Choose([&] { ShowTopic(Panel(), usingHelp); });
    EXPECT_EQ(Panel().Lines(), TopicLines(usingHelp));
    // The count is still 1: the successful topic added no dialog.
    EXPECT_EQ(dialogs_->Shown().size(), 1u);
}

TEST_F(HelpPanel, MissingFileKeepsTheTopicThatIsShown) {
    const HelpTopic& purpose = FindTopic("PROGRAM PURPOSE");
    ShowTopic(Panel(), purpose);

    // Called without Choose, so the exception reaches the test instead of becoming a dialog.
    EXPECT_THROW(ShowFileTopic(Panel(), "Contact.txt"), PlatformError);
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_EQ(Panel().Lines(), TopicLines(purpose));

    // LoadFile alone must keep the old lines too, so it may not clear the panel before it has the
    // file.
    EXPECT_THROW(LoadFile(Panel(), "Contact.txt"), PlatformError);
    EXPECT_EQ(Panel().Lines(), TopicLines(purpose));
}

// The current folder first, then the folders after it: the first that has the file shows it.
TEST_F(HelpPanel, FileIsTakenFromTheFirstDataFolderThatHasIt) {
    QTemporaryDir besideProgram;
    QTemporaryDir installed;
    const auto write = [](const QTemporaryDir& folder, const std::string& text) {
        QFile file(folder.filePath("About.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str());
    };
    write(besideProgram, "beside the program\n");
    write(installed, "installed\n");
    // A folder of the file's name is no file.
    ASSERT_TRUE(QDir(besideProgram.path()).mkdir("Disclaim.txt"));
    // The empty path stands for the current folder. The order matters: the test removes About.txt
    // from one folder after another, and each load must fall through to the next.
    app_.SetDataFolders({std::filesystem::path(), besideProgram.path().toStdString(),
                         installed.path().toStdString()});

    WriteFile("About.txt", "current folder\n");
    LoadFile(Panel(), "About.txt");
    EXPECT_EQ(Panel().Lines(), Lines{"current folder"});
    QFile::remove("About.txt");
    LoadFile(Panel(), "About.txt");
    EXPECT_EQ(Panel().Lines(), Lines{"beside the program"});
    QFile::remove(besideProgram.filePath("About.txt"));
    LoadFile(Panel(), "About.txt");
    EXPECT_EQ(Panel().Lines(), Lines{"installed"});
    QFile::remove(installed.filePath("About.txt"));
    // No folder has About.txt any more, and Disclaim.txt exists only as a directory, so both calls
    // must report an error.
    Choose([&] { ShowFileTopic(Panel(), "About.txt"); });
    Choose([&] { ShowFileTopic(Panel(), "Disclaim.txt"); });
    ASSERT_EQ(dialogs_->Shown().size(), 2u);
    EXPECT_EQ(dialogs_->Shown()[0].Text, "File not found: About.txt.");
    EXPECT_EQ(dialogs_->Shown()[1].Text, "File not found: Disclaim.txt.");
    // The lines of the last load that worked are still there after two failures.
    EXPECT_EQ(Panel().Lines(), Lines{"installed"});
}

TEST_F(HelpPanel, HelpFoldersAreTheCurrentOneBesideTheProgramAndTheInstalledOne) {
    const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
    // Normalizing resolves the ".." in the text alone, without looking at the disk: a program in
    // /opt/app/bin gives /opt/app/share/pelladon/help. Paths compare by their text, so HelpFolders
    // must return the same normal form.
    const std::vector<std::filesystem::path> expected{
        std::filesystem::path(), program,
        (program / ".." / "share" / "pelladon" / "help").lexically_normal()};
    EXPECT_EQ(HelpFolders(), expected);
}

TEST_F(HelpPanel, FileLinesAreTheSameWhateverTheLineEnds) {
    // A line break ends a line rather than starting a new one: "ABOUT\n\n\nEnd\n" gives four
    // lines, with no empty fifth, and an empty file gives none. A carriage return before the line
    // feed must not stay in the line.
    const struct {
        const char* Name;
        std::string Content;
        Lines Expected;
    } cases[] = {
        {"line feeds", "ABOUT\n \nVersion 1.0.0\n", {"ABOUT", " ", "Version 1.0.0"}},
        {"carriage return and line feed",
         "ABOUT\r\n \r\nVersion 1.0.0\r\n",
         {"ABOUT", " ", "Version 1.0.0"}},
        {"no break after the last line",
         "ABOUT\r\n \r\nVersion 1.0.0",
         {"ABOUT", " ", "Version 1.0.0"}},
        {"empty lines kept", "ABOUT\n\n\nEnd\n", {"ABOUT", "", "", "End"}},
        {"spaces kept", "  indented\ttab  \n", {"  indented\ttab  "}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteFile("About.txt", c.Content);
        // A topic first, so an empty file has something to replace.
        ShowTopic(Panel(), FindTopic("SAVING DATA"));
        ShowFileTopic(Panel(), "About.txt");
        EXPECT_TRUE(Panel().IsVisible());
        EXPECT_EQ(Panel().Lines(), c.Expected);
    }
}

TEST_F(HelpPanel, FileIsReadAfreshEachTime) {
    WriteFile("Disclaim.txt", "DISCLAIMER\nfirst text\n");
    ShowFileTopic(Panel(), "Disclaim.txt");
    EXPECT_EQ(Panel().Lines(), (Lines{"DISCLAIMER", "first text"}));

    WriteFile("Disclaim.txt", "DISCLAIMER\nsecond text\nand more\n");
    ShowFileTopic(Panel(), "Disclaim.txt");
    EXPECT_EQ(Panel().Lines(), (Lines{"DISCLAIMER", "second text", "and more"}));

    // With the file gone, a copy kept from the earlier load must not stand in for it: the call has
    // to throw, though the panel keeps its lines.
    QFile::remove("Disclaim.txt");
    EXPECT_THROW(ShowFileTopic(Panel(), "Disclaim.txt"), PlatformError);
    EXPECT_EQ(Panel().Lines(), (Lines{"DISCLAIMER", "second text", "and more"}));
}

TEST_F(HelpPanel, EveryTopicTakesTheFocusAndClosingGivesItBack) {
    WriteFile("Describe.txt", "DESCRIPTION\n");
    screen_->Show();
    // Qt gives a widget the focus only in an active window, so the focus checks below would mean
    // nothing before this wait succeeds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen_));
    screen_->btnContinue.SetFocus();
    ASSERT_TRUE(screen_->btnContinue.HasFocus());

    ShowTopic(Panel(), FindTopic("DATA ENTRY"));
    EXPECT_TRUE(Panel().HasFocus());
    EXPECT_FALSE(screen_->btnContinue.HasFocus());
    CloseHelp(Panel());
    EXPECT_TRUE(screen_->btnContinue.HasFocus());

    // A file that cannot be opened moves no focus.
    Choose([&] { ShowFileTopic(Panel(), "Ombudsmn.txt"); });
    EXPECT_TRUE(screen_->btnContinue.HasFocus());

    ShowFileTopic(Panel(), "Describe.txt");
    EXPECT_TRUE(Panel().HasFocus());
    EXPECT_FALSE(screen_->btnContinue.HasFocus());

    // A topic after it keeps the focus on the panel, and closing still gives it back to where
    // the first topic found it.
    ShowTopic(Panel(), FindTopic("RESULTS TABLE"));
    EXPECT_TRUE(Panel().HasFocus());
    CloseHelp(Panel());
    EXPECT_TRUE(screen_->btnContinue.HasFocus());
}

// The six help files the build copies next to the programs: each is there under its exact
// name, loads, and keeps to plain ASCII with one line per paragraph, which the panel wraps.
TEST_F(HelpPanel, ShippedHelpFilesLoadFromTheProgramFolder) {
    // Leaves the temporary folder for the one with the copied files; TearDown still returns to the
    // original directory.
    ASSERT_TRUE(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    for (const char* name : {"Install.txt", "Describe.txt", "About.txt", "Contact.txt",
                             "Ombudsmn.txt", "Disclaim.txt"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_THROW(ShowFileTopic(Panel(), name));
        // The least a file can hold is a heading, a separator and one line of text.
        ASSERT_GE(Panel().Lines().size(), 3u);
        const std::vector<std::string>& lines = Panel().Lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            EXPECT_FALSE(line.empty()) << "paragraphs are separated by a line of one space";
            for (char c : line) {
                // Bytes from 0x80 up fail whether char is signed or not: they are either negative
                // or above the limit. Tabs and stray carriage returns fail as well.
                EXPECT_TRUE(c >= 0x20 && c < 0x7f) << line;
            }
            // A paragraph broken over lines leaves a line of prose that stops mid-sentence;
            // headings and the indented commands stand alone.
            const bool heading = QString::fromStdString(line).toUpper().toStdString() == line;
            const bool command = line.starts_with("   ");
            // Only a line followed directly by more text is checked; the last line and one before
            // a separator may end in anything.
            if (i + 1 < lines.size() && lines[i + 1] != " " && !heading && !command) {
                EXPECT_NE(std::string(".:;)").find(line.back()), std::string::npos)
                    << "a paragraph goes on after: " << line;
            }
        }
    }
}

} // namespace
