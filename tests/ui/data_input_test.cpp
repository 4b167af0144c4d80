#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "model/real48.h"
#include "model/tax_table.h"
#include "ui/data_input.h"
#include "ui/display_screen.h"
#include "ui/title_page.h"
#include "ui_support.h"

namespace {

using Messages = std::vector<std::string>;

constexpr const char* kNumericEdits[] = {
    "editBirthYr",     "editBirthYrSp",     "editRetAge",    "editSocSec", "editSocSecSp",
    "editStartSocSec", "editStartSocSecSp", "editIRA",       "editNonIRA", "editPension",
    "editNonTaxable",  "editMonthlyBudget", "editGrowthRate"};

constexpr const char* kSpouseControls[] = {"lblSpouse", "lblSpouse2",   "editBirthYrSp",
                                           "editAgeSp", "editSocSecSp", "editStartSocSecSp"};

const char* const kRetireTooEarly = "Your retirement age must not be less than your current age.";
const char* const kRetireBelow60 = "Your retirement age cannot be less than 60.";

// The Data Input screen as the person first sees it: the title page's Continue pressed.
class DataInput : public testing::Test, public ProgramFixture {
protected:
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
    void Key(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&Edit(name), key, modifiers);
    }
    void ShowResults() { Click(Control<QPushButton>(*screens.DataInput, "btnShowData")); }
    QRadioButton& Radio(const char* name) {
        return Control<QRadioButton>(*screens.DataInput, name);
    }

    Messages MessagesShown() const {
        Messages texts;
        for (const ShownDialog& box : dialogs.Shown()) {
            EXPECT_EQ(box.Kind, DialogKind::Message);
            EXPECT_EQ(box.Caption, app.Title());
            texts.push_back(box.Text);
        }
        return texts;
    }
    bool ResultsShown() const {
        return screens.DisplayScreen->isVisible() && screens.DisplayScreen->IsActive();
    }
};

TEST_F(DataInput, FirstDisplayShowsTheDefaultsAndActivatesTheJointTable) {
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
    for (const auto& [key, stored] : {std::pair{'3', 3.0f}, {'0', 30.0f}, {'0', 300.0f}}) {
        QTest::keyClick(&Edit("editIRA"), key);
        EXPECT_EQ(plan.IRA, stored);
    }
    EXPECT_EQ(Text("editIRA"), "300");

    // The birth year derives the age and shows it at each keystroke.
    Enter("editBirthYr", "19");
    EXPECT_EQ(plan.BirthYr, 19);
    EXPECT_EQ(Text("editAge"), QString::number(plan.CurrentYear - 19));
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

TEST_F(DataInput, DeletingTheLastDigitBringsBackTheStoredValue) {
    Key("editRetAge", Qt::Key_End);
    Key("editRetAge", Qt::Key_Backspace);
    EXPECT_EQ(Text("editRetAge"), "6");
    EXPECT_EQ(plan.RetAge, 6);
    Key("editRetAge", Qt::Key_Backspace);
    EXPECT_EQ(Text("editRetAge"), "6") << "an empty edit shows the stored value again";
    EXPECT_EQ(plan.RetAge, 6);
}

TEST_F(DataInput, LettersPointsSignsAndPastedNegativesAreRefusedInEveryEdit) {
    QApplication::clipboard()->setText("-5");
    const Plan& p = plan;
    const auto inputs = [&p] {
        return std::tuple{p.BirthYr, p.BirthYrSp, p.Age,         p.AgeSp,         p.RetAge,
                          p.SocSec,  p.SocSecSp,  p.StartSocSec, p.StartSocSecSp, p.IRA,
                          p.NonIRA,  p.Pension,   p.NonTaxable,  p.MonthlyBudget, p.GrowthRate};
    };
    for (const char* name : kNumericEdits) {
        SCOPED_TRACE(name);
        // One digit, so the maximum length leaves room for the refused key.
        Enter(name, "7");
        const auto stored = inputs();
        // The growth rate puts back the applied rate, not the one typed.
        const QString kept = std::string_view(name) == "editGrowthRate" ? "5" : "7";
        const struct {
            Qt::Key Place;
            char Key;
        } refused[] = {{Qt::Key_End, 'x'},  {Qt::Key_Home, 'E'}, {Qt::Key_End, '.'},
                       {Qt::Key_Home, '.'}, {Qt::Key_End, '-'},  {Qt::Key_Home, '-'},
                       {Qt::Key_End, ' '},  {Qt::Key_End, 'e'}};
        for (const auto& r : refused) {
            Key(name, r.Place);
            QTest::keyClick(&Edit(name), r.Key);
            EXPECT_EQ(Text(name), kept) << "key '" << r.Key << "'";
        }
        Click(Edit(name));
        Key(name, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Text(name), kept) << "pasted -5";
        EXPECT_EQ(inputs(), stored);
    }
}

TEST_F(DataInput, NegativeBudgetFromTheResultsScreenIsShownAndKeptUntilTheMinusGoes) {
    // As the Results Table screen's budget box leaves it, then Input New Data.
    plan.MonthlyBudget = -200;
    screens.DataInput->UpdateScreen();
    EXPECT_EQ(Text("editMonthlyBudget"), "-200");
    EXPECT_EQ(plan.MonthlyBudget, -200.0f);

    Key("editMonthlyBudget", Qt::Key_End);
    QTest::keyClick(&Edit("editMonthlyBudget"), '7');
    EXPECT_EQ(Text("editMonthlyBudget"), "-200") << "-2007 is negative: the stored text returns";
    Key("editMonthlyBudget", Qt::Key_Backspace);
    EXPECT_EQ(Text("editMonthlyBudget"), "-200") << "-20 likewise";
    EXPECT_EQ(plan.MonthlyBudget, -200.0f);

    Key("editMonthlyBudget", Qt::Key_Home);
    Key("editMonthlyBudget", Qt::Key_Delete);
    EXPECT_EQ(Text("editMonthlyBudget"), "200");
    EXPECT_EQ(plan.MonthlyBudget, 200.0f);
    Key("editMonthlyBudget", Qt::Key_Home);
    QTest::keyClick(&Edit("editMonthlyBudget"), '-');
    EXPECT_EQ(Text("editMonthlyBudget"), "200") << "the stored value is no longer negative";
}

TEST_F(DataInput, SingleHidesTheSpouseAndActivatesItsTableUntilJointIsChosenAgain) {
    Enter("editSocSecSp", "700");
    Click(Radio("RadioBtnSingle"));
    EXPECT_TRUE(Radio("RadioBtnSingle").isChecked());
    EXPECT_FALSE(Radio("RadioBtnMFJ").isChecked());
    EXPECT_EQ(plan.FilingStatus, "Single");
    EXPECT_EQ(plan.ActiveTable, plan.SingleTable);
    EXPECT_EQ(plan.ExemptionTotal, 2700);
    for (const char* name : kSpouseControls) {
        EXPECT_TRUE(Control(*screens.DataInput, name).isHidden()) << name;
    }
    EXPECT_EQ(plan.SocSecSp, 700) << "hidden, the spouse's values stay";

    // To the results and back: the choice persists.
    Enter("editBirthYr", QString::number(plan.CurrentYear - 62));
    ShowResults();
    ASSERT_TRUE(ResultsShown());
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
    Click(Radio("RadioBtnSingle"));
    EXPECT_EQ(Text("editGrowthRate"), "5") << "the screen shows the applied rate again";
    EXPECT_EQ(plan.GrowthRate, applied);

    // Applied on every click, even one whose checks stop it.
    Enter("editGrowthRate", "7");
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
        Enter("editBirthYr", "1960");
        Enter("editBirthYrSp", "1960");
        Enter(c.Edit, QString::number(c.Year));
        EXPECT_EQ(Text(c.AgeEdit), QString::number(plan.CurrentYear - c.Year));
        ShowResults();
        EXPECT_EQ(Text(c.Edit), "1932");
        EXPECT_EQ(Text(c.AgeEdit), QString::number(plan.CurrentYear - 1932));
        EXPECT_EQ(plan.Age, plan.CurrentYear - plan.BirthYr);
        EXPECT_EQ(plan.AgeSp, plan.CurrentYear - plan.BirthYrSp);
        EXPECT_TRUE(c.Edit == std::string("editBirthYr") ? plan.BirthYr == 1932
                                                         : plan.BirthYrSp == 1932);
        EXPECT_TRUE(screens.DataInput->IsActive());
        EXPECT_FALSE(screens.DisplayScreen->isVisible());
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(DataInput, RetirementAgeIsRaisedToTheCurrentAgeThenTo60OneClickAtATime) {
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
            int whileShown = -1;
            dialogs.WhileShown = [&](const ShownDialog&) { whileShown = plan.RetAge; };
            ShowResults();
            EXPECT_EQ(MessagesShown(), Messages{message});
            EXPECT_EQ(whileShown, before) << "the age changes only once the box is closed";
            EXPECT_EQ(plan.RetAge, retAge);
            EXPECT_EQ(Text("editRetAge"), QString::number(retAge));
            EXPECT_FALSE(ResultsShown());
            dialogs.ClearShown();
            before = retAge;
        }
        dialogs.WhileShown = nullptr;
        ShowResults();
        EXPECT_TRUE(dialogs.Shown().empty());
        EXPECT_TRUE(ResultsShown()) << "the last click shows the results";
        dialogs.ClearShown();
        screens.DataInput->Show();
    }
}

TEST_F(DataInput, HiddenSpouseBirthYearIsCheckedAndResetAlone) {
    Enter("editBirthYrSp", "1850");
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

    ShowResults();
    EXPECT_TRUE(ResultsShown());
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
