/*
 * Holds the title page and the Data Input screen to tables of expected positions, sizes, captions,
 * fonts, focus order and accessible names. The tests look controls up by object name and compare
 * the live widgets with the rows; CheckControls and CheckTabOrder do this for both screens. No
 * test here shows a screen, so what they read is the state after construction, with the edits
 * still empty. The last test works from the widgets it finds on the screen instead of a table, and
 * checks how they lie to the help panel and to one another.
 */
#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "ui/data_input.h"
#include "ui/title_page.h"
#include "ui_support.h"

namespace {

// A control as the screen shows it. Width 0: a label sized to its caption. Font height 0: the
// form's font.
struct Shown {
    const char* Name;
    // As set on the widget, with the "&" that marks the shortcut key. Edits and help panels have
    // no caption; their rows leave it empty.
    const char* Caption;
    // In pixels, from the corner of the form's client area. Height is not compared when Width is
    // 0.
    int Left, Top, Width, Height;
    int FontHeight;
    // Not looked at when FontHeight is 0, since the whole font is then compared with the form's.
    bool Bold = true;
};

// Qt gives these widgets no common way to read a caption, so each kind is tried in turn.
// QAbstractButton covers push buttons and radio buttons alike. Other kinds give an empty string.
std::string CaptionOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text().toStdString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text().toStdString();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        return box->title().toStdString();
    }
    return {};
}

// The checks do not stop at a failure, so one run reports all that differs, with the control's
// name from the trace.
void CheckControls(const TForm& form, std::span<const Shown> controls) {
    for (const Shown& c : controls) {
        SCOPED_TRACE(c.Name);
        const QWidget& widget = Control(form, c.Name);
        // A position is relative to the parent, so the table's coordinates hold only for direct
        // children of the client area. The radio buttons too are therefore siblings of the group
        // box drawn around them, not its children.
        EXPECT_EQ(widget.parentWidget(), form.centralWidget()) << "placed in the client area";
        EXPECT_EQ(widget.pos(), QPoint(c.Left, c.Top));
        if (c.Width > 0) {
            EXPECT_EQ(widget.size(), QSize(c.Width, c.Height));
        } else {
            // Sized to its caption, which it shows whole.
            EXPECT_GE(widget.width(),
                      widget.fontMetrics().horizontalAdvance(widget.property("text").toString()));
        }
        if (!qobject_cast<const QLineEdit*>(&widget) &&
            !qobject_cast<const QPlainTextEdit*>(&widget)) {
            EXPECT_EQ(CaptionOf(widget), c.Caption);
        }
        const QFont& font = widget.font();
        if (c.FontHeight > 0) {
            // Qt gives -1 here for a font sized in points, so this also demands a size set in
            // pixels.
            EXPECT_EQ(font.pixelSize(), c.FontHeight);
            EXPECT_EQ(font.bold(), c.Bold);
            // QFontInfo tells the font really used after matching, where the font itself would
            // give only the family asked for. The test thus fails on a machine that lacks this
            // font.
            EXPECT_EQ(QFontInfo(font).family(), "Liberation Serif");
        } else {
            EXPECT_EQ(font, form.font()) << "the form's font";
        }
    }
}

// The controls follow one another in the focus chain in this order (widgets of their own,
// such as a panel's scroll bars, may lie between).
void CheckTabOrder(const TForm& form, const std::vector<std::string>& names) {
    // The list must not be empty. As the walk starts at its first name, the order is checked as a
    // circle; which control has the focus at first is not tested.
    const QWidget* first = &Control(form, names.front().c_str());
    std::vector<std::string> seen;
    const QWidget* widget = first;
    // The chain is a ring, so the walk ends when it is back at the start. The test comes after the
    // step, as the first widget must be recorded before it can end the loop.
    do {
        const std::string name = widget->objectName().toStdString();
        // Widgets not in the list are passed over, so a control left out of it may stand anywhere
        // in the chain unnoticed.
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            seen.push_back(name);
        }
        // The bound on the size below lets one name too many be recorded, enough to make the
        // comparison fail, and then stops.
        widget = widget->nextInFocusChain();
    } while (widget != first && seen.size() <= names.size());
    EXPECT_EQ(seen, names);
}

// Adds nothing of its own; GoogleTest builds a new one for each test, so no test sees changes made
// by another.
class Layout : public testing::Test, public ProgramFixture {};

TEST_F(Layout, TitlePage) {
    const Shown controls[] = {
        {"lblProgramTitle", "PELLADON", 112, 16, 396, 31, 27},
        {"btnContinue", "&Continue", 264, 288, 105, 33, 16},
        {"btnExit", "&Exit", 464, 288, 65, 33, 16},
        {"memoDisplay", "", 8, 48, 609, 233, 16},
    };
    const TTitlePage& title = *screens.TitlePage;
    CheckControls(title, controls);
    CheckTabOrder(title, {"btnContinue", "memoDisplay", "btnExit"});
    EXPECT_EQ(title.memoDisplay.VerticalScrollBar(), true);
    // Without the "&" of the caption, which a screen reader should not meet.
    EXPECT_EQ(title.btnContinue.AccessibleName(), "Continue");
    EXPECT_EQ(title.btnExit.AccessibleName(), "Exit");
}

TEST_F(Layout, DataInputScreen) {
    // clang-format off
    const Shown controls[] = {
        {"RadioGroup1", "Federal Income Tax Filing Status", 64, 8, 233, 49, 16},
        {"RadioBtnMFJ", "Married Filing Joint", 80, 24, 129, 17, 11},
        {"RadioBtnSingle", "Single", 80, 40, 113, 9, 11},
        {"lblTaxLaw", "Tax law: 1998 Tables", 64, 58, 0, 0, 11, false},
        {"Label18", "Age Data", 144, 72, 0, 0, 16},
        {"Label3", "Self", 168, 96, 0, 0, 13},
        {"lblSpouse", "Spouse", 224, 96, 0, 0, 13},
        {"Label1", "Birth Year", 64, 112, 0, 0, 13},
        {"editBirthYr", "", 168, 112, 41, 17, 13},
        {"editBirthYrSp", "", 224, 112, 41, 17, 13},
        {"Label12", "Current Age", 64, 144, 0, 0, 13},
        {"editAge", "", 168, 144, 41, 17, 13}, // as wide as the birth years: any age shows whole
        {"editAgeSp", "", 224, 144, 41, 17, 13},
        {"lblRetireAge", "Retirement Age", 64, 176, 0, 0, 13},
        {"editRetAge", "", 168, 176, 25, 17, 13},
        {"lblMonthlyBudget", "Monthly Budget, $/mo", 112, 232, 0, 0, 16},
        {"editMonthlyBudget", "", 168, 256, 41, 17, 13},
        {"Label7", "Retirement Savings", 384, 8, 0, 0, 16},
        {"Label9", "IRA", 352, 32, 0, 0, 13},
        {"Label16", "(Taxable on withdrawal)", 352, 48, 0, 0, 11, false},
        {"editIRA", "", 496, 32, 57, 17, 13},
        {"Label8", "Savings (Non-IRA)", 352, 64, 0, 0, 13},
        {"Label17", "(Interest and dividends taxable)", 352, 80, 0, 0, 11, false},
        {"editNonIRA", "", 496, 64, 57, 17, 13},
        {"Label10", "Average Growth Rate, %/yr", 352, 96, 0, 0, 13},
        {"editGrowthRate", "", 528, 96, 25, 17, 13},
        {"Label13", "Other Monthly Income", 376, 128, 0, 0, 16},
        {"Label14", "(Do not include taxable interest )", 376, 144, 0, 0, 11, false},
        {"Label2", "Social Security", 352, 168, 0, 0, 13},
        {"Label4", "Self", 472, 168, 0, 0, 11},
        {"lblSpouse2", "Spouse", 520, 168, 0, 0, 11},
        {"Label5", "$/month", 368, 184, 0, 0, 13},
        {"editSocSec", "", 464, 184, 41, 17, 13},
        {"editSocSecSp", "", 512, 184, 41, 17, 13},
        {"Label6", "Starting age", 368, 208, 0, 0, 13},
        {"editStartSocSec", "", 464, 208, 25, 17, 13},
        {"editStartSocSecSp", "", 512, 208, 25, 17, 13},
        {"lblPension", "Taxable Pension, $/mo", 352, 240, 0, 0, 13},
        {"editPension", "", 512, 240, 41, 17, 13},
        {"Label15", "Non-Taxable, $/mo", 352, 272, 0, 0, 13},
        {"editNonTaxable", "", 512, 272, 41, 17, 13},
        {"btnShowData", "&Show Results Table", 160, 296, 137, 25, 0},
        {"btnExit", "&Exit", 344, 296, 57, 25, 0},
        {"memoDisplay", "", 8, 0, 609, 321, 16},
    };
    // clang-format on
    const TDataInput& input = *screens.DataInput;
    CheckControls(input, controls);
    // The size that rows with font height 0 rely on; in the table above these are the two buttons.
    EXPECT_EQ(input.font().pixelSize(), 13);
    // The order does not follow the places on the screen: btnExit, at the bottom, comes between
    // the two birth years. The options of the 2026 law are not listed, so their place in the chain
    // is not tested.
    CheckTabOrder(input, {"btnShowData",    "editBirthYr",  "btnExit",         "editBirthYrSp",
                          "editSocSec",     "editSocSecSp", "editStartSocSec", "editStartSocSecSp",
                          "editIRA",        "editNonIRA",   "editGrowthRate",  "editMonthlyBudget",
                          "editRetAge",     "editPension",  "editAge",         "editAgeSp",
                          "editNonTaxable", "RadioBtnMFJ",  "RadioBtnSingle",  "memoDisplay"});
    EXPECT_EQ(Control(input, "RadioGroup1").focusPolicy(), Qt::NoFocus) << "a frame only";

    // The limit is the edit's own: it counts what the entry rule keeps of a key or a paste, so
    // Qt's cuts no paste short before the rule sees it.
    const struct {
        const char* Name;
        // A pointer to the member, so that a row can reach the form's own edit object as well as
        // the Qt widget found by name.
        const TEdit TDataInput::*Edit;
        int MaxLength; // 0: read-only
        const char* AccessibleName;
    } edits[] = {
        {"editBirthYr", &TDataInput::editBirthYr, 4, "Birth Year"},
        {"editBirthYrSp", &TDataInput::editBirthYrSp, 4, "Spouse Birth Year"},
        {"editAge", &TDataInput::editAge, 0, "Current Age"},
        {"editAgeSp", &TDataInput::editAgeSp, 0, "Spouse Current Age"},
        {"editRetAge", &TDataInput::editRetAge, 3, "Retirement Age"},
        {"editMonthlyBudget", &TDataInput::editMonthlyBudget, 5, "Monthly Budget, $/mo"},
        {"editIRA", &TDataInput::editIRA, 7, "IRA"},
        {"editNonIRA", &TDataInput::editNonIRA, 7, "Savings (Non-IRA)"},
        {"editGrowthRate", &TDataInput::editGrowthRate, 3, "Average Growth Rate, %/yr"},
        {"editSocSec", &TDataInput::editSocSec, 4, "Social Security, $/month"},
        {"editSocSecSp", &TDataInput::editSocSecSp, 4, "Spouse Social Security, $/month"},
        {"editStartSocSec", &TDataInput::editStartSocSec, 3, "Social Security starting age"},
        {"editStartSocSecSp", &TDataInput::editStartSocSecSp, 3,
         "Spouse Social Security starting age"},
        {"editPension", &TDataInput::editPension, 5, "Taxable Pension, $/mo"},
        {"editNonTaxable", &TDataInput::editNonTaxable, 5, "Non-Taxable, $/mo"},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.Name);
        const auto& edit = Control<QLineEdit>(input, e.Name);
        // Shows that the name and the member lead to the same widget. If not, the checks below
        // would mix two edits, so the whole test ends here.
        ASSERT_EQ(&edit, (input.*e.Edit).LineEdit());
        // Holds only because this test never shows the form.
        EXPECT_EQ(edit.text(), "") << "empty until the first activation";
        EXPECT_EQ(edit.isReadOnly(), e.MaxLength == 0);
        // For a read-only edit the 0 is a mark, not a limit, so there is nothing to compare.
        if (e.MaxLength > 0) {
            EXPECT_EQ((input.*e.Edit).MaxLength(), e.MaxLength);
        }
        EXPECT_EQ(edit.accessibleName().toStdString(), e.AccessibleName);
    }
    EXPECT_EQ(input.btnShowData.AccessibleName(), "Show Results Table");
    EXPECT_TRUE(input.RadioBtnMFJ.Checked());
    // Hidden at the start, though the table has checked its place: it covers 8 to 617 across and 0
    // to 321 down, and with it the edits.
    EXPECT_TRUE(input.memoDisplay.IsVisible() == false);
}

// The help panel hides the whole entry area: every control of the Data Input screen, the
// options of a law included, lies inside it, so that none shows half under a topic. The options
// show their captions whole and keep clear of one another and of the specified controls.
TEST_F(Layout, EveryDataInputControlLiesUnderTheHelpPanel) {
    const TDataInput& input = *screens.DataInput;
    const QWidget& panel = Control(input, "memoDisplay");
    std::vector<const QWidget*> controls;
    // Taken from the form itself, so a control added later is checked against the panel without a
    // change here.
    for (const QObject* child : input.centralWidget()->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        // The cast gives null for children that are not widgets. The panel is left out as it is
        // what the others are measured against.
        if (w != nullptr && w != &panel) {
            controls.push_back(w);
        }
    }
    // With no controls the loops below would check nothing and pass.
    ASSERT_FALSE(controls.empty());
    for (const QWidget* w : controls) {
        SCOPED_TRACE(w->objectName().toStdString());
        // Both rectangles are relative to the same parent and so can be compared. Touching the
        // edge counts as inside: btnShowData ends at 296 + 25 = 321, just where the panel does.
        EXPECT_TRUE(panel.geometry().contains(w->geometry())) << "inside the panel";
    }
    // Unlike the check above, this one goes by name: a new option must be added to the list to be
    // tested for overlaps.
    for (const char* name :
         {"lblRoth", "editRoth", "lblEarlyTo", "RadioBtnToSavings", "RadioBtnToRoth"}) {
        SCOPED_TRACE(name);
        const QWidget& w = Control(input, name);
        // Only the buttons are asked; for them the size hint is the room the caption and the
        // button's mark need.
        if (qobject_cast<const QAbstractButton*>(&w) != nullptr) {
            EXPECT_GE(w.width(), w.sizeHint().width()) << "the caption shows whole";
        }
        for (const QWidget* other : controls) {
            // RadioGroup1 is a frame with other controls inside its rectangle, as RadioBtnMFJ is,
            // so lying within it is no clash. The options are in this list as well, so they are
            // also compared with one another.
            if (other != &w && other->objectName() != "RadioGroup1") {
                EXPECT_FALSE(w.geometry().intersects(other->geometry()))
                    << "overlaps " << other->objectName().toStdString();
            }
        }
    }
}

} // namespace
