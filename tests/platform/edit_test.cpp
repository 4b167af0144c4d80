#include "platform/edit.h"

#include <stdexcept>
#include <string>
#include <vector>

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

    void Check() {
        ++calls;
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (StrToIntDef(edit.Text(), -1) < 0) {
            edit.SetText(IntToStr(stored));
        }
        stored = StrToIntDef(edit.Text(), -1);
        history.push_back(stored);
        --depth;
    }

    void Type(const std::string& keys) { QTest::keyClicks(edit.LineEdit(), keys.c_str()); }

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
    EXPECT_EQ(calls, 2) << "the write and its put-back";
    EXPECT_EQ(maxDepth, 2);
}

TEST_F(EditFixture, TypingStoresEachKeystroke) {
    edit.SetText("500000");
    history.clear();
    edit.SelectAll();
    Type("300");
    EXPECT_EQ(history, (std::vector<int>{3, 30, 300}));
    EXPECT_EQ(edit.Text(), "300");
}

TEST_F(EditFixture, TypingABadCharacterBringsBackTheStoredText) {
    edit.SetText("65");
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
    edit.LineEdit()->end(false);
    QTest::keyClick(edit.LineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(edit.Text(), "6");
    EXPECT_EQ(stored, 6);
    QTest::keyClick(edit.LineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(edit.Text(), "6");
    EXPECT_EQ(stored, 6);
}

TEST_F(EditFixture, MaxLengthLimitsTypingButNeverAProgramWrite) {
    edit.SetMaxLength(4);
    edit.SetText("123456");
    EXPECT_EQ(edit.Text(), "123456") << "a program write is never cut";
    EXPECT_EQ(edit.LineEdit()->maxLength(), 6);

    edit.LineEdit()->end(false);
    Type("7");
    EXPECT_EQ(edit.Text(), "123456") << "nor may a person make it longer";

    edit.SetText("1935");
    EXPECT_EQ(edit.LineEdit()->maxLength(), 4);
    edit.SelectAll();
    Type("123456");
    EXPECT_EQ(edit.Text(), "1234");
    EXPECT_EQ(stored, 1234);

    // Shrinking a long text lowers Qt's limit with it, back to MaxLength.
    edit.SetText("99999999");
    edit.LineEdit()->end(false);
    QTest::keyClick(edit.LineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(edit.Text(), "9999999");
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
    EXPECT_EQ(edit.LineEdit()->focusPolicy(), Qt::ClickFocus);
    edit.SetText("70");
    EXPECT_EQ(calls, 1) << "the program still writes it";
}

TEST_F(EditFixture, ErrorInAPersonsEditIsReportedAndTheProgramCarriesOn) {
    edit.SetText("65");
    edit.OnChange = [] { throw std::runtime_error("Range check error"); };
    edit.LineEdit()->end(false);
    Type("1");
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Kind, DialogKind::Error);
    EXPECT_EQ(dialogs.Shown()[0].Caption, "PELLADON");
    EXPECT_EQ(dialogs.Shown()[0].Text, "Range check error.");
    EXPECT_EQ(edit.Text(), "651") << "what the handler changed stays changed";
    // A program write calls the handler directly: the error is the caller's.
    EXPECT_THROW(edit.SetText("7"), std::runtime_error);
}

} // namespace
