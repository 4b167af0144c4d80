// The line below the buttons of the Results Table: after every run it tells what the plan saves
// or costs against the same plan without early IRA withdrawals, as the model's comparison run
// finds it, under both laws and both filing statuses; a screen reader hears it with the total.

#include <QAccessible>
#include <QAction>

#include <functional>

#include "display_support.h"
#include "model/comparison.h"
#include "model/plan_copy.h"
#include "model/search/find_minimum.h"

namespace display_test {
namespace {

struct SavingCase {
    const char* name;
    TaxLaw law;
    Inputs in;
};

// The retiree of 2026: born 1961, retiring at 65, a spouse born 1963, $900,000 in the IRA,
// $250,000 of savings, Social Security of $2,900 and $1,700 from 67, a budget of $7,500. Not
// constexpr: its filing status is a std::string, which clang does not take as a constant.
const Inputs Retiree2026{.CurrentYear = 2026,
                         .BirthYr = 1961,
                         .BirthYrSp = 1963,
                         .RetAge = 65,
                         .NonIRA = 250000,
                         .IRA = 900000,
                         .MonthlyBudget = 7500};

const SavingCase Cases[] = {
    {"Tables1998Couple", TaxLaw::Tables1998, {}},
    {"Tables1998Single", TaxLaw::Tables1998, {.Status = "Single", .BirthYr = 1936, .RetAge = 64}},
    {"Law2026Couple", TaxLaw::Federal2026, Retiree2026},
    {"Law2026Single", TaxLaw::Federal2026,
     [] {
         Inputs in = Retiree2026;
         in.Status = "Single";
         return in;
     }()},
};

class SavingLine : public ScreenTest, public testing::WithParamInterface<SavingCase> {
protected:
    void OpenCase() {
        const SavingCase& c = GetParam();
        SetUpPlan(plan, c.in);
        plan.Law = c.law;
        if (c.law == TaxLaw::Federal2026) {
            plan.SocSec = 2900;
            plan.SocSecSp = 1700;
            plan.StartSocSec = 67;
            plan.StartSocSecSp = 67;
        }
        screen.Show();
    }

    // What the model's comparison of the plan as it stands gives, run on plans of the test's own.
    static std::string Expected(const Plan& plan) {
        Plan shown;
        CopyPlanInputs(plan, shown);
        Plan without;
        CopyPlanInputs(plan, without);
        ClearEarlyWithdrawals(without);
        EXPECT_EQ(RunProjection(shown), RunEnd::Completed);
        EXPECT_EQ(RunProjection(without), RunEnd::Completed);
        const double saving = double(without.TotalFedTax) - double(shown.TotalFedTax);
        if (saving >= 0) {
            return "Saves " + FormatDollars(saving) +
                   " against no early withdrawals (present worth at 5 %)";
        }
        return "Costs " + FormatDollars(-saving) +
               " more than no early withdrawals (present worth at 5 %)";
    }

    void ExpectLine(const std::string& where) {
        SCOPED_TRACE(where);
        const std::string want = Expected(plan);
        EXPECT_EQ(screen.lblSaving.Caption(), want);
        // Read with the total, in the window's description that a screen reader announces.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&screen);
        ASSERT_NE(window, nullptr);
        const std::string description = window->text(QAccessible::Description).toStdString();
        EXPECT_NE(description.find(Text("editTotalFedTax") + "."), std::string::npos)
            << description;
        EXPECT_NE(description.find(want + "."), std::string::npos) << description;
        // The caption says what it is, for a person moving through the controls.
        EXPECT_EQ(screen.lblSaving.AccessibleName(), want);
    }

    void Choose(const char* item) {
        QAction* action = screen.MainMenu1.Find(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
};

TEST_P(SavingLine, EqualsTheComparisonRunAfterEveryKindOfChange) {
    OpenCase();
    ExpectLine("opened, nothing planned");
    EXPECT_EQ(screen.lblSaving.Caption().rfind("Saves $0 ", 0), 0u);

    ClickCell(IRAColumn, RowOfAge(plan.FirstAge + 1));
    for (int i = 0; i < 4; ++i) {
        Press("btn1000Up");
    }
    ExpectLine("after four presses");

    Choose("mnuFindMinimum");
    ExpectLine("after Find Minimum");
    const std::string found = screen.lblSaving.Caption();
    EXPECT_EQ(found.rfind("Saves $", 0), 0u) << "never more than without early withdrawals";

    Choose("mnuUndo");
    ExpectLine("after Undo");
    Choose("mnuRedo");
    EXPECT_EQ(screen.lblSaving.Caption(), found);

    AnswerBudget("6000");
    ExpectLine("after a budget change");
}

INSTANTIATE_TEST_SUITE_P(LawsAndStatuses, SavingLine, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, TheRetireeOf2026SeesWhatFindMinimumSaves) {
    SetUpPlan(plan, Retiree2026);
    plan.Law = TaxLaw::Federal2026;
    plan.SocSec = 2900;
    plan.SocSecSp = 1700;
    plan.StartSocSec = 67;
    plan.StartSocSecSp = 67;
    screen.Show();
    EXPECT_EQ(Text("editTotalFedTax"), "203495");
    screen.MainMenu1.Find("mnuFindMinimum")->trigger();
    // The search's best plan for this couple; an earlier, less thorough search stopped at 193311.
    EXPECT_EQ(Text("editTotalFedTax"), "193306");
    EXPECT_EQ(screen.lblSaving.Caption(),
              "Saves $10,189 against no early withdrawals (present worth at 5 %)");
    ASSERT_FALSE(dialogs.Shown().empty());
    // The couple's late required withdrawals pass Medicare's first tier, which the total does
    // not count: the box says that the surcharges exist.
    EXPECT_EQ(dialogs.Shown().back().Text,
              "Find Minimum: $193,306 under 2026 law, which saves $10,189 against no early IRA "
              "withdrawals and $10,189 against the plan before. Amounts are present worth at the "
              "growth rate of 5 %.\nThis plan's income passes Medicare's first income tier: Count "
              "Medicare Surcharges in the Tax Law menu of the Data Input screen adds the "
              "surcharges to the total.");
}

TEST_F(ScreenTest, APlanDearerThanNoEarlyWithdrawalsSaysWhatItCosts) {
    Open();
    // A large withdrawal at 65 lifts that year into a higher bracket.
    ClickCell(IRAColumn, RowOfAge(65));
    for (int i = 0; i < 60; ++i) {
        Press("btn1000Up");
    }
    const std::string line = screen.lblSaving.Caption();
    EXPECT_EQ(line.rfind("Costs $", 0), 0u) << line;
    EXPECT_NE(line.find(" more than no early withdrawals (present worth at 5 %)"),
              std::string::npos)
        << line;
}

// A run that stops at the balance limit leaves the boxes as they were: the total's caption, and
// the saving line, go with the total on view, not with the law of the run that stopped.
TEST_F(ScreenTest, AfterAStopTheCaptionAndTheSavingStayWithTheTotalShown) {
    SetUpPlan(plan, Retiree2026);
    plan.Law = TaxLaw::Federal2026;
    screen.Show();
    const std::string total = Text("editTotalFedTax");
    const std::string saving = screen.lblSaving.Caption();
    EXPECT_EQ(screen.lblTaxTotal.Caption(), "Total Federal Tax, 2026 law");

    other.Show();
    plan.Law = TaxLaw::Tables1998;
    plan.GrowthRate = Real48(0.6);
    plan.NonIRA = 9999999;
    screen.Show();
    ASSERT_FALSE(dialogs.Shown().empty()) << "the limit message";
    EXPECT_EQ(Text("editTotalFedTax"), total);
    EXPECT_EQ(screen.lblTaxTotal.Caption(), "Total Federal Tax, 2026 law");
    EXPECT_EQ(screen.editTotalFedTax.AccessibleName(), "Total Federal Tax, 2026 law");
    EXPECT_EQ(screen.lblSaving.Caption(), saving);

    // The next complete run shows its own law with its own total.
    other.Show();
    plan.GrowthRate = Real48(0.05);
    plan.NonIRA = 250000;
    screen.Show();
    EXPECT_EQ(screen.lblTaxTotal.Caption(), "Total Federal Tax ");
    EXPECT_NE(Text("editTotalFedTax"), total);
}

} // namespace
} // namespace display_test
