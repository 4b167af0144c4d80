// The options of 2026 law on the Data Input screen, driven as a person would: which inputs the
// law and the filing status enable, what each edit takes and refuses, who survives, and the
// Results Table that follows them.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "model/plan.h"
#include "platform/chart.h"
#include "platform/string_grid.h"
#include "ui/data_input.h"
#include "ui/display_screen.h"
#include "ui/plan_chart.h"
#include "ui/title_page.h"
#include "ui_support.h"

namespace {

// Drives the screens by keys, clicks and menu actions, and checks the plan, the table and the
// chart that come of them. The two references bind to the screens of ProgramFixture, a base class
// and so built before them.
class LawOptionsScreens : public testing::Test, public ProgramFixture {
protected:
    TDataInput& input = *screens.DataInput;
    TDisplayScreen& results = *screens.DisplayScreen;

    // The Data Input screen of a couple born in 1961 and 1963, in 2026.
    void Open() {
        plan.CurrentYear = 2026; // the tests do not depend on today's date
        screens.TitlePage->Show();
        Click(Control<QPushButton>(*screens.TitlePage, "btnContinue"));
        // Born in 1961, the person is 65 in 2026, so with retirement at 65 the first row is age
        // 65, tax year 2026. The ages and years expected by the tests below count from there.
        for (const auto& [edit, text] :
             {std::pair{"editBirthYr", "1961"}, {"editBirthYrSp", "1963"}, {"editRetAge", "65"}}) {
            Retype(edit, text);
        }
    }
    QLineEdit& Edit(const char* name) { return Control<QLineEdit>(input, name); }
    // Selecting all lets the first key that is taken replace the old text. If that key is refused,
    // the old text stays: typing "a" over "2.5" leaves "2.5".
    void Retype(const char* name, const char* text) {
        QLineEdit& box = Edit(name);
        box.selectAll();
        Type(box, text);
    }
    void ChooseLaw(const char* item) { MenuItem(input, item).trigger(); }
    // Qt reports a widget as disabled also when a parent of it is, so this tells whether a person
    // could use the control.
    bool Enabled(const char* name) { return Control<QWidget>(input, name).isEnabled(); }
};

TEST_F(LawOptionsScreens, TheLawAndTheStatusEnableTheirInputs) {
    Open();
    // What the screen starts with, read before a law is chosen.
    EXPECT_EQ(Edit("editInflation").text(), "0");
    EXPECT_EQ(Edit("editFirstDeath").text(), "");
    EXPECT_EQ(Edit("editSurvivorBudget").text(), "100");
    EXPECT_TRUE(Control<QRadioButton>(input, "RadioBtnSurvivorSelf").isChecked());

    const char* survivorInputs[] = {"editFirstDeath", "RadioBtnSurvivorSelf",
                                    "RadioBtnSurvivorSpouse", "editSurvivorBudget"};
    struct Case {
        const char* law;
        const char* status;
        bool inflation, survivors;
    };
    // The rows run in order on one screen, so they test the changes as well as the states.
    // Inflation follows the law alone; the survivor's inputs need both the 2026 law and the joint
    // status. The last row repeats the second to show that inputs once disabled come back.
    const Case cases[] = {
        {"mnuLaw1998", "RadioBtnMFJ", false, false},
        {"mnuLaw2026", "RadioBtnMFJ", true, true},
        {"mnuLaw2026", "RadioBtnSingle", true, false},
        {"mnuLaw1998", "RadioBtnSingle", false, false},
        {"mnuLaw2026", "RadioBtnMFJ", true, true},
    };
    for (const Case& c : cases) {
        ChooseLaw(c.law);
        Click(Control<QRadioButton>(input, c.status));
        EXPECT_EQ(Enabled("editInflation"), c.inflation) << c.law << " " << c.status;
        for (const char* name : survivorInputs) {
            EXPECT_EQ(Enabled(name), c.survivors) << name << " " << c.law << " " << c.status;
        }
    }
}

TEST_F(LawOptionsScreens, EachEditTakesItsRuleAndPutsBackAnythingElse) {
    Open();
    ChooseLaw("mnuLaw2026");
    struct Case {
        const char* edit;
        const char* typed;
        const char* shown;
        // Inflation is stored in tenths of a percent, so "2.5" gives 25; the age and the budget
        // are stored as typed.
        int stored;
    };
    // Order matters: each row types over what the row before left in that edit. Keys are judged
    // one at a time, so "111" keeps its first two digits and ends as 11. Where the first key is
    // refused nothing changes: "0" in the survivor's budget still shows the 10 left by "101".
    const Case cases[] = {
        {"editInflation", "2.5", "2.5", 25},     {"editInflation", "15.0", "15.0", 150},
        {"editInflation", "2", "2", 20},         {"editInflation", "2.", "2.", 20},
        {"editInflation", "16", "1", 10}, // the 6 is refused: 16 is past 15
        {"editInflation", "2.55", "2.5", 25},    {"editInflation", "a", "2.5", 25},
        {"editFirstDeath", "85", "85", 85},      {"editFirstDeath", "111", "11", 11},
        {"editFirstDeath", "8x", "8", 8},        {"editSurvivorBudget", "70", "70", 70},
        {"editSurvivorBudget", "101", "10", 10}, {"editSurvivorBudget", "0", "10", 10},
    };
    for (const Case& c : cases) {
        Retype(c.edit, c.typed);
        EXPECT_EQ(Edit(c.edit).text().toStdString(), c.shown) << c.edit << " " << c.typed;
        // An edit with neither of these two names is read as the survivor's budget, so a row for a
        // further edit needs a branch of its own here.
        const int stored = std::string(c.edit) == "editInflation"    ? plan.Inflation
                           : std::string(c.edit) == "editFirstDeath" ? plan.FirstDeath
                                                                     : plan.SurvivorBudget;
        EXPECT_EQ(stored, c.stored) << c.edit << " " << c.typed;
    }
    // Emptied, the age of death means none.
    Edit("editFirstDeath").selectAll();
    QTest::keyClick(&Edit("editFirstDeath"), Qt::Key_Backspace);
    // The last row for this edit left 8 in the plan, so the zero comes from the emptying.
    EXPECT_EQ(plan.FirstDeath, 0);
}

TEST_F(LawOptionsScreens, WhoSurvivesIsAChoiceApartFromTheFilingStatus) {
    Open();
    ChooseLaw("mnuLaw2026");
    Click(Control<QRadioButton>(input, "RadioBtnSurvivorSpouse"));
    EXPECT_EQ(plan.Survives, Survivor::Spouse);
    // The survivor's buttons and the status buttons are separate groups: checking one in the first
    // must not uncheck one in the second.
    EXPECT_TRUE(Control<QRadioButton>(input, "RadioBtnMFJ").isChecked());
    EXPECT_FALSE(Control<QRadioButton>(input, "RadioBtnSurvivorSelf").isChecked());
    Click(Control<QRadioButton>(input, "RadioBtnSingle"));
    // Single disables the survivor's buttons but keeps the choice made in them.
    EXPECT_TRUE(Control<QRadioButton>(input, "RadioBtnSurvivorSpouse").isChecked());
    EXPECT_EQ(plan.FilingStatus, "Single");
    // The joint status comes first, because under Single the button clicked next is disabled and
    // would not take the click.
    Click(Control<QRadioButton>(input, "RadioBtnMFJ"));
    Click(Control<QRadioButton>(input, "RadioBtnSurvivorSelf"));
    EXPECT_EQ(plan.Survives, Survivor::Self);
    EXPECT_EQ(plan.FilingStatus, "MFJ");
}

TEST_F(LawOptionsScreens, TheResultsTableNamesTheOptionsAndMarksTheSurvivorsYears) {
    Open();
    ChooseLaw("mnuLaw2026");
    Retype("editInflation", "2.5");
    Retype("editFirstDeath", "85");
    Click(Control<QRadioButton>(input, "RadioBtnSurvivorSpouse"));
    Retype("editSurvivorBudget", "70");
    Click(Control<QPushButton>(input, "btnShowData"));
    ASSERT_TRUE(results.IsActive());

    // The survivor's years start the year after the death, hence 86 for a first death at 85.
    EXPECT_EQ(results.Caption(),
              "Results Table, 2026 law, inflation 2.5 %, survivor: spouse from age 86");
    EXPECT_EQ(Control<QLineEdit>(results, "editDeductExempt").accessibleName(),
              "Deduction of the first row, tax year 2026");
    TStringGrid& grid = results.grdDisplay;
    // Data rows start below the fixed ones, one for each age: from a first age of 65, age 85 lies
    // 20 rows down.
    const int row85 = 85 - plan.FirstAge + TStringGrid::FixedRows;
    EXPECT_EQ(grid.Cell(0, row85), "85");
    EXPECT_EQ(grid.Cell(0, row85 + 1), "86*");
    // The year is the birth year plus the age: 1961 + 86 = 2047.
    EXPECT_EQ(grid.CellAccessibleName(0, row85 + 1), "Age 86, 2047, survivor's year");
    // A search backwards from position 0 can match only there, so this asks whether the name
    // starts with the text.
    EXPECT_EQ(grid.CellAccessibleName(3, row85 + 1).rfind("Age 86, survivor's year, ", 0), 0u);

    // Copy Table names the law and its options; the ages go as numbers, the survivor's mark in a
    // last column of its own.
    QGuiApplication::clipboard()->clear();
    MenuItem(results, "mnuCopyTable").trigger();
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_NE(copied.find("Tax law\t2026 law, inflation 2.5 %, survivor: spouse from age 86\n"),
              std::string::npos);
    EXPECT_NE(copied.find("\tSurvivor\n"), std::string::npos) << copied;
    // The line break before and the tab after pin the number to the first cell of a row.
    EXPECT_NE(copied.find("\n85\t"), std::string::npos);
    EXPECT_EQ(copied.find("86*"), std::string::npos);
    const std::size_t row86 = copied.find("\n86\t");
    ASSERT_NE(row86, std::string::npos);
    // Cuts out the row of age 86. The search for its end starts one past row86, since row86 is
    // itself at a line break and would be found again.
    EXPECT_TRUE(copied.substr(row86, copied.find('\n', row86 + 1) - row86).ends_with("\t*"));

    // Back under the 1998 tables the options change nothing and nothing names them.
    Click(Control<QPushButton>(results, "btnInputData"));
    // The inflation and the death stay typed in; only the law changes, so the plain caption and
    // the unmarked 86 show that the law decides whether they count.
    ChooseLaw("mnuLaw1998");
    Click(Control<QPushButton>(input, "btnShowData"));
    EXPECT_EQ(results.Caption(), "Results Table");
    // Uses the row worked out above, which holds because the ages have not changed.
    EXPECT_EQ(grid.Cell(0, row85 + 1), "86");
    QGuiApplication::clipboard()->clear();
    MenuItem(results, "mnuCopyTable").trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString().rfind("Tax law\t1998 tables\n", 0),
              0u);
}

TEST_F(LawOptionsScreens, TheResultsTableNamesTheFirstAgeWhoseBudgetIsNotMet) {
    Open();
    Retype("editIRA", "0");
    // Growth comes before the draw: 100000 × 1.05 - 60000 leaves 45000, which grows to the 47250
    // named below, short of 60000. The budget and the growth rate are those the screen starts
    // with.
    Retype("editNonIRA", "100000");
    Retype("editSocSec", "0");
    Retype("editSocSecSp", "0");
    Click(Control<QPushButton>(input, "btnShowData"));
    ASSERT_TRUE(results.IsActive());
    // 60000 a year from 100000 growing at 5 %: 65 is met, 66 draws the 47250 left.
    EXPECT_EQ(Control<QLabel>(results, "lblBudgetNotMet").text().toStdString(),
              "The savings run out at age 66: the budget is not met from then on");
    // A screen reader hears it with the total.
    const auto description = [&] { return results.accessibleDescription().toStdString(); };
    // The label's sentence, closed here with a full stop. The lambda reads the description anew at
    // each call, so the check after the second run sees the new text.
    EXPECT_TRUE(description().ends_with(
        " The savings run out at age 66: the budget is not met from then on."))
        << description();

    Click(Control<QPushButton>(results, "btnInputData"));
    Retype("editNonIRA", "9999999");
    Click(Control<QPushButton>(input, "btnShowData"));
    // The message of the first run must go once the savings last.
    EXPECT_TRUE(Control<QLabel>(results, "lblBudgetNotMet").text().isEmpty());
    EXPECT_EQ(description().find("savings run out"), std::string::npos);
}

TEST_F(LawOptionsScreens, TheChartDrawsEachYearsBracketTops) {
    Open();
    ChooseLaw("mnuLaw2026");
    Retype("editInflation", "2.5");
    Retype("editFirstDeath", "85");
    Click(Control<QPushButton>(input, "btnShowData"));
    MenuItem(results, "mnuShowChart").trigger();
    // Stops the test here, since the next line dereferences the pointer.
    ASSERT_NE(results.PlanChart(), nullptr);
    const TChart& income = results.PlanChart()->chartIncome;
    // The tops rise year by year as dashed lines, and fall to the Single ones after the death.
    EXPECT_TRUE(income.Data().Levels.empty());
    // Series 0 is there with or without the options; the bracket tops follow from index 1.
    ASSERT_GE(income.SeriesCount(), 2);
    EXPECT_EQ(income.SeriesName(1), "top of 10 %");
    EXPECT_EQ(income.SeriesKind(1), ChartSeriesKind::DashedLine);
    // One value a year from age 65, so an age's index is the age less 65.
    const std::vector<double> first = income.SeriesValues(1);
    EXPECT_EQ(first.at(0), 24800);       // 65, 2026
    EXPECT_EQ(first.at(69 - 65), 27350); // 2030: 24800 × 1.025^4 down to $25
    // 24800 × 1.025^20 is about 40637, which goes down to 40625. The lower Single tops start one
    // year later.
    EXPECT_EQ(first.at(85 - 65), 40625); // 2046, the year of the death: still joint
    EXPECT_EQ(first.at(86 - 65), 20825); // 2047: 12400 × 1.025^21 down to $25

    // Without the options the tops are one level each, as before.
    Click(Control<QPushButton>(results, "btnInputData"));
    // The law stays that of 2026, so the two charts differ by the options alone.
    Retype("editInflation", "0");
    Retype("editFirstDeath", "0");
    Click(Control<QPushButton>(input, "btnShowData"));
    MenuItem(results, "mnuShowChart").trigger();
    // The chart is asked for again after it is shown anew, instead of through the reference taken
    // before.
    EXPECT_EQ(results.PlanChart()->chartIncome.SeriesCount(), 1);
    EXPECT_EQ(results.PlanChart()->chartIncome.Data().Levels.size(), 6u);
}

} // namespace
