/*
 * Tests the edit control from both sides: writes by the program and typing, pasting or clicking by
 * a person. The first fixture attaches a change handler that rewrites bad text from inside the
 * change event, so its tests count calls and nesting depth. The second attaches an entry rule that
 * cleans or refuses a person's change before the handler sees it, so its tests compare text,
 * caret, selection and beeps. Both show the form and attach handlers before the test body runs, so
 * tests clear the counters or records after their own setup writes.
 */
#include "platform/edit.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/conversions.h"
#include "test_form.h"

namespace {

// An edit whose change handler does what the input screen's checks do: a text that is not a
// whole number of at least 0 is put back from the stored value, then the text is stored.
class EditFixture : public testing::Test, public AppFixture {
protected:
    EditFixture() {
        form.Show();
        edit.OnChange = [this] { Check(); };
    }

    // Runs again inside itself when it puts a text back. With 65 stored, "x" reads as -1,
    // SetText("65") calls Check at depth 2, that inner call finds a good value and stores it, and
    // the outer call then continues. This ends at two levels as long as stored is 0 or more.
    void Check() {
        ++calls;
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (StrToIntDef(edit.Text(), -1) < 0) {
            edit.SetText(IntToStr(stored));
        }
        // Reads the edit again, because the put-back may just have replaced the text tested above.
        stored = StrToIntDef(edit.Text(), -1);
        history.push_back(stored);
        --depth;
    }

    // Sends key events to the inner QLineEdit, so the text takes the path of a person's typing and
    // not that of SetText.
    void Type(const std::string& keys) { QTest::keyClicks(edit.LineEdit(), keys.c_str()); }

    // Declared before edit, whose initializer needs the form.
    TestForm& form = app.CreateForm<TestForm>("frmEdit");
    TEdit edit{form, "editRetAge", "", 10, 10, 80, 20};
    int stored = 65;
    int calls = 0;
    int depth = 0;
    int maxDepth = 0;
    std::vector<int> history;
};

TEST_F(EditFixture, ProgramWriteRunsChangeOnlyWhenTextDiffers) {
    edit.SetText("65");
    // The edit starts out empty, so this first write is a real change.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(edit.Text(), "65");
    edit.SetText("65");
    EXPECT_EQ(calls, 1) << "an unchanged write runs nothing";
    edit.SetText("70");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(stored, 70);
}

TEST_F(EditFixture, ProgramWriteOfBadTextIsPutBackOneLevelDeep) {
    edit.SetText("65");
    calls = 0;
    maxDepth = 0;
    edit.SetText("x");
    EXPECT_EQ(edit.Text(), "65");
    EXPECT_EQ(stored, 65);
    // Writing "x" is the first call, and writing "65" from inside it is the second.
    EXPECT_EQ(calls, 2) << "the write and its put-back";
    EXPECT_EQ(maxDepth, 2);
}

TEST_F(EditFixture, TypingStoresEachKeystroke) {
    edit.SetText("500000");
    history.clear();
    // With everything selected the first key replaces the old text, so the steps are 3, 30 and
    // 300.
    edit.SelectAll();
    Type("300");
    EXPECT_EQ(history, (std::vector<int>{3, 30, 300}));
    EXPECT_EQ(edit.Text(), "300");
}

TEST_F(EditFixture, TypingABadCharacterBringsBackTheStoredText) {
    edit.SetText("65");
    // The result is bad wherever the caret stands: a minus in front gives -65, which is below 0,
    // and the other combinations are not whole numbers.
    for (const char* key : {"a", ".", "-", "e"}) {
        calls = 0;
        maxDepth = 0;
        Type(key);
        EXPECT_EQ(edit.Text(), "65") << key;
        EXPECT_EQ(calls, 2) << key << ": the person's edit and the put-back";
        EXPECT_EQ(maxDepth, 2) << key;
    }
}

TEST_F(EditFixture, DeletingTheLastDigitsPutsTheStoredValueBack) {
    edit.SetText("65");
    edit.LineEdit()->setFocus();
    // Moves the caret to the end without selecting, so Backspace removes one digit.
    edit.LineEdit()->end(false);
    QTest::keyClick(edit.LineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(edit.Text(), "6");
    EXPECT_EQ(stored, 6);
    // Removing the 6 leaves an empty text, which reads as -1, so the stored 6 comes back.
    QTest::keyClick(edit.LineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(edit.Text(), "6");
    EXPECT_EQ(stored, 6);
}

TEST_F(EditFixture, MaxLengthLimitsTypingButNeverAProgramWrite) {
    edit.SetMaxLength(4);
    edit.SetText("123456");
    EXPECT_EQ(edit.Text(), "123456") << "a program write is never cut";
    // QLineEdit cuts a text longer than its own limit, so that limit has to rise to 6 for this
    // write to survive whole.
    EXPECT_EQ(edit.LineEdit()->maxLength(), 6);

    edit.LineEdit()->end(false);
    Type("7");
    EXPECT_EQ(edit.Text(), "123456") << "nor may a person make it longer";

    edit.SetText("1935");
    // The new text fits within MaxLength, so the raised limit falls back from 6 to 4.
    EXPECT_EQ(edit.LineEdit()->maxLength(), 4);
    edit.SelectAll();
    Type("123456");
    // The 5 and the 6 find the edit full at four characters and are dropped.
    EXPECT_EQ(edit.Text(), "1234");
    EXPECT_EQ(stored, 1234);

    // Shrinking a long text lowers Qt's limit with it, back to MaxLength.
    edit.SetText("99999999");
    edit.LineEdit()->end(false);
    QTest::keyClick(edit.LineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(edit.Text(), "9999999");
    // The limit follows the longer of MaxLength and the current text, here 7 against 4.
    EXPECT_EQ(edit.LineEdit()->maxLength(), 7);
}

TEST_F(EditFixture, ClickAndDoubleClickRunTheirHandlers) {
    edit.SetText("500000");
    int clicks = 0;
    int doubleClicks = 0;
    edit.OnClick = [&] {
        ++clicks;
        edit.SelectAll();
    };
    edit.OnDblClick = [&] { ++doubleClicks; };
    QTest::mouseClick(edit.LineEdit(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    // The handler's selection must outlast the click, in which Qt also places the caret.
    EXPECT_EQ(edit.SelectedText(), "500000");
    QTest::mouseDClick(edit.LineEdit(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(EditFixture, ReadOnlyEditTakesNoTypingAndTabSkipsIt) {
    edit.SetText("65");
    calls = 0;
    edit.SetReadOnly(true);
    edit.SetTabStop(false);
    Type("1");
    EXPECT_EQ(edit.Text(), "65");
    EXPECT_EQ(calls, 0);
    // Tab passes over the edit, but a mouse click can still give it the focus.
    EXPECT_EQ(edit.LineEdit()->focusPolicy(), Qt::ClickFocus);
    edit.SetText("70");
    EXPECT_EQ(calls, 1) << "the program still writes it";
}

TEST_F(EditFixture, ErrorInAPersonsEditIsReportedAndTheProgramCarriesOn) {
    edit.SetText("65");
    // Replaces Check after the setup write, because a program write would pass this exception on
    // to the test.
    edit.OnChange = [] { throw std::runtime_error("Range check error"); };
    edit.LineEdit()->end(false);
    // The exception starts inside a key event, and Qt does not support exceptions passing through
    // its event handling, so it has to be caught on the way and shown as an error box.
    Type("1");
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Kind, DialogKind::Error);
    EXPECT_EQ(dialogs.Shown()[0].Caption, "PELLADON");
    // The box adds a full stop to the exception's text.
    EXPECT_EQ(dialogs.Shown()[0].Text, "Range check error.");
    EXPECT_EQ(edit.Text(), "651") << "what the handler changed stays changed";
    // A program write calls the handler directly: the error is the caller's.
    EXPECT_THROW(edit.SetText("7"), std::runtime_error);
}

// An edit under an entry rule like the input screen's: digits only, and "$", "," and spaces
// dropped; seven characters at most. Its change handler records every text it sees.
class RuledEdit : public testing::Test, public AppFixture {
protected:
    RuledEdit() {
        form.Show();
        // Counts the beeps instead of sounding them.
        app.SetBeep([this] { ++beeps; });
        edit.SetMaxLength(7);
        // The rule is given the whole text as it would become, not the single key. It returns the
        // text to keep, or an empty optional to refuse: " 7,500 " becomes "7500", while "12a4" is
        // refused at the a.
        edit.SetEntryRule([](const std::string& proposed) -> std::optional<std::string> {
            std::string kept;
            for (const char c : proposed) {
                if (c == '$' || c == ',' || c == ' ') {
                    continue;
                }
                if (c < '0' || c > '9') {
                    return std::nullopt;
                }
                kept += c;
            }
            // May be an empty string, which is an accepted text and not a refusal.
            return kept;
        });
        edit.OnChange = [this] { seen.push_back(edit.Text()); };
        edit.SetText("500000");
        // The write above ran OnChange, so its record is dropped before the test starts.
        seen.clear();
        edit.SetFocus();
    }

    QLineEdit& Line() { return *edit.LineEdit(); }
    // Text, caret, selection start and selected text, as the person sees them.
    struct State {
        std::string Text;
        int Caret;
        int SelectionStart;
        std::string Selected;
        bool operator==(const State&) const = default;
    };
    // QLineEdit gives -1 as the selection start when nothing is selected, so a lost selection
    // shows up as a difference.
    State Now() {
        return {edit.Text(), Line().cursorPosition(), Line().selectionStart(),
                Line().selectedText().toStdString()};
    }
    // Goes through the clipboard and Ctrl+V, so the paste is handled as a person's edit.
    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&Line(), Qt::Key_V, Qt::ControlModifier);
    }

    TestForm& form = app.CreateForm<TestForm>("frmEdit");
    TEdit edit{form, "editIRA", "", 10, 10, 80, 20};
    int beeps = 0;
    std::vector<std::string> seen;
};

// Typed or pasted over the whole selected text, amounts written as people write them keep
// their digits; the caret stands after the digits kept.
TEST_F(RuledEdit, AmountMarksAreDroppedAndTheDigitsKept) {
    // The last case is nine characters long against a limit of 7, so the length has to be judged
    // after the marks are removed.
    const struct {
        const char* what;
        bool paste;
        QString keys;
        std::string text;
        int caret;
    } cases[] = {
        {"typed", false, "$900,000", "900000", 6},
        {"pasted", true, "$900,000", "900000", 6},
        {"pasted with spaces", true, " 7,500 ", "7500", 4},
        {"nine characters that are seven digits", true, "1,234,567", "1234567", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        edit.SetText("500000");
        seen.clear();
        Line().selectAll();
        if (c.paste) {
            Paste(c.keys);
        } else {
            QTest::keyClicks(&Line(), c.keys);
        }
        EXPECT_EQ(edit.Text(), c.text);
        EXPECT_EQ(Line().cursorPosition(), c.caret);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), c.text);
        // The handler must not see a text that still holds a mark, so the cleaning has to come
        // before OnChange.
        for (const std::string& text : seen) {
            EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
        }
    }
    EXPECT_EQ(beeps, 0);

    // Pasted inside a number, the caret stays after what was pasted.
    edit.SetText("1000");
    Line().setCursorPosition(1);
    // The 23 goes in after the first digit, giving 1, 23 and 000, and the caret moves from 1 to 3.
    Paste(" 2,3 ");
    EXPECT_EQ(edit.Text(), "123000");
    EXPECT_EQ(Line().cursorPosition(), 3);
}

// A change the rule refuses leaves the text, the caret and the selection exactly as they were,
// beeps once and runs no change handler; so does one past MaxLength.
TEST_F(RuledEdit, RefusedChangeLeavesEverythingAsItWasAndBeepsOnce) {
    const struct {
        const char* what;
        std::string text;
        int selectFrom, selectLength; // caret at selectFrom when selectLength is 0
        std::function<void(QLineEdit&)> change;
    } cases[] = {
        {"a letter in the middle", "500000", 3, 0, [](QLineEdit& e) { QTest::keyClick(&e, 'x'); }},
        {"a minus at the start", "500000", 0, 0, [](QLineEdit& e) { QTest::keyClick(&e, '-'); }},
        {"a point over a selection", "500000", 1, 3,
         [](QLineEdit& e) { QTest::keyClick(&e, '.'); }},
        {"a paste of 12a4", "500000", 0, 6,
         [](QLineEdit& e) {
             QApplication::clipboard()->setText("12a4");
             QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
         }},
        {"an eighth digit", "1234567", 7, 0, [](QLineEdit& e) { QTest::keyClick(&e, '8'); }},
        {"a paste past the limit", "1234", 4, 0,
         [](QLineEdit& e) {
             // Four digits added to four make eight, one over the limit. The whole paste is
             // refused, where a plain QLineEdit would insert as much as fits.
             QApplication::clipboard()->setText("5678");
             QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        edit.SetText(c.text);
        if (c.selectLength > 0) {
            Line().setSelection(c.selectFrom, c.selectLength);
        } else {
            Line().setCursorPosition(c.selectFrom);
        }
        // Taken after the caret or selection is set, so it holds exactly what the change must
        // leave untouched.
        const State before = Now();
        // The setup write may have run the handler and is not part of what is being checked.
        seen.clear();
        beeps = 0;
        c.change(Line());
        EXPECT_EQ(Now(), before);
        EXPECT_EQ(beeps, 1);
        EXPECT_TRUE(seen.empty());
    }
}

TEST_F(RuledEdit, AnEmptyTextIsAcceptedWhileEditing) {
    Line().end(false);
    // Six presses empty the six digits of "500000".
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(&Line(), Qt::Key_Backspace);
    }
    EXPECT_EQ(edit.Text(), "");
    QTest::keyClicks(&Line(), "1961");
    EXPECT_EQ(edit.Text(), "1961");
    // The empty text reaches the handler like the others and nothing is put back, unlike in the
    // first fixture.
    EXPECT_EQ(seen, (std::vector<std::string>{"50000", "5000", "500", "50", "5", "", "1", "19",
                                              "196", "1961"}));
    EXPECT_EQ(beeps, 0);
}

// Undo and redo only ever bring back texts the rule took.
TEST_F(RuledEdit, UndoBringsBackOnlyAcceptedTexts) {
    Line().end(false);
    // The 1 makes seven characters, the x breaks the rule, and the 2 would be the eighth
    // character.
    QTest::keyClicks(&Line(), "1x2");
    EXPECT_EQ(edit.Text(), "5000001");
    EXPECT_EQ(beeps, 2) << "the x and the eighth character";
    QTest::keyClick(&Line(), Qt::Key_Z, Qt::ControlModifier);
    const std::string undone = edit.Text();
    EXPECT_EQ(undone.find_first_not_of("0123456789"), std::string::npos) << undone;
    QTest::keyClick(&Line(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit.Text().find_first_not_of("0123456789"), std::string::npos) << edit.Text();
    for (const std::string& text : seen) {
        EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
    }
}

// The rule judges only a person's changes: the program writes what it must, and a longer text it
// wrote can still be edited within its own length.
TEST_F(RuledEdit, ProgramWritesAreNotJudged) {
    // The rule would refuse the minus if a person typed it.
    edit.SetText("-200");
    EXPECT_EQ(edit.Text(), "-200");
    edit.SetText("123456789");
    EXPECT_EQ(edit.Text(), "123456789");
    Line().setSelection(2, 1);
    // Replaces the 3 at index 2 with a 9. The length stays at nine, so the change is allowed
    // although MaxLength is 7.
    QTest::keyClick(&Line(), '9');
    EXPECT_EQ(edit.Text(), "129456789");
    Line().end(false);
    // A tenth character would exceed the length the program wrote, so it is refused, and this is
    // the one beep counted.
    QTest::keyClick(&Line(), '0');
    EXPECT_EQ(edit.Text(), "129456789");
    EXPECT_EQ(beeps, 1);
}

TEST_F(RuledEdit, LeavingTheEditRunsItsExitHandler) {
    int exits = 0;
    edit.OnExit = [&] { ++exits; };
    TEdit other{form, "editNonIRA", "", 10, 40, 80, 20};
    other.Show();
    // Qt delivers focus changes to widgets in the active window, so the test waits for activation
    // before moving the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit.SetFocus();
    other.SetFocus();
    EXPECT_EQ(exits, 1);
}

} // namespace
