// The options of 2026 law on the Data Input screen, driven as a person would: which inputs the
// law and the filing status enable, what each edit takes and refuses, who survives, and the
// Results Table that follows them.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "model/plan.h"
#include "platform/string_grid.h"
#include "ui/data_input.h"
#include "ui/display_screen.h"
#include "ui/title_page.h"
#include "ui_support.h"

namespace {

class LawOptionsScreens : public testing::Test, public ProgramFixture {
protected:
    TDataInput& input = *screens.DataInput;
    TDisplayScreen& results = *screens.DisplayScreen;

    // The Data Input screen of a couple born in 1961 and 1963, in 2026.
    void Open() {
        plan.CurrentYear = 2026; // the tests do not depend on today's date
        screens.TitlePage->Show();
        Click(Control<QPushButton>(*screens.TitlePage, "btnContinue"));
        for (const auto& [edit, text] :
             {std::pair{"editBirthYr", "1961"}, {"editBirthYrSp", "1963"}, {"editRetAge", "65"}}) {
            Retype(edit, text);
        }
    }
    QLineEdit& Edit(const char* name) { return Control<QLineEdit>(input, name); }
    void Retype(const char* name, const char* text) {
        QLineEdit& box = Edit(name);
        box.selectAll();
        Type(box, text);
    }
    void ChooseLaw(const char* item) { MenuItem(input, item).trigger(); }
    bool Enabled(const char* name) { return Control<QWidget>(input, name).isEnabled(); }
};

TEST_F(LawOptionsScreens, TheLawAndTheStatusEnableTheirInputs) {
    Open();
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
        int stored;
    };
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
        const int stored = std::string(c.edit) == "editInflation"    ? plan.Inflation
                           : std::string(c.edit) == "editFirstDeath" ? plan.FirstDeath
                                                                     : plan.SurvivorBudget;
        EXPECT_EQ(stored, c.stored) << c.edit << " " << c.typed;
    }
    // Emptied, the age of death means none.
    Edit("editFirstDeath").selectAll();
    QTest::keyClick(&Edit("editFirstDeath"), Qt::Key_Backspace);
    EXPECT_EQ(plan.FirstDeath, 0);
}

TEST_F(LawOptionsScreens, WhoSurvivesIsAChoiceApartFromTheFilingStatus) {
    Open();
    ChooseLaw("mnuLaw2026");
    Click(Control<QRadioButton>(input, "RadioBtnSurvivorSpouse"));
    EXPECT_EQ(plan.Survives, Survivor::Spouse);
    EXPECT_TRUE(Control<QRadioButton>(input, "RadioBtnMFJ").isChecked());
    EXPECT_FALSE(Control<QRadioButton>(input, "RadioBtnSurvivorSelf").isChecked());
    Click(Control<QRadioButton>(input, "RadioBtnSingle"));
    EXPECT_TRUE(Control<QRadioButton>(input, "RadioBtnSurvivorSpouse").isChecked());
    EXPECT_EQ(plan.FilingStatus, "Single");
    Click(Control<QRadioButton>(input, "RadioBtnMFJ"));
    Click(Control<QRadioButton>(input, "RadioBtnSurvivorSelf"));
    EXPECT_EQ(plan.Survives, Survivor::Self);
    EXPECT_EQ(plan.FilingStatus, "MFJ");
}

} // namespace
