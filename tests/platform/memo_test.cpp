#include "platform/memo.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "../fifo_rescue.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/platform_error.h"
#include "platform/radio_button.h"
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

// Until the panel is first needed a stand-in holds its place; the text control made then has
// its name, place, size, font, spoken name and place in the tab order, and the stand-in goes.
TEST_F(MemoFixture, TheTextControlMadeWhenFirstShownTakesThePanelsPlace) {
    memo.SetAccessibleName("Help");
    form.SetTabOrder({&before, &memo, &after});
    memo.Show();
    const auto named = form.ClientArea()->findChildren<QWidget*>(QStringLiteral("memoDisplay"),
                                                                 Qt::FindDirectChildrenOnly);
    ASSERT_EQ(named.size(), 1) << "the stand-in is gone";
    auto* edit = qobject_cast<QPlainTextEdit*>(named.front());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit, memo.TextEdit());
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->geometry(), QRect(8, 48, 609, 233));
    EXPECT_EQ(edit->font().pixelSize(), 16);
    EXPECT_TRUE(edit->font().bold());
    EXPECT_EQ(edit->accessibleName(), "Help");
    // Where each lies in the focus chain, counted from the first.
    const auto place = [this](const QWidget* wanted) {
        int steps = 0;
        for (QWidget* w = before.Widget(); steps < 100; w = w->nextInFocusChain(), ++steps) {
            if (w == wanted) {
                return steps;
            }
        }
        return -1;
    };
    EXPECT_GT(place(edit), 0);
    EXPECT_LT(place(edit), place(after.Widget()));
}

TEST_F(MemoFixture, ShowsInFrontOfTheOtherControls) {
    memo.Show();
    const QObjectList& children = form.ClientArea()->children();
    EXPECT_EQ(children.indexOf(memo.Widget()), children.size() - 1)
        << "last child = drawn on top, even over a control made after it";
    EXPECT_EQ(form.ClientArea()->childAt(20, 60), memo.TextEdit()->viewport());
}

// A form whose panel covers some of its controls and leaves others in view, made in an order
// that puts covered and uncovered controls next to each other in the Tab chain and the radio
// buttons of one group above and below one another.
class CoveringPanel : public testing::Test, public AppFixture {
protected:
    CoveringPanel() {
        toSavings.SetChecked(true);
        for (TButton* button : {&go, &near}) {
            button->OnClick = [this, button] { pressed.push_back(button->Name()); };
        }
        form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        memo.SetLines({"A TOPIC", " ", "Its text."});
    }

    bool Covered(const QWidget& w) const {
        const QRect area(w.mapTo(form.ClientArea(), QPoint(0, 0)), w.size());
        return memo.Widget()->geometry().intersects(area);
    }
    // What a person could change under the panel: the covered edit's text and which radio
    // button of the group is checked.
    std::string State() const {
        std::string state = hidden.Widget()->property("text").toString().toStdString();
        for (const TRadioButton* radio : {&toSavings, &toHidden, &toEdge, &toRoth}) {
            state += radio->Checked() ? '1' : '0';
        }
        return state;
    }
    void ShowPanel() {
        memo.Show();
        memo.TakeFocus();
    }
    void ClosePanel() {
        memo.ReturnFocus();
        memo.Hide();
    }

    TestForm& form = app.CreateForm<TestForm>("DataInput");
    TEdit shown{form, "editShown", "12", 8, 300, 60, 17};
    TEdit hidden{form, "editHidden", "34", 100, 100, 60, 17};
    TRadioButton toSavings{form, "RadioToSavings", "to savings", 8, 320, 120, 13};
    TRadioButton toHidden{form, "RadioToHidden", "under the panel", 100, 200, 120, 13};
    TRadioButton toEdge{form, "RadioToEdge", "half under it", 200, 275, 120, 13};
    TButton go{form, "btnGo", "&Go", 300, 150, 60, 25};
    TRadioButton toRoth{form, "RadioToRoth", "to Roth", 8, 340, 120, 13};
    TButton near{form, "btnNear", "&Near", 300, 300, 60, 25};
    TMemo memo{form, "memoDisplay", 8, 48, 609, 233};
    std::vector<std::string> pressed;
};

// While the panel shows, no key moves the focus onto a control it covers, checks a covered
// radio button or presses a covered button, from the panel or from a control in view.
TEST_F(CoveringPanel, NoKeyReachesACoveredControl) {
    ASSERT_TRUE(Covered(*hidden.Widget()));
    ASSERT_TRUE(Covered(*toHidden.Widget()));
    ASSERT_TRUE(Covered(*toEdge.Widget())) << "in part";
    ASSERT_TRUE(Covered(*go.Widget()));
    const struct {
        const char* Name;
        QWidget* Start; // the focus before the panel shows
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> Keys;
    } cases[] = {
        {"Tab round from the panel",
         hidden.Widget(),
         {{Qt::Key_Tab, {}},
          {Qt::Key_Tab, {}},
          {Qt::Key_Tab, {}},
          {Qt::Key_Tab, {}},
          {Qt::Key_Tab, {}},
          {Qt::Key_Tab, {}}}},
        {"Backtab round from the panel",
         hidden.Widget(),
         {{Qt::Key_Backtab, {}},
          {Qt::Key_Backtab, {}},
          {Qt::Key_Backtab, {}},
          {Qt::Key_Backtab, {}},
          {Qt::Key_Backtab, {}},
          {Qt::Key_Backtab, {}}}},
        {"arrows among the radio buttons",
         toSavings.Widget(),
         {{Qt::Key_Tab, {}},
          {Qt::Key_Tab, {}},
          {Qt::Key_Up, {}},
          {Qt::Key_Up, {}},
          {Qt::Key_Right, {}},
          {Qt::Key_Left, {}},
          {Qt::Key_Down, {}},
          {Qt::Key_Up, {}},
          {Qt::Key_Up, {}}}},
        {"Tab then arrows",
         shown.Widget(),
         {{Qt::Key_Backtab, {}},
          {Qt::Key_Up, {}},
          {Qt::Key_Left, {}},
          {Qt::Key_Tab, {}},
          {Qt::Key_Down, {}},
          {Qt::Key_Up, {}},
          {Qt::Key_Space, {}},
          {Qt::Key_Up, {}}}},
        {"access keys",
         toSavings.Widget(),
         {{Qt::Key_G, Qt::AltModifier},
          {Qt::Key_Tab, {}},
          {Qt::Key_G, Qt::AltModifier},
          {Qt::Key_Backspace, {}},
          {Qt::Key_1, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        toSavings.SetChecked(true);
        pressed.clear();
        c.Start->setFocus();
        ShowPanel();
        ASSERT_TRUE(memo.TextEdit()->hasFocus());
        const std::string before = State();
        std::vector<std::string> reached;
        for (const auto& [key, modifiers] : c.Keys) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_TRUE(focus == memo.TextEdit() || !Covered(*focus))
                << focus->objectName().toStdString() << " has the focus under the panel";
            reached.push_back(focus->objectName().toStdString());
        }
        QTest::qWait(150); // a button's press by its access key is animated
        EXPECT_EQ(State(), before) << "nothing under the panel changed";
        EXPECT_TRUE(std::find(pressed.begin(), pressed.end(), "btnGo") == pressed.end());
        ClosePanel();
    }
}

// The keys still move among the controls in view, and once the panel closes every control
// takes the focus and its keys again, the focus back where the topic found it.
TEST_F(CoveringPanel, ControlsInViewKeepTheirKeysAndAllGetThemBackOnClose) {
    toSavings.Widget()->setFocus();
    ShowPanel();
    QTest::keyClick(memo.TextEdit(), Qt::Key_Tab);
    EXPECT_TRUE(shown.Widget()->hasFocus() || toSavings.Widget()->hasFocus() ||
                toRoth.Widget()->hasFocus() || near.Widget()->hasFocus());
    toSavings.Widget()->setFocus();
    QTest::keyClick(toSavings.Widget(), Qt::Key_Down);
    EXPECT_TRUE(toRoth.Checked()) << "the radio button in view below is chosen";
    QTest::keyClick(toRoth.Widget(), Qt::Key_N, Qt::AltModifier);
    QTest::qWait(150);
    EXPECT_EQ(pressed, std::vector<std::string>{"btnNear"}) << "a button in view keeps its key";

    memo.TakeFocus();
    ClosePanel();
    EXPECT_TRUE(near.Widget()->hasFocus()) << "the focus goes back";
    EXPECT_EQ(hidden.Widget()->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(go.Widget()->focusPolicy(), Qt::StrongFocus);
    toRoth.Widget()->setFocus();
    QTest::keyClick(toRoth.Widget(), Qt::Key_Up);
    EXPECT_TRUE(toSavings.Checked());
    QTest::keyClick(toSavings.Widget(), Qt::Key_Up);
    EXPECT_TRUE(toHidden.Checked()) << "in view again, the arrow reaches it";
    EXPECT_TRUE(toHidden.Widget()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    QTest::qWait(150);
    EXPECT_EQ(pressed, (std::vector<std::string>{"btnNear", "btnGo"}));
}

// A panel shown while a control under it has the focus takes the focus, so that the keys never
// go on reaching the covered control; the focus comes back to it when the panel closes.
TEST_F(CoveringPanel, ShowingThePanelTakesTheFocusFromACoveredControl) {
    hidden.Widget()->setFocus();
    memo.Show();
    EXPECT_TRUE(memo.TextEdit()->hasFocus());
    QTest::keyClick(memo.TextEdit(), Qt::Key_Backspace);
    EXPECT_EQ(hidden.Widget()->property("text").toString(), "34");
    ClosePanel();
    EXPECT_TRUE(hidden.Widget()->hasFocus());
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

// A socket file bound in the current folder, for as long as it lives.
class BoundSocket {
public:
    explicit BoundSocket(const std::string& name) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        name.copy(address.sun_path, sizeof(address.sun_path) - 1);
        bound_ = fd_ >= 0 &&
                 ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~BoundSocket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;
    bool Bound() const { return bound_; }

private:
    int fd_;
    bool bound_ = false;
};

// Only a regular file is read: whatever else bears a help file's name is refused at once, as a
// file that cannot be read, and the panel keeps what it showed.
TEST_F(MemoFixture, NothingButARegularFileIsOpened) {
    ASSERT_EQ(mkfifo("About.txt", 0600), 0);
    const BoundSocket socket("Contact.txt");
    ASSERT_TRUE(socket.Bound());
    std::filesystem::create_symlink("/dev/zero", "Disclaim.txt");
    std::filesystem::create_symlink("About.txt", "Ombudsmn.txt");

    memo.SetLines({"PROGRAM PURPOSE"});
    for (const char* name :
         {"About.txt", "Contact.txt", "Disclaim.txt", "Ombudsmn.txt", "/dev/null"}) {
        SCOPED_TRACE(name);
        FifoRescue rescue("About.txt");
        try {
            memo.LoadFromFile(name);
            ADD_FAILURE() << "no error";
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.what(),
                      std::filesystem::path(name).filename().string() + " cannot be read");
        }
        EXPECT_FALSE(rescue.Finish()) << "the load waited for a writer";
        EXPECT_EQ(memo.Lines(), Lines{"PROGRAM PURPOSE"});
    }

    // A link to a regular file is that file.
    Write("Install.txt", "INSTALL\n");
    std::filesystem::create_symlink("Install.txt", "Describe.txt");
    memo.LoadFromFile("Describe.txt");
    EXPECT_EQ(memo.Lines(), Lines{"INSTALL"});
}

// What the panel lays out, paragraph by paragraph.
std::vector<QString> ShownParagraphs(const TMemo& memo) {
    std::vector<QString> paragraphs;
    const QTextDocument* document = memo.TextEdit()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        paragraphs.push_back(block.text());
    }
    return paragraphs;
}

// A line of any length is kept whole, and reaches the panel in pieces short enough to lay out at
// once: each of at most LongestShownLine characters, ending after a space where there is one,
// never between the halves of a character, together the line.
TEST_F(MemoFixture, LongLinesReachThePanelInPiecesButStayWhole) {
    constexpr int longest = TMemo::LongestShownLine;
    std::string words;
    while (words.size() < 5000) {
        words += "words ";
    }
    const std::string clef = "\xF0\x9D\x84\x9E"; // outside the basic plane: two UTF-16 halves
    const struct {
        const char* what;
        std::string line;
        std::vector<int> pieces; // the lengths shown, in UTF-16 characters
    } cases[] = {
        {"as long as allowed", std::string(longest, 'A'), {longest}},
        {"one more", std::string(longest + 1, 'A'), {longest, 1}},
        {"words", words, {1998, 1998, 1008}},
        {"a space at the end of a piece", std::string(longest - 1, 'A') + " B", {longest, 1}},
        {"a character across the cut", std::string(longest - 1, 'A') + clef, {longest - 1, 2}},
        {"filling 1 MiB with the lines around it", std::string(TMemo::MaxFileSize - 11, 'A'), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("About.txt", "HEAD\n" + c.line + "\nTAIL\n");
        memo.LoadFromFile("About.txt");
        EXPECT_EQ(memo.Lines(), (Lines{"HEAD", c.line, "TAIL"}));

        std::vector<QString> shown = ShownParagraphs(memo);
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown.front(), "HEAD");
        EXPECT_EQ(shown.back(), "TAIL");
        shown = std::vector<QString>(shown.begin() + 1, shown.end() - 1);
        QString joined;
        std::vector<int> lengths;
        for (const QString& piece : shown) {
            EXPECT_LE(piece.size(), longest);
            joined += piece;
            lengths.push_back(static_cast<int>(piece.size()));
        }
        EXPECT_EQ(joined, QString::fromUtf8(c.line.data(), qsizetype(c.line.size())));
        if (!c.pieces.empty()) {
            EXPECT_EQ(lengths, c.pieces);
        } else {
            EXPECT_EQ(shown.size(), (c.line.size() + longest - 1) / longest);
        }
    }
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
