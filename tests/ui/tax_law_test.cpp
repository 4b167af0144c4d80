// The Tax Law menu of the Data Input screen and the Results Table under 2026 law, driven through
// the screens as a person would: the choice, the caption of the total, the rows, the years that
// can be planned, Find Minimum, and the 1998 tables again.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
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

// The grid's columns that the tests read.
constexpr int AgeColumn = 0;
constexpr int TaxableSocSecColumn = 4;
constexpr int NonIRAWithdrawColumn = 7;
constexpr int IRAWithdrawColumn = 11;
constexpr int TaxableIncomeColumn = 14;
constexpr int PWFedTaxColumn = 15;
constexpr int TotalRows = 2; // the header rows

class TaxLawScreens : public testing::Test, public ProgramFixture {
protected:
    TDataInput& input = *screens.DataInput;
    TDisplayScreen& results = *screens.DisplayScreen;
    TStringGrid& grid = results.grdDisplay;

    // The Data Input screen with the plan of a single person born in 1960 (66 in 2026), retired
    // at 66, with 2000 a month of Social Security and 300 of pension, 150000 of savings, an IRA
    // of 600000 and a budget of 4500 a month, typed in as a person would.
    void EnterPlan(const char* birthYr = "1960", const char* retAge = "66") {
        plan.CurrentYear = 2026; // the tests do not depend on today's date
        screens.TitlePage->Show();
        Click(Control<QPushButton>(*screens.TitlePage, "btnContinue"));
        Click(Control<QRadioButton>(input, "RadioBtnSingle"));
        for (const auto& [edit, text] : {std::pair{"editBirthYr", birthYr},
                                         {"editRetAge", retAge},
                                         {"editSocSec", "2000"},
                                         {"editPension", "300"},
                                         {"editNonIRA", "150000"},
                                         {"editIRA", "600000"},
                                         {"editMonthlyBudget", "4500"}}) {
            auto& box = Control<QLineEdit>(input, edit);
            box.selectAll();
            Type(box, text);
        }
    }
    void ChooseLaw(const char* item) { MenuItem(input, item).trigger(); }
    void ShowResults() {
        Click(Control<QPushButton>(input, "btnShowData"));
        ASSERT_TRUE(results.IsActive());
    }
    void BackToDataInput() { Click(Control<QPushButton>(results, "btnInputData")); }

    int RowOfAge(int age) const { return age - plan.FirstAge + TotalRows; }
    std::string Cell(int col, int age) const { return grid.Cell(col, RowOfAge(age)); }
    std::string Box(const char* edit) const {
        return Control<QLineEdit>(results, edit).text().toStdString();
    }
    void ClickCell(int col, int row) {
        QTableWidget* table = grid.Table();
        table->scrollTo(table->model()->index(row - TotalRows, col));
        const QRect cell = grid.CellRect(col, row) & table->viewport()->rect();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }
    std::string LastMessage() const {
        return dialogs.Shown().empty() ? std::string() : dialogs.Shown().back().Text;
    }
};

TEST_F(TaxLawScreens, TheMenuStartsAt1998TablesAndTheChoiceIsThePlans) {
    EnterPlan();
    EXPECT_TRUE(MenuItem(input, "mnuLaw1998").isChecked());
    EXPECT_FALSE(MenuItem(input, "mnuLaw2026").isChecked());
    EXPECT_EQ(plan.Law, TaxLaw::Tables1998);

    ChooseLaw("mnuLaw2026");
    EXPECT_EQ(plan.Law, TaxLaw::Federal2026);
    EXPECT_TRUE(MenuItem(input, "mnuLaw2026").isChecked());
    EXPECT_FALSE(MenuItem(input, "mnuLaw1998").isChecked());
    ChooseLaw("mnuLaw2026"); // choosing the checked one keeps it
    EXPECT_TRUE(MenuItem(input, "mnuLaw2026").isChecked());

    // The choice stays across a visit to the results.
    ShowResults();
    BackToDataInput();
    EXPECT_TRUE(MenuItem(input, "mnuLaw2026").isChecked());
    ChooseLaw("mnuLaw1998");
    EXPECT_EQ(plan.Law, TaxLaw::Tables1998);
    EXPECT_FALSE(MenuItem(input, "mnuLaw2026").isChecked());
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The screen names the law in force under the filing status, in words a screen reader says too,
// and the words follow the menu at once.
TEST_F(TaxLawScreens, TheDataInputScreenNamesTheLawInForce) {
    EnterPlan();
    const auto& line = Control<QLabel>(input, "lblTaxLaw");
    const struct {
        const char* Item;
        const char* Words;
    } choices[] = {{nullptr, "Tax law: 1998 Tables"},
                   {"mnuLaw2026", "Tax law: 2026 Federal Law"},
                   {"mnuLaw1998", "Tax law: 1998 Tables"},
                   {"mnuLaw2026", "Tax law: 2026 Federal Law"}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.Words);
        if (c.Item != nullptr) {
            ChooseLaw(c.Item);
        }
        EXPECT_TRUE(line.isVisible());
        EXPECT_EQ(line.text().toStdString(), c.Words);
        EXPECT_EQ(line.accessibleName().toStdString(), c.Words);
        EXPECT_GE(line.width(), line.fontMetrics().horizontalAdvance(line.text())) << "shown whole";
    }
    // Still so after a visit to the results.
    ShowResults();
    BackToDataInput();
    EXPECT_EQ(line.text().toStdString(), "Tax law: 2026 Federal Law");
    // It lies clear of the filing status above and the age data below.
    EXPECT_GE(line.y(), Control(input, "RadioGroup1").geometry().bottom());
    EXPECT_LT(line.geometry().bottom(), Control(input, "Label18").y());
}

TEST_F(TaxLawScreens, TheResultsTableFollows2026LawAndSaysSo) {
    EnterPlan();
    ChooseLaw("mnuLaw2026");
    ShowResults();

    EXPECT_EQ(results.lblTaxTotal.Caption(), "Total Federal Tax, 2026 law");
    // The longer caption is whole and stays inside the screen, clear of the label on its left.
    QLabel& caption = Control<QLabel>(results, "lblTaxTotal");
    EXPECT_GE(caption.width(), caption.sizeHint().width());
    EXPECT_LE(caption.geometry().right(), results.grdDisplay.Left() + results.grdDisplay.Width());
    EXPECT_GT(caption.geometry().left(),
              Control<QLabel>(results, "lblChangeBy1000").geometry().right());

    // Row 73 (tax year 2033): provisional income 42000 with the pension, so 85% of 8000 + 4500
    // of the benefits is taxable; 41300 less 18150 is taxed 1240 + 1290, worth 1798 in 2026.
    EXPECT_EQ(Cell(AgeColumn, 73), "73");
    EXPECT_EQ(Cell(TaxableSocSecColumn, 73), "11300");
    EXPECT_EQ(Cell(TaxableIncomeColumn, 73), "23150");
    EXPECT_EQ(Cell(PWFedTaxColumn, 73), "1798");
    // The required withdrawals start at 75: the balance at the start of the year / 24.6.
    EXPECT_EQ(Cell(IRAWithdrawColumn, 74), "26400");
    EXPECT_EQ(Cell(IRAWithdrawColumn, 75), "35463"); // 872395 / 24.6
    // The first row's deduction (66, tax year 2026): 16100 + 2050 + the senior deduction's
    // whole 6000 on an income below 75000; no exemptions.
    EXPECT_EQ(Box("editDeductExempt"), "24150");
    EXPECT_EQ(Box("editTotalFedTax"), "152233"); // pelladon-table's total of the same plan

    // The table starts on the last year before required withdrawals, and keeps to it.
    EXPECT_EQ(grid.Row(), RowOfAge(74));
    EXPECT_EQ(grid.Col(), IRAWithdrawColumn);
    ClickCell(IRAWithdrawColumn, RowOfAge(80));
    EXPECT_EQ(grid.Row(), RowOfAge(74));
    ClickCell(IRAWithdrawColumn, RowOfAge(72));
    EXPECT_EQ(grid.Row(), RowOfAge(72));

    // Up in a year the 1998 tables could not plan: from the 26400 shown, 1000 more.
    ClickCell(IRAWithdrawColumn, RowOfAge(74));
    Click(Control<QPushButton>(results, "btn1000Up"));
    EXPECT_EQ(plan.PlannedIRAWithdraw[74], 27400);
    EXPECT_EQ(Cell(IRAWithdrawColumn, 74), "27400");
    EXPECT_EQ(Cell(NonIRAWithdrawColumn, 74), "-1000");
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(TaxLawScreens, TheChartDrawsTheLawsBracketsAndShadesItsEarlyYears) {
    EnterPlan();
    ChooseLaw("mnuLaw2026");
    ShowResults();
    MenuItem(results, "mnuShowChart").trigger();
    ASSERT_NE(results.PlanChart(), nullptr);
    const TChart& income = results.PlanChart()->chartIncome;
    EXPECT_EQ(income.DrawnSpans(), (std::vector<ChartSpan>{{66, 74, "Years you can plan"}}));
    const std::vector<ChartLevel>& levels = income.Data().Levels;
    ASSERT_EQ(levels.size(), 6u);
    EXPECT_EQ(levels[0], (ChartLevel{12400, "top of 10 %"}));
    EXPECT_EQ(levels[2], (ChartLevel{105700, "top of 22 %"}));
    // The bars are the rows of the 2026 run: 23150 taxable at 73.
    EXPECT_EQ(income.SeriesValues(0).at(73 - 66), 23150);
}

TEST_F(TaxLawScreens, FindMinimumAndClearSearchTheYearsTo74) {
    EnterPlan();
    ChooseLaw("mnuLaw2026");
    ShowResults();
    plan.PlannedIRAWithdraw[75] = 5000; // a required year: no search touches it
    const std::string before = Box("editTotalFedTax");

    MenuItem(results, "mnuFindMinimum").trigger();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const std::string message = LastMessage();
    const float found = plan.TotalFedTax;
    EXPECT_LE(found, std::stof(before));
    EXPECT_EQ(message.rfind("Find Minimum: " + FormatDollars(found) + " under 2026 law, which ", 0),
              0u)
        << message;
    EXPECT_NE(message.find(FormatDollars(std::stof(before) - found) + " against the plan before."),
              std::string::npos)
        << message;
    EXPECT_EQ(Box("editTotalFedTax"), std::to_string(static_cast<int>(found)));
    EXPECT_EQ(plan.PlannedIRAWithdraw[75], 5000);

    MenuItem(results, "mnuClearEarly").trigger();
    for (int a = 66; a <= 74; ++a) {
        EXPECT_EQ(plan.PlannedIRAWithdraw[a], 0) << a;
    }
    EXPECT_EQ(plan.PlannedIRAWithdraw[75], 5000);
    EXPECT_EQ(Box("editTotalFedTax"), before);
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST_F(TaxLawScreens, NoAdjustableYearNamesTheLawsFirstRequiredAge) {
    EnterPlan("1950", "76"); // 76 in 2026; under 2026 law required withdrawals start at 72
    ChooseLaw("mnuLaw2026");
    ShowResults();
    EXPECT_EQ(plan.FirstAge, 76);
    EXPECT_EQ(grid.Row(), TotalRows);
    MenuItem(results, "mnuFindMinimum").trigger();
    EXPECT_EQ(LastMessage(), "No year before age 72 is in this table: the taxpayer is 76. Enter a "
                             "later birth year on the Data Input screen.");
}

TEST_F(TaxLawScreens, The1998TablesAgainShowExactlyWhatTheyShowed) {
    EnterPlan();
    ShowResults();
    const std::string total = Box("editTotalFedTax");
    const std::string deduction = Box("editDeductExempt");
    const QRect place = Control<QLabel>(results, "lblTaxTotal").geometry();
    const std::string spoken = results.editTotalFedTax.Widget()->accessibleName().toStdString();
    EXPECT_EQ(results.lblTaxTotal.Caption(), "Total Federal Tax ");
    EXPECT_EQ(grid.Row(), RowOfAge(70));

    BackToDataInput();
    ChooseLaw("mnuLaw2026");
    ShowResults();
    EXPECT_NE(Box("editTotalFedTax"), total);

    BackToDataInput();
    ChooseLaw("mnuLaw1998");
    ShowResults();
    EXPECT_EQ(Box("editTotalFedTax"), total);
    EXPECT_EQ(Box("editDeductExempt"), deduction);
    EXPECT_EQ(results.lblTaxTotal.Caption(), "Total Federal Tax ");
    EXPECT_EQ(Control<QLabel>(results, "lblTaxTotal").geometry(), place);
    EXPECT_EQ(results.editTotalFedTax.Widget()->accessibleName().toStdString(), spoken);
    EXPECT_EQ(grid.Row(), RowOfAge(70));
}

} // namespace
