/*
 * Types, pastes and clicks at random in the numeric edits of the data input screen and compares
 * each edit with the Plan after each step. The screen is reached through the title page's Continue
 * button, with a negative budget already in the Plan. A table pairs each edit's name with a
 * function that reads its member, so one loop serves all the fields. At the end the screen is
 * filled from the Plan again and the texts are compared once more.
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <random>

#include "model/amounts.h"
#include "platform/conversions.h"
#include "ui/data_input.h"
#include "ui/title_page.h"
#include "ui_support.h"

namespace {

// A numeric edit and how to read its member.
struct Field {
    const char* Edit;
    std::function<double(const Plan&)> Member; // nullptr: the growth rate, which stores nothing
};

// Random keystrokes and pastes into every numeric edit. After each, the edit must hold digits
// only (the budget after a minus too), read as the value its member holds (nothing typed yet
// reads as 0), and that value must be a whole number of at least 0 (or, for the budget, the
// negative one the Results Table screen can leave behind).
TEST(DataInputRandom, NoKeystrokeLeavesAnEditAndItsMemberApart) {
    ProgramFixture program;
    Plan& plan = program.plan;
    // Set before Continue is clicked, because the edit must show the value when the screen opens.
    TDataInput& input = *program.screens.DataInput;
    // As the Results Table screen's budget box can leave it.
    plan.MonthlyBudget = -200;
    program.screens.TitlePage->Show();
    Click(Control<QPushButton>(*program.screens.TitlePage, "btnContinue"));
    ASSERT_EQ(Control<QLineEdit>(input, "editMonthlyBudget").text(), "-200");
    // A copy from before the typing, to show later that the growth rate edit never changes the
    // Plan.
    const Real48 growthRate = plan.GrowthRate;

    const Field fields[] = {
        {"editBirthYr", [](const Plan& p) { return p.BirthYr; }},
        {"editBirthYrSp", [](const Plan& p) { return p.BirthYrSp; }},
        {"editRetAge", [](const Plan& p) { return p.RetAge; }},
        {"editSocSec", [](const Plan& p) { return p.SocSec; }},
        {"editSocSecSp", [](const Plan& p) { return p.SocSecSp; }},
        {"editStartSocSec", [](const Plan& p) { return p.StartSocSec; }},
        {"editStartSocSecSp", [](const Plan& p) { return p.StartSocSecSp; }},
        {"editIRA", [](const Plan& p) { return p.IRA; }},
        {"editNonIRA", [](const Plan& p) { return p.NonIRA; }},
        {"editPension", [](const Plan& p) { return p.Pension; }},
        {"editNonTaxable", [](const Plan& p) { return p.NonTaxable; }},
        {"editMonthlyBudget", [](const Plan& p) { return p.MonthlyBudget; }},
        {"editGrowthRate", nullptr},
    };

    // A fixed seed repeats the same steps on each run, so a failure can be reproduced. The
    // generator's numbers are set by the standard but the distribution's are not, so another
    // standard library may take other steps.
    const std::uint32_t seed = 20240611;
    std::cout << "random seed " << seed << '\n';
    std::mt19937 random(seed);
    // Both ends of the distribution are included, so pick(10) gives 0 to 9; count must be at least
    // 1.
    const auto pick = [&random](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    // One character in 30 is picked: 22 are digits, so that numbers build up, and 8 are characters
    // the edits must refuse or, for the minus, allow in the budget at most.
    const std::string typed = "0123456789012345678900+-. ea$,";
    // Covers signs, leading zeros, blanks, fractions, exponents, currency forms, empty text and a
    // number too large for 32 bits.
    const std::string pasted[] = {"-5",      "12", "007",    " 42",          "+3",  "1e3",
                                  "9999999", "",   "4.5",    "--1",          "65",  "abc",
                                  " ",       "0",  "$9,000", "123456789012", "1,2", "-$5"};

    // Runs on through all rounds, 8 x 13 fields x 40 = 4160 steps, so the number in a failure
    // message names one step.
    int steps = 0;
    for (int round = 0; round < 8; ++round) {
        for (const Field& field : fields) {
            QLineEdit& edit = Control<QLineEdit>(input, field.Edit);
            for (int i = 0; i < 40; ++i, ++steps) {
                std::string did;
                // Cases 0 to 5 get one step in ten each, and the remaining four in ten type a
                // character.
                switch (pick(10)) {
                case 0:
                    QTest::keyClick(&edit, Qt::Key_Backspace);
                    did = "Backspace";
                    break;
                case 1:
                    QTest::keyClick(&edit, Qt::Key_Delete);
                    did = "Delete";
                    break;
                case 2:
                    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
                    did = "select all";
                    break;
                case 3:
                    QTest::keyClick(&edit, pick(2) == 0 ? Qt::Key_Home : Qt::Key_End);
                    did = "Home/End";
                    break;
                case 4: {
                    const std::string& text = pasted[pick(std::size(pasted))];
                    QApplication::clipboard()->setText(QString::fromStdString(text));
                    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
                    did = "paste '" + text + "'";
                    break;
                }
                case 5:
                    Click(edit);
                    did = "click";
                    break;
                default: {
                    const char key = typed[pick(int(typed.size()))];
                    QTest::keyClick(&edit, key);
                    did = std::string("key '") + key + "'";
                }
                }

                const std::string text = edit.text().toStdString();
                // Comparing with a std::string compares the characters; two plain literals would
                // compare addresses.
                const bool budget = field.Edit == std::string("editMonthlyBudget");
                // Attached to the checks below, so a failure tells the step, the edit, the action
                // and the resulting text.
                SCOPED_TRACE("step " + std::to_string(steps) + " in " + field.Edit + ": " + did +
                             " -> '" + text + "'");
                // One minus is taken off, and for the budget alone: "-200" leaves "200", but "--1"
                // would leave "-1" and fail.
                const std::string digits = budget && text.starts_with('-') ? text.substr(1) : text;
                ASSERT_EQ(digits.find_first_not_of("0123456789"), std::string::npos)
                    << "digits only";
                // An empty edit and a budget of just "-" read as 0. Text that is no valid integer
                // gives -1000000, which the growth rate check refuses and which differs from any
                // member of at least 0.
                const int read = digits.empty() ? 0 : StrToIntDef(text, -1000000);
                if (field.Member) {
                    const double member = field.Member(plan);
                    ASSERT_EQ(read, member) << "the edit reads as its member";
                    ASSERT_TRUE(member >= 0 || budget);
                } else {
                    ASSERT_GE(read, 0) << "the growth rate edit holds a whole number";
                    ASSERT_EQ(plan.GrowthRate, growthRate) << "and stores nothing";
                }
                // Checked after each step in any field, so an edit that upset the ages would show
                // at once. An emptied birth year reads as 0 and makes the age equal to the current
                // year.
                ASSERT_EQ(plan.Age, plan.CurrentYear - plan.BirthYr);
                ASSERT_EQ(plan.AgeSp, plan.CurrentYear - plan.BirthYrSp);
                ASSERT_EQ(Control<QLineEdit>(input, "editAge").text().toStdString(),
                          IntToStr(plan.Age));
                ASSERT_EQ(Control<QLineEdit>(input, "editAgeSp").text().toStdString(),
                          IntToStr(plan.AgeSp));
            }
        }
    }
    // Shown again from the Plan, every edit shows its member's own text.
    input.UpdateScreen();
    // While typing, the text had to match in value alone; now it must be exactly what FormatAmount
    // gives. The growth rate has no member to compare with and is skipped.
    for (const Field& field : fields) {
        if (field.Member) {
            EXPECT_EQ(Control<QLineEdit>(input, field.Edit).text().toStdString(),
                      FormatAmount(field.Member(plan)))
                << field.Edit;
        }
    }
}

} // namespace
