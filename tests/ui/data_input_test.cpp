/*
 * Drives the Data Input screen with simulated clicks, keys and pastes, then compares the text in
 * its edits with the fields of plan, and the dialogs and beeps recorded on the way. The tests
 * share a fixture that opens the screen through the title page, and they reach controls by object
 * name. Typed amounts, years and ages go into plan at the keystroke, while the growth rate waits
 * for "Show Results Table", which also runs the checks on birth years and retirement age. A click
 * that corrects a value stays on this screen, so tests press again to reach the results. Both
 * beeps and dialogs.Shown() accumulate until a test resets them.
 */
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <tuple>

#include "model/real48.h"
#include "model/tax_table.h"
#include "ui/data_input.h"
#include "ui/display_screen.h"
#include "ui/title_page.h"
#include "ui_support.h"

namespace {

using Messages = std::vector<std::string>;

// Tests loop over these names to apply one rule to each edit. An edit listed here must select its
// whole text on a click, accept "777", and refuse a pasted "-5" unless it is the budget. The
// derived editAge and editAgeSp follow the birth years and so are left out.
constexpr const char* kNumericEdits[] = {
    "editBirthYr",     "editBirthYrSp",     "editRetAge",    "editSocSec", "editSocSecSp",
    "editStartSocSec", "editStartSocSecSp", "editIRA",       "editNonIRA", "editPension",
    "editNonTaxable",  "editMonthlyBudget", "editGrowthRate"};

// Choosing Single must hide each of these and choosing MFJ must bring each back.
constexpr const char* kSpouseControls[] = {"lblSpouse", "lblSpouse2",   "editBirthYrSp",
                                           "editAgeSp", "editSocSecSp", "editStartSocSecSp"};

// Both texts are compared whole with what the dialog shows, so a change of wording on the screen
// has to be repeated here.
const char* const kRetireTooEarly = "Your retirement age must not be less than your current age.";
const char* const kRetireBelow60 = "Your retirement age cannot be less than 60.";

// The Data Input screen as the person first sees it: the title page's Continue pressed.
class DataInput : public testing::Test, public ProgramFixture {
protected:
    // The ASSERT makes a failed start fatal, so a test body does not run against a screen that
    // never became active.
    void SetUp() override {
        screens.TitlePage->Show();
        Click(Control<QPushButton>(*screens.TitlePage, "btnContinue"));
        ASSERT_TRUE(screens.DataInput->IsActive());
    }

    QLineEdit& Edit(const char* name) { return Control<QLineEdit>(*screens.DataInput, name); }
    QString Text(const char* name) { return Edit(name).text(); }

    // Clicking an edit selects all of it, so the keys replace the text.
    void Enter(const char* name, const QString& keys) {
        Click(Edit(name));
        Type(Edit(name), keys);
    }
    // Sends the key without clicking first, so the caret and selection stay where the previous
    // step left them. Enter, by contrast, starts by selecting the old text.
    void Key(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&Edit(name), key, modifiers);
    }
    void ShowResults() { Click(Control<QPushButton>(*screens.DataInput, "btnShowData")); }
    // Triggers the menu action directly, with no mouse click on the menu.
    void Choose(const char* item) { MenuItem(*screens.DataInput, item).trigger(); }
    QRadioButton& Radio(const char* name) {
        return Control<QRadioButton>(*screens.DataInput, name);
    }

    // Checks kind and caption with EXPECT, so a wrong box is reported and its text is still
    // collected. It does not empty the record; a caller that wants only the next click's messages
    // calls dialogs.ClearShown() in between.
    Messages MessagesShown() const {
        Messages texts;
        for (const ShownDialog& box : dialogs.Shown()) {
            EXPECT_EQ(box.Kind, DialogKind::Message);
            EXPECT_EQ(box.Caption, app.Title());
            texts.push_back(box.Text);
        }
        return texts;
    }
    // Both conditions are needed, because a window can stay visible while another one is active.
    bool ResultsShown() const {
        return screens.DisplayScreen->isVisible() && screens.DisplayScreen->IsActive();
    }
};

TEST_F(DataInput, FirstDisplayShowsTheDefaultsAndActivatesTheJointTable) {
    // Ages are worked out from plan.CurrentYear and not written as fixed numbers, so the
    // expectation holds in whatever year the plan has: a CurrentYear of 2000 would give 65.
    const QString age = QString::number(plan.CurrentYear - 1935);
    const struct {
        const char* Edit;
        QString Text;
    } shown[] = {
        {"editBirthYr", "1935"},     {"editBirthYrSp", "1935"}, {"editAge", age},
        {"editAgeSp", age},          {"editRetAge", "65"},      {"editIRA", "500000"},
        {"editNonIRA", "200000"},    {"editGrowthRate", "5"},   {"editMonthlyBudget", "5000"},
        {"editSocSec", "1000"},      {"editSocSecSp", "500"},   {"editStartSocSec", "65"},
        {"editStartSocSecSp", "65"}, {"editPension", "0"},      {"editNonTaxable", "0"},
    };
    for (const auto& s : shown) {
        EXPECT_EQ(Text(s.Edit), s.Text) << s.Edit;
    }
    EXPECT_TRUE(Radio("RadioBtnMFJ").isChecked());
    EXPECT_FALSE(Radio("RadioBtnSingle").isChecked());
    EXPECT_EQ(plan.FilingStatus, "MFJ");
    EXPECT_EQ(plan.Age, plan.CurrentYear - 1935);
    EXPECT_EQ(plan.AgeSp, plan.CurrentYear - 1935);
    EXPECT_EQ(plan.ActiveTable, plan.MFJTable);
    EXPECT_EQ(plan.ExemptionTotal, plan.MFJTable.ExemptionCount * plan.Exemption);
    EXPECT_FALSE(Control(*screens.DataInput, "memoDisplay").isVisible());
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(DataInput, EachKeystrokeThatLeavesAWholeNumberIsStored) {
    Click(Edit("editIRA"));
    EXPECT_EQ(Edit("editIRA").selectedText(), "500000") << "a click selects the whole text";
    // The first key replaces the selected 500000 and the next two append, giving 3, 30 and 300.
    // Checking inside the loop proves that the store happens at each key, not when the edit is
    // left.
    for (const auto& [key, stored] : {std::pair{'3', 3.0f}, {'0', 30.0f}, {'0', 300.0f}}) {
        QTest::keyClick(&Edit("editIRA"), key);
        EXPECT_EQ(plan.IRA, stored);
    }
    EXPECT_EQ(Text("editIRA"), "300");

    // The birth year derives the age and shows it at each keystroke.
    Enter("editBirthYr", "19");
    // A half-typed year is stored as it stands, with no range check yet: "19" is the year 19, and
    // the age shown is about two thousand.
    EXPECT_EQ(plan.BirthYr, 19);
    EXPECT_EQ(Text("editAge"), QString::number(plan.CurrentYear - 19));
    // Type does not click, so "60" is appended to "19" and makes 1960. Using Enter here would
    // select the "19" and leave 60.
    Type(Edit("editBirthYr"), "60");
    EXPECT_EQ(plan.BirthYr, 1960);
    EXPECT_EQ(plan.Age, plan.CurrentYear - 1960);
    EXPECT_EQ(Text("editAge"), QString::number(plan.CurrentYear - 1960));
    Enter("editBirthYrSp", "1970");
    EXPECT_EQ(plan.AgeSp, plan.CurrentYear - 1970);
    EXPECT_EQ(Text("editAgeSp"), QString::number(plan.CurrentYear - 1970));

    // Every click handler selects all of its edit.
    for (const char* name : kNumericEdits) {
        Click(Edit(name));
        EXPECT_EQ(Edit(name).selectedText(), Edit(name).text()) << name;
    }
}

// The current age shows whole whatever the birth year typed, from the year itself (birth year 0,
// while it is typed) to the most negative (birth year 9999).
TEST_F(DataInput, TheCurrentAgesShowWhole) {
    for (const char* name : {"editAge", "editAgeSp"}) {
        const QLineEdit& age = Edit(name);
        const QFontMetrics metrics(age.font());
        // The style is asked with the edit itself as the widget, so a frame width that depends on
        // the widget is the one used.
        const int frame = age.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &age);
        constexpr int margins = 2 * 2; // QLineEdit's own margin on each side of the text
        // Covers the extremes of width: with a CurrentYear of 2000, year 0 gives "2000" and year
        // 9999 gives "-7999", one character longer for the minus.
        for (const int year : {0, 1, 19, 196, 1961, 9999}) {
            const QString text = QString::number(plan.CurrentYear - year);
            // The text, a frame on both sides and the edit's own margins must fit in its width
            // together; otherwise the number would be cut off or scrolled.
            EXPECT_LE(metrics.horizontalAdvance(text) + 2 * frame + margins, age.width())
                << name << " " << text.toStdString();
        }
    }
    Enter("editBirthYr", "1");
    EXPECT_EQ(Text("editAge"), QString::number(plan.CurrentYear - 1));
}

// What is typed or pasted is what is stored: amounts as people write them keep their digits.
TEST_F(DataInput, AmountsAreTakenAsTheyAreWritten) {
    // Member is a pointer to a field of Plan, so one loop can check a different float for each
    // row. Exact comparison is sound here because a float holds whole numbers up to 16777216
    // exactly, and the largest row is 1234567.
    const struct {
        const char* Edit;
        bool Paste;
        QString Keys;
        QString Shown;
        float Plan::*Member;
        float Stored;
    } cases[] = {
        {"editIRA", false, "$900,000", "900000", &Plan::IRA, 900000},
        {"editIRA", true, "$900,000", "900000", &Plan::IRA, 900000},
        {"editIRA", false, "900,000", "900000", &Plan::IRA, 900000},
        {"editIRA", true, "900,000", "900000", &Plan::IRA, 900000},
        {"editNonIRA", false, "7,500", "7500", &Plan::NonIRA, 7500},
        {"editNonIRA", true, " 7 500 ", "7500", &Plan::NonIRA, 7500},
        {"editMonthlyBudget", false, "$4,500", "4500", &Plan::MonthlyBudget, 4500},
        {"editPension", true, "$1,250\n", "1250", &Plan::Pension, 1250},
        {"editIRA", true, "$1,234,567", "1234567", &Plan::IRA, 1234567}, // seven digits in ten
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Edit) + (c.Paste ? " pasted " : " typed ") +
                     c.Keys.toStdString());
        // Selects what the previous row left in the same edit, so the new amount replaces it and
        // is not added to it.
        Click(Edit(c.Edit));
        // The two ways put different demands on the edit: typed, "$" and "," arrive as single keys
        // between digits; pasted, the whole string arrives in one change.
        if (c.Paste) {
            QApplication::clipboard()->setText(c.Keys);
            Key(c.Edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            Type(Edit(c.Edit), c.Keys);
        }
        EXPECT_EQ(Text(c.Edit), c.Shown);
        EXPECT_EQ(plan.*c.Member, c.Stored);
    }
    // Dropping "$", "," and blanks is not a refusal, so none of the rows may beep.
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// An edit may be empty while it is edited: its member is 0 until a digit comes, and the digits
// typed next are the number, not an addition to an old one.
TEST_F(DataInput, BackspacingToEmptyThenTypingStoresWhatWasTyped) {
    // End puts the caret after "1935" with nothing selected, so each of the four Backspaces
    // removes one digit. With the text selected, the first would have emptied the edit.
    Key("editBirthYr", Qt::Key_End);
    for (int i = 0; i < 4; ++i) {
        Key("editBirthYr", Qt::Key_Backspace);
    }
    EXPECT_EQ(Text("editBirthYr"), "");
    EXPECT_EQ(plan.BirthYr, 0);
    EXPECT_EQ(Text("editAge"), QString::number(plan.CurrentYear));
    // The stored year runs through 1, 19, 196 and 1961. The age shown is compared with the stored
    // year at each digit, and the final year is checked on its own below.
    for (const char* digit : {"1", "9", "6", "1"}) {
        Type(Edit("editBirthYr"), digit);
        EXPECT_EQ(Text("editAge"), QString::number(plan.CurrentYear - plan.BirthYr));
    }
    EXPECT_EQ(Text("editBirthYr"), "1961");
    EXPECT_EQ(plan.BirthYr, 1961);
    EXPECT_EQ(plan.Age, plan.CurrentYear - 1961);

    Key("editRetAge", Qt::Key_End);
    Key("editRetAge", Qt::Key_Backspace);
    EXPECT_EQ(Text("editRetAge"), "6");
    EXPECT_EQ(plan.RetAge, 6);
    Key("editRetAge", Qt::Key_Backspace);
    EXPECT_EQ(Text("editRetAge"), "");
    EXPECT_EQ(plan.RetAge, 0);
    EXPECT_EQ(beeps, 0);
}

// Leaving an empty edit shows the 0 its member holds: by the focus moving on, by a menu, by
// "Show Results Table" (also when pressed without taking the focus, as its access key may).
TEST_F(DataInput, AnEmptyEditShowsZeroOnceLeft) {
    // Qt moves keyboard focus, and tells a widget it has lost it, only within an active window.
    // Without this wait the steps that depend on leaving an edit could fail by timing alone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screens.DataInput));
    // The click selects the whole text, so a single Backspace empties the edit. A failed ASSERT
    // leaves only this lambda, not the test.
    const auto empty = [this](const char* name) {
        Click(Edit(name));
        Key(name, Qt::Key_Backspace);
        ASSERT_EQ(Text(name), "");
    };
    empty("editPension");
    Key("editPension", Qt::Key_Tab);
    EXPECT_EQ(Text("editPension"), "0");
    EXPECT_EQ(plan.Pension, 0.0f);

    empty("editSocSecSp");
    Choose("mnuSOCSEC");
    EXPECT_EQ(Text("editSocSecSp"), "0");
    EXPECT_EQ(plan.SocSecSp, 0);
    Choose("mnuCloseHelp");

    // An age of 62 passes the checks with the default retirement age of 65. The default birth year
    // 1935 would not in any year after 2000, as the current age would then exceed 65.
    Enter("editBirthYr", QString::number(plan.CurrentYear - 62));
    empty("editGrowthRate");
    // QPushButton::click() runs the button without mouse or focus change, so the empty edit has
    // not been left when the button's handler starts.
    Control<QPushButton>(*screens.DataInput, "btnShowData").click();
    EXPECT_EQ(Text("editGrowthRate"), "0");
    EXPECT_EQ(plan.GrowthRate, Real48(0.0));
    EXPECT_TRUE(ResultsShown());
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A key or a paste that would leave anything but a whole number of at least 0 is refused whole:
// the text, the caret and the selection stay exactly as they were, the member is untouched, and
// the program beeps once. A blank is dropped like "$" and ",".
TEST_F(DataInput, RefusedKeysAndPastesChangeNothingAndBeepOnce) {
    const Plan& p = plan;
    // Takes a copy of the inputs and derived ages together, so a refused key that disturbs some
    // other field is caught as well as one that alters its own.
    const auto inputs = [&p] {
        return std::tuple{p.BirthYr, p.BirthYrSp, p.Age,         p.AgeSp,         p.RetAge,
                          p.SocSec,  p.SocSecSp,  p.StartSocSec, p.StartSocSecSp, p.IRA,
                          p.NonIRA,  p.Pension,   p.NonTaxable,  p.MonthlyBudget, p.GrowthRate};
    };
    const auto paste = [](QLineEdit& edit, const char* text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    };
    const struct {
        const char* What;
        int From, Length; // the caret at From when Length is 0
        std::function<void(QLineEdit&)> Change;
        bool Beeps;
    } changes[] = {
        {"a letter in the middle", 1, 0, [](QLineEdit& e) { QTest::keyClick(&e, 'x'); }, true},
        {"an E in the middle", 1, 0, [](QLineEdit& e) { QTest::keyClick(&e, 'E'); }, true},
        {"a minus in the middle", 1, 0, [](QLineEdit& e) { QTest::keyClick(&e, '-'); }, true},
        {"a point in the middle", 1, 0, [](QLineEdit& e) { QTest::keyClick(&e, '.'); }, true},
        {"a plus at the start", 0, 0, [](QLineEdit& e) { QTest::keyClick(&e, '+'); }, true},
        {"a point over a selection", 1, 2, [](QLineEdit& e) { QTest::keyClick(&e, '.'); }, true},
        {"a letter over a selection", 0, 2, [](QLineEdit& e) { QTest::keyClick(&e, 'e'); }, true},
        {"a paste of 12a4 over all", 0, 3, [&](QLineEdit& e) { paste(e, "12a4"); }, true},
        {"a paste of 4.5 in the middle", 1, 0, [&](QLineEdit& e) { paste(e, "4.5"); }, true},
        {"a blank, dropped", 1, 0, [](QLineEdit& e) { QTest::keyClick(&e, ' '); }, false},
    };
    for (const char* name : kNumericEdits) {
        SCOPED_TRACE(name);
        // Three digits give a middle position for the caret and a selection of 1 or 2 that leaves
        // part of the text. The snapshot comes after the entry, since typing 777 itself changes
        // the stored value in most of these edits.
        Enter(name, "777");
        const auto stored = inputs();
        for (const auto& c : changes) {
            SCOPED_TRACE(c.What);
            if (c.Length > 0) {
                Edit(name).setSelection(c.From, c.Length);
            } else {
                Edit(name).setCursorPosition(c.From);
            }
            // Read after positioning, so these are the values the refusal must preserve.
            // selectionStart() is -1 when nothing is selected, which lets the same comparison
            // serve the rows with a bare caret.
            const int caret = Edit(name).cursorPosition();
            const int selectionStart = Edit(name).selectionStart();
            const QString selected = Edit(name).selectedText();
            beeps = 0;
            c.Change(Edit(name));
            EXPECT_EQ(Text(name), "777");
            EXPECT_EQ(beeps, c.Beeps ? 1 : 0);
            // The dropped blank is held only to unchanged text and stored values; caret and
            // selection are compared just for the refusals.
            if (c.Beeps) {
                EXPECT_EQ(Edit(name).cursorPosition(), caret);
                EXPECT_EQ(Edit(name).selectionStart(), selectionStart);
                EXPECT_EQ(Edit(name).selectedText(), selected);
            }
            EXPECT_EQ(inputs(), stored);
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A negative number is refused wherever it is pasted, except in the budget, which the Results
// Table's budget box can make negative.
TEST_F(DataInput, APastedNegativeIsRefusedExceptInTheBudget) {
    QApplication::clipboard()->setText("-5");
    for (const char* name : kNumericEdits) {
        SCOPED_TRACE(name);
        Enter(name, "7");
        beeps = 0;
        Click(Edit(name));
        Key(name, Qt::Key_V, Qt::ControlModifier);
        // The comparison goes through string_view because == on two const char pointers would
        // compare addresses, not characters.
        const bool budget = std::string_view(name) == "editMonthlyBudget";
        EXPECT_EQ(Text(name), budget ? "-5" : "7");
        EXPECT_EQ(beeps, budget ? 0 : 1);
    }
    EXPECT_EQ(plan.MonthlyBudget, -5.0f);
}

// The edit's digit limit refuses a key or a paste past it like any other refusal.
TEST_F(DataInput, TheDigitLimitRefusesWhatGoesPastIt) {
    // The click selects 500000, so the eight keys start a new number: seven are taken and the "8"
    // is refused with one beep. The beep counts in this test are running totals.
    Click(Edit("editIRA"));
    Type(Edit("editIRA"), "12345678");
    EXPECT_EQ(Text("editIRA"), "1234567");
    EXPECT_EQ(plan.IRA, 1234567.0f);
    EXPECT_EQ(beeps, 1) << "the eighth digit";

    Click(Edit("editIRA"));
    // Eight digits over a full selection are still one too many. The old text must survive with
    // its selection, which shows that the edit is not cleared before the paste is judged.
    QApplication::clipboard()->setText("98765432");
    Key("editIRA", Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text("editIRA"), "1234567") << "refused whole, not cut";
    EXPECT_EQ(Edit("editIRA").selectedText(), "1234567");
    EXPECT_EQ(plan.IRA, 1234567.0f);
    EXPECT_EQ(beeps, 2);

    // This edit holds three digits: "6" followed by "789" gives 678, and the 9 brings the third
    // beep.
    Enter("editRetAge", "6");
    Type(Edit("editRetAge"), "789");
    EXPECT_EQ(Text("editRetAge"), "678");
    EXPECT_EQ(beeps, 3);
}

// A negative budget the Results Table's budget box set is shown with its minus, and can be edited
// or cleared like any other number: the budget edit takes what the box can set.
TEST_F(DataInput, NegativeBudgetFromTheResultsScreenCanBeEditedAndCleared) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(screens.DataInput));
    // Sets the field directly and refreshes, which puts the screen in the state a negative budget
    // would leave. Showing the value must not store anything different back, hence the check of
    // plan after the text.
    plan.MonthlyBudget = -200;
    screens.DataInput->UpdateScreen();
    EXPECT_EQ(Text("editMonthlyBudget"), "-200");
    EXPECT_EQ(plan.MonthlyBudget, -200.0f);

    // Beeps is the total since the test began, not the count for the step, so it stays at 2 once
    // both refusals have happened.
    const struct {
        Qt::Key Place; // Qt::Key_unknown: the caret stays
        int Key;       // a character, or a Qt::Key
        QString Shown;
        float Stored;
        int Beeps;
    } steps[] = {
        {Qt::Key_End, '7', "-2007", -2007, 0},
        {Qt::Key_unknown, '1', "-2007", -2007, 1}, // six characters: past the limit
        {Qt::Key_unknown, Qt::Key_Backspace, "-200", -200, 1},
        {Qt::Key_Home, '-', "-200", -200, 2},
        {Qt::Key_Home, Qt::Key_Delete, "200", 200, 2},
        {Qt::Key_Home, '-', "-200", -200, 2},
        {Qt::Key_End, Qt::Key_Backspace, "-20", -20, 2},
        {Qt::Key_unknown, Qt::Key_Backspace, "-2", -2, 2},
        {Qt::Key_unknown, Qt::Key_Backspace, "-", 0, 2},
        {Qt::Key_unknown, '5', "-5", -5, 2},
    };
    // Each step works on the text left by the one before, so the rows cannot be reordered. "-200"
    // grows to "-2007", refuses a sixth character, shrinks back, refuses a second minus, loses and
    // regains its minus at the start, then is cut down to "-", which stores 0, before "5" makes it
    // -5.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Shown.toStdString());
        if (step.Place != Qt::Key_unknown) {
            Key("editMonthlyBudget", step.Place);
        }
        // Qt's codes for keys without a character, such as Backspace and Delete, lie far above
        // 0x7F, so a value under 0x80 is a character to type.
        if (step.Key < 0x80) {
            QTest::keyClick(&Edit("editMonthlyBudget"), static_cast<char>(step.Key));
        } else {
            Key("editMonthlyBudget", static_cast<Qt::Key>(step.Key));
        }
        EXPECT_EQ(Text("editMonthlyBudget"), step.Shown);
        EXPECT_EQ(plan.MonthlyBudget, step.Stored);
        EXPECT_EQ(beeps, step.Beeps);
    }

    // A lone minus left behind shows the 0 it stands for.
    Edit("editMonthlyBudget").setFocus();
    // The steps ended at "-5", so one Backspace leaves the lone minus.
    Key("editMonthlyBudget", Qt::Key_Backspace);
    EXPECT_EQ(Text("editMonthlyBudget"), "-");
    Choose("mnuBudget");
    EXPECT_EQ(Text("editMonthlyBudget"), "0");
    EXPECT_EQ(plan.MonthlyBudget, 0.0f);
}

TEST_F(DataInput, SingleHidesTheSpouseAndActivatesItsTableUntilJointIsChosenAgain) {
    // 700 differs from the default of 500, so the later check can tell a kept value from one reset
    // to its default.
    Enter("editSocSecSp", "700");
    Click(Radio("RadioBtnSingle"));
    EXPECT_TRUE(Radio("RadioBtnSingle").isChecked());
    EXPECT_FALSE(Radio("RadioBtnMFJ").isChecked());
    EXPECT_EQ(plan.FilingStatus, "Single");
    EXPECT_EQ(plan.ActiveTable, plan.SingleTable);
    EXPECT_EQ(plan.ExemptionTotal, 2700);
    for (const char* name : kSpouseControls) {
        // isHidden() reports whether the control itself was hidden. isVisible() would also be
        // false whenever its window is not showing, and so would prove less.
        EXPECT_TRUE(Control(*screens.DataInput, name).isHidden()) << name;
    }
    EXPECT_EQ(plan.SocSecSp, 700) << "hidden, the spouse's values stay";

    // To the results and back: the choice persists.
    Enter("editBirthYr", QString::number(plan.CurrentYear - 62));
    ShowResults();
    ASSERT_TRUE(ResultsShown());
    // Showing the screen again must keep the filing status, the active table and the hidden spouse
    // controls, not return to the joint defaults.
    screens.DataInput->Show();
    EXPECT_TRUE(Radio("RadioBtnSingle").isChecked());
    EXPECT_EQ(plan.FilingStatus, "Single");
    EXPECT_EQ(plan.ActiveTable, plan.SingleTable);
    EXPECT_TRUE(Control(*screens.DataInput, "editBirthYrSp").isHidden());

    Click(Radio("RadioBtnMFJ"));
    EXPECT_EQ(plan.FilingStatus, "MFJ");
    EXPECT_EQ(plan.ActiveTable, plan.MFJTable);
    EXPECT_EQ(plan.ExemptionTotal, plan.MFJTable.ExemptionCount * plan.Exemption);
    for (const char* name : kSpouseControls) {
        EXPECT_FALSE(Control(*screens.DataInput, name).isHidden()) << name;
    }
}

TEST_F(DataInput, GrowthRateIsAppliedOnlyByShowResultsTable) {
    const Real48 applied = plan.GrowthRate;
    Enter("editGrowthRate", "7");
    EXPECT_EQ(plan.GrowthRate, applied) << "typing does not store the rate";
    // Changing the filing status refills the edits from plan. The rate there is still the applied
    // one, so the typed 7 gives way to 5.
    Click(Radio("RadioBtnSingle"));
    EXPECT_EQ(Text("editGrowthRate"), "5") << "the screen shows the applied rate again";
    EXPECT_EQ(plan.GrowthRate, applied);

    // Applied on every click, even one whose checks stop it.
    Enter("editGrowthRate", "7");
    // 1899 is outside the accepted years, so this click corrects the year and stops. The rate is
    // stored all the same, as a fraction: 7 typed becomes 0.07.
    Enter("editBirthYr", "1899");
    ShowResults();
    EXPECT_FALSE(ResultsShown());
    EXPECT_EQ(plan.GrowthRate, Real48(0.07));
    Enter("editGrowthRate", "12");
    Enter("editBirthYr", QString::number(plan.CurrentYear - 62));
    ShowResults();
    EXPECT_TRUE(ResultsShown());
    EXPECT_EQ(plan.GrowthRate, Real48(0.12));
}

TEST_F(DataInput, BirthYearOutsideTheRangeBecomes1932WithoutAMessage) {
    // 1899 and the year after CurrentYear are the two values tried, one too early and one in the
    // future.
    const int after = plan.CurrentYear + 1;
    const struct {
        const char* Edit;
        const char* AgeEdit;
        int Year;
    } cases[] = {
        {"editBirthYr", "editAge", 1899},
        {"editBirthYr", "editAge", after},
        {"editBirthYrSp", "editAgeSp", 1899},
        {"editBirthYrSp", "editAgeSp", after},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Edit) + " " + std::to_string(c.Year));
        // Both years are put back to 1960 before each row, so a 1932 left by the previous row
        // cannot pass for this row's correction and the other person's year is in range.
        Enter("editBirthYr", "1960");
        Enter("editBirthYrSp", "1960");
        Enter(c.Edit, QString::number(c.Year));
        // Until the button is pressed the age follows the typed year unchecked: next year's date
        // shows -1.
        EXPECT_EQ(Text(c.AgeEdit), QString::number(plan.CurrentYear - c.Year));
        ShowResults();
        EXPECT_EQ(Text(c.Edit), "1932");
        EXPECT_EQ(Text(c.AgeEdit), QString::number(plan.CurrentYear - 1932));
        EXPECT_EQ(plan.Age, plan.CurrentYear - plan.BirthYr);
        EXPECT_EQ(plan.AgeSp, plan.CurrentYear - plan.BirthYrSp);
        EXPECT_TRUE(c.Edit == std::string("editBirthYr") ? plan.BirthYr == 1932
                                                         : plan.BirthYrSp == 1932);
        // The corrected year is put in front of the person and the results wait for another click.
        EXPECT_TRUE(screens.DataInput->IsActive());
        EXPECT_FALSE(screens.DisplayScreen->isVisible());
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(DataInput, RetirementAgeIsRaisedToTheCurrentAgeThenTo60OneClickAtATime) {
    // Clicks lists the corrections in order. For age 50 and retirement at 40, the first click
    // finds 40 below 50 and raises it to 50, the second finds 50 below 60 and raises it to 60, and
    // a third shows the results. At 64 and 64 nothing is corrected, as retiring at the current age
    // is allowed.
    const struct {
        int AgeNow;
        int RetAge;
        std::vector<std::pair<std::string, int>> Clicks; // message, retirement age after it
    } cases[] = {
        {50, 40, {{kRetireTooEarly, 50}, {kRetireBelow60, 60}}},
        {66, 62, {{kRetireTooEarly, 66}}},
        {50, 55, {{kRetireBelow60, 60}}},
        {64, 64, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("age " + std::to_string(c.AgeNow) + ", retiring at " +
                     std::to_string(c.RetAge));
        Enter("editBirthYr", QString::number(plan.CurrentYear - c.AgeNow));
        Enter("editRetAge", QString::number(c.RetAge));
        int before = c.RetAge;
        for (const auto& [message, retAge] : c.Clicks) {
            // No case has a retirement age of -1, so the comparison with before also fails if the
            // box never opened and the callback never ran.
            int whileShown = -1;
            dialogs.WhileShown = [&](const ShownDialog&) { whileShown = plan.RetAge; };
            ShowResults();
            EXPECT_EQ(MessagesShown(), Messages{message});
            EXPECT_EQ(whileShown, before) << "the age changes only once the box is closed";
            EXPECT_EQ(plan.RetAge, retAge);
            EXPECT_EQ(Text("editRetAge"), QString::number(retAge));
            EXPECT_FALSE(ResultsShown());
            // Without this the next click's messages would be compared together with the old ones.
            dialogs.ClearShown();
            before = retAge;
        }
        // The callback refers to whileShown, whose scope ended with the loop. It must be removed
        // before the next click, when a box would call it and write to a variable that no longer
        // exists.
        dialogs.WhileShown = nullptr;
        ShowResults();
        EXPECT_TRUE(dialogs.Shown().empty());
        EXPECT_TRUE(ResultsShown()) << "the last click shows the results";
        dialogs.ClearShown();
        // Returns from the results, so the next case can click and type in these edits again.
        screens.DataInput->Show();
    }
}

TEST_F(DataInput, HiddenSpouseBirthYearIsCheckedAndResetAlone) {
    // The year has to be typed before Single is chosen, while the spouse's edit can still be
    // clicked.
    Enter("editBirthYrSp", "1850");
    // With the default retirement age of 65, an age of 62 passes the other checks, so the spouse's
    // year is the one thing that can stop the first click.
    const QString birth = QString::number(plan.CurrentYear - 62);
    Enter("editBirthYr", birth);
    Click(Radio("RadioBtnSingle"));

    ShowResults();
    EXPECT_EQ(plan.BirthYrSp, 1932);
    EXPECT_EQ(plan.AgeSp, plan.CurrentYear - 1932);
    EXPECT_EQ(Text("editBirthYrSp"), "1932");
    EXPECT_TRUE(Edit("editBirthYrSp").isHidden());
    EXPECT_EQ(Text("editBirthYr"), birth);
    EXPECT_FALSE(ResultsShown());
    EXPECT_TRUE(dialogs.Shown().empty());

    // The first click replaced 1850 with 1932, so the second finds nothing to correct and goes
    // through.
    ShowResults();
    EXPECT_TRUE(ResultsShown());
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
