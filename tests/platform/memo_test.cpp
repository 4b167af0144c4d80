#include "platform/memo.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/button.h"
#include "platform/platform_error.h"
#include "test_form.h"

namespace {

using Lines = std::vector<std::string>;

TEST(SplitLines, AnyLineEndEndsALine) {
    struct Case {
        std::string content;
        Lines expected;
    };
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\rtwo\r", {"one", "two"}},
        {"one\r\n\r\nthree", {"one", "", "three"}},
        {"a\n\rb", {"a", "", "b"}}, // LF then CR: two line ends
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {" \n  x ", {" ", "  x "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitLines(c.content), c.expected) << '"' << c.content << '"';
    }
}

class MemoFixture : public testing::Test, public AppFixture {
protected:
    MemoFixture() {
        form.Show();
        EXPECT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    ~MemoFixture() override { QDir::setCurrent(previous); }

    static void Write(const std::string& name, const std::string& content) {
        std::ofstream(name, std::ios::binary) << content;
    }
    std::string Shown() const { return memo.TextEdit()->toPlainText().toStdString(); }

    TestForm& form = app.CreateForm<TestForm>("TitlePage");
    TButton before{form, "btnContinue", "&Continue", 264, 288, 105, 33};
    TMemo memo{form, "memoDisplay", 8, 48, 609, 233, FontSpec{"Times New Roman", 16, true, false}};
    TButton after{form, "btnExit", "&Exit", 8, 48, 65, 33};
    QTemporaryDir dir;
    QString previous;
};

TEST_F(MemoFixture, StartsHiddenEmptyReadOnlyAndWrapping) {
    EXPECT_FALSE(memo.IsVisible());
    EXPECT_TRUE(memo.Lines().empty());
    QPlainTextEdit* edit = memo.TextEdit();
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    memo.SetVerticalScrollBar(true);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(MemoFixture, ShowsInFrontOfTheOtherControls) {
    memo.Show();
    const QObjectList& children = form.ClientArea()->children();
    EXPECT_EQ(children.indexOf(memo.Widget()), children.size() - 1)
        << "last child = drawn on top, even over a control made after it";
    EXPECT_EQ(form.ClientArea()->childAt(20, 60), memo.TextEdit()->viewport());
}

TEST_F(MemoFixture, SetLinesReplacesWhatIsShown) {
    memo.SetLines({"USING HELP", " ", "Choose a topic."});
    EXPECT_EQ(memo.Lines(), (Lines{"USING HELP", " ", "Choose a topic."}));
    EXPECT_EQ(Shown(), "USING HELP\n \nChoose a topic.");
    memo.SetLines({});
    EXPECT_TRUE(memo.Lines().empty());
    EXPECT_EQ(Shown(), "");
    memo.SetLines({"first"});
    EXPECT_EQ(Shown(), "first");
}

TEST_F(MemoFixture, PersonCannotChangeTheText) {
    memo.SetLines({"fixed"});
    memo.Show();
    memo.SetFocus();
    EXPECT_TRUE(memo.HasFocus());
    QTest::keyClicks(memo.TextEdit(), "abc");
    QTest::keyClick(memo.TextEdit(), Qt::Key_Backspace);
    EXPECT_EQ(Shown(), "fixed");
}

TEST_F(MemoFixture, LoadsFilesWithAnyLineEnds) {
    struct Case {
        const char* name;
        std::string content;
    };
    const Lines expected{"About", " ", "Second line"};
    for (const Case& c :
         {Case{"crlf.txt", "About\r\n \r\nSecond line\r\n"},
          Case{"lf.txt", "About\n \nSecond line\n"}, Case{"cr.txt", "About\r \rSecond line\r"},
          Case{"noend.txt", "About\n \r\nSecond line"}}) {
        Write(c.name, c.content);
        memo.LoadFromFile(c.name);
        EXPECT_EQ(memo.Lines(), expected) << c.name;
        EXPECT_EQ(Shown(), "About\n \nSecond line") << c.name;
    }
}

TEST_F(MemoFixture, EmptyFileGivesNoLines) {
    memo.SetLines({"old"});
    Write("Empty.txt", "");
    memo.LoadFromFile("Empty.txt");
    EXPECT_TRUE(memo.Lines().empty());
    EXPECT_EQ(Shown(), "");
}

TEST_F(MemoFixture, MissingFileThrowsAndKeepsTheContent) {
    memo.SetLines({"PROGRAM PURPOSE", "text"});
    for (const char* name : {"Contact.txt", "", "."}) {
        try {
            memo.LoadFromFile(name);
            ADD_FAILURE() << "no error for '" << name << "'";
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.what(),
                      "File not found: " + std::filesystem::path(name).filename().string());
        }
        EXPECT_EQ(memo.Lines(), (Lines{"PROGRAM PURPOSE", "text"})) << name;
    }
}

// A help text is a few kilobytes: up to 1 MiB is shown, a larger file is refused with its own
// error before it is read whole, and the panel keeps what it showed.
TEST_F(MemoFixture, FileLargerThanOneMebibyteIsRefused) {
    ASSERT_EQ(TMemo::MaxFileSize, 1024u * 1024u);
    const std::string line(1023, 'x');
    std::string content;
    while (content.size() < TMemo::MaxFileSize) {
        content += line + "\n";
    }
    ASSERT_EQ(content.size(), TMemo::MaxFileSize);
    Write("About.txt", content);
    memo.LoadFromFile("About.txt");
    EXPECT_EQ(memo.Lines().size(), 1024u);

    memo.SetLines({"PROGRAM PURPOSE"});
    for (const std::size_t size : {TMemo::MaxFileSize + 1, 50 * TMemo::MaxFileSize}) {
        std::filesystem::resize_file("About.txt", size);
        try {
            memo.LoadFromFile("About.txt");
            ADD_FAILURE() << "no error for " << size << " bytes";
        } catch (const PlatformError& e) {
            EXPECT_STREQ(e.what(), "About.txt is too large to show");
        }
        EXPECT_EQ(memo.Lines(), Lines{"PROGRAM PURPOSE"});
    }
}

TEST_F(MemoFixture, FileThatCannotBeReadSaysSo) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads a file whatever its mode";
    }
    Write("Contact.txt", "CONTACT\n");
    std::filesystem::permissions("Contact.txt", std::filesystem::perms::none);
    memo.SetLines({"PROGRAM PURPOSE"});
    try {
        memo.LoadFromFile("Contact.txt");
        ADD_FAILURE() << "no error";
    } catch (const PlatformError& e) {
        EXPECT_STREQ(e.what(), "Contact.txt cannot be read");
    }
    EXPECT_EQ(memo.Lines(), Lines{"PROGRAM PURPOSE"});
    std::filesystem::permissions("Contact.txt", std::filesystem::perms::owner_all);
}

TEST_F(MemoFixture, FileIsReadAfreshEachTime) {
    Write("About.txt", "v1\n");
    memo.LoadFromFile("About.txt");
    Write("About.txt", "v2\n");
    memo.LoadFromFile("About.txt");
    EXPECT_EQ(memo.Lines(), (Lines{"v2"}));
}

TEST_F(MemoFixture, EightBitTextIsShownAndKeptByteForByte) {
    Write("latin1.txt", "caf\xE9\n");
    memo.LoadFromFile("latin1.txt");
    EXPECT_EQ(memo.Lines(), (Lines{"caf\xE9"}));
    EXPECT_EQ(memo.TextEdit()->toPlainText(), QString::fromUtf8("caf\xC3\xA9"));
    memo.SetLines({"caf\xC3\xA9"});
    EXPECT_EQ(memo.TextEdit()->toPlainText(), QString::fromUtf8("caf\xC3\xA9"))
        << "UTF-8 text shows as UTF-8";
}

} // namespace
