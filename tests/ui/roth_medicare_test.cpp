// Medicare's surcharges and Roth conversions on the screens: the Tax Law menu's switch, the
// caption of the total, and what the cells of a year tell: the conversion in the IRA withdrawal
// and what the next $1,000 would cost.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/amounts.h"
#include "model/plan.h"
#include "model/roth.h"
#include "platform/chart.h"
#include "platform/string_grid.h"
#include "ui/data_input.h"
#include "ui/display_screen.h"
#include "ui/plan_chart.h"
#include "ui/title_page.h"
#include "ui_support.h"

namespace {

constexpr int AgeColumn = 0;
constexpr int IRAWithdrawColumn = 11;
constexpr int TotalRows = 2;

class RothMedicareScreens : public testing::Test, public ProgramFixture {
protected:
    TDataInput& input = *screens.DataInput;
    TDisplayScreen& results = *screens.DisplayScreen;
    TStringGrid& grid = results.grdDisplay;

    // A single person of 65 in 2029 under 2026 law, retired now, without benefits or budget, an
    // IRA of 5000000 and 108500 planned at 65: the year's income is that withdrawal.
    void EnterPlan() {
        plan.CurrentYear = 2029;
        screens.TitlePage->Show();
        Click(Control<QPushButton>(*screens.TitlePage, "btnContinue"));
        Click(Control<QRadioButton>(input, "RadioBtnSingle"));
        for (const auto& [edit, text] : {std::pair{"editBirthYr", "1964"},
                                         {"editRetAge", "65"},
                                         {"editSocSec", "0"},
                                         {"editNonIRA", "0"},
                                         {"editIRA", "5000000"},
                                         {"editGrowthRate", "0"},
                                         {"editMonthlyBudget", "0"}}) {
            auto& box = Control<QLineEdit>(input, edit);
            box.selectAll();
            Type(box, text);
        }
        MenuItem(input, "mnuLaw2026").trigger();
        plan.PlannedIRAWithdraw[65] = 108'500;
    }
    void ShowResults() {
        Click(Control<QPushButton>(input, "btnShowData"));
        ASSERT_TRUE(results.IsActive());
    }
    void BackToDataInput() { Click(Control<QPushButton>(results, "btnInputData")); }
    int RowOfAge(int age) const { return age - plan.FirstAge + TotalRows; }
    std::string Box(const char* edit) const {
        return Control<QLineEdit>(results, edit).text().toStdString();
    }
    std::string Tip(int col, int age) const {
        const QTableWidgetItem* item = grid.Table()->item(RowOfAge(age) - TotalRows, col);
        return item == nullptr ? std::string()
                               : item->data(Qt::ToolTipRole).toString().toStdString();
    }
    std::string Name(int col, int age) const {
        return grid.CellAccessibleName ? grid.CellAccessibleName(col, RowOfAge(age))
                                       : std::string();
    }
};

TEST_F(RothMedicareScreens, TheTaxLawMenuCountsTheSurchargesFromTheNextResults) {
    EnterPlan();
    QAction& item = MenuItem(input, "mnuMedicare");
    EXPECT_TRUE(item.isCheckable());
    EXPECT_FALSE(item.isChecked());
    EXPECT_EQ(item.text().toStdString(), "Count &Medicare Surcharges");
    ShowResults();
    EXPECT_EQ(results.lblTaxTotal.Caption(), "Total Federal Tax, 2026 law");
    const double without = std::stod(Box("editTotalFedTax"));

    BackToDataInput();
    item.trigger();
    EXPECT_TRUE(plan.CountMedicare);
    EXPECT_TRUE(MenuItem(input, "mnuLaw2026").isChecked()) << "the law stays chosen";
    ShowResults();
    EXPECT_EQ(results.lblTaxTotal.Caption(), "Total Federal Tax and Medicare, 2026 law");
    EXPECT_EQ(results.editTotalFedTax.Widget()->accessibleName().toStdString(),
              "Total Federal Tax and Medicare, 2026 law");
    // Nothing is discounted at 0 growth: the total grows by every year's surcharge.
    double surcharges = 0;
    for (int a = 65; a <= 110; ++a) {
        surcharges += plan.MedicareSurcharge[a];
    }
    EXPECT_GT(surcharges, 0);
    EXPECT_EQ(std::stod(Box("editTotalFedTax")), without + surcharges);

    // The switch shows the plan's choice when the screen comes back, and turns it off again.
    BackToDataInput();
    EXPECT_TRUE(item.isChecked());
    item.trigger();
    EXPECT_FALSE(plan.CountMedicare);
    ShowResults();
    EXPECT_EQ(results.lblTaxTotal.Caption(), "Total Federal Tax, 2026 law");
    EXPECT_EQ(std::stod(Box("editTotalFedTax")), without);
}

// The 1998 tables have no surcharges: the switch is offered only under a law that has them, and
// the plan keeps its choice for when such a law is chosen again.
TEST_F(RothMedicareScreens, TheMedicareSwitchIsOfferedOnlyUnderALawWithTheSurcharges) {
    EnterPlan();
    QAction& item = MenuItem(input, "mnuMedicare");
    EXPECT_TRUE(item.isEnabled());
    item.trigger();
    ASSERT_TRUE(plan.CountMedicare);
    MenuItem(input, "mnuLaw1998").trigger();
    EXPECT_FALSE(item.isEnabled());
    EXPECT_TRUE(item.isChecked()) << "the plan's choice is kept";
    EXPECT_TRUE(plan.CountMedicare);
    ShowResults();
    EXPECT_EQ(results.lblTaxTotal.Caption().find("Medicare"), std::string::npos);
    BackToDataInput();
    EXPECT_FALSE(item.isEnabled()) << "also when the screen comes back";
    MenuItem(input, "mnuLaw2026").trigger();
    EXPECT_TRUE(item.isEnabled());
    EXPECT_TRUE(item.isChecked());
}

TEST_F(RothMedicareScreens, TheAgeCellTellsWhatTheNextThousandCosts) {
    EnterPlan();
    MenuItem(input, "mnuMedicare").trigger();
    ShowResults();
    EXPECT_EQ(Tip(AgeColumn, 65),
              "Age 65, 2029\nnext $1,000: $220 tax, crosses the first Medicare tier in 2031: "
              "$1,148");
    EXPECT_EQ(Name(AgeColumn, 65), "Age 65, 2029; next $1,000: $220 tax, crosses the first "
                                   "Medicare tier in 2031: $1,148");
    // A required year has nothing to plan.
    EXPECT_EQ(Tip(AgeColumn, 80), "Age 80, 2044");
}

TEST_F(RothMedicareScreens, AConversionIsNamedInTheIRAWithdrawalsCell) {
    EnterPlan();
    plan.EarlyTo = EarlyDestination::Roth;
    plan.NonIRA = 0;
    plan.MonthlyBudget = 2000; // the need of 24000 comes from the IRA left after the conversion
    plan.PlannedIRAWithdraw[65] = 27'000;
    ShowResults();
    EXPECT_EQ(grid.Cell(IRAWithdrawColumn, RowOfAge(65)), "51000");
    EXPECT_EQ(Tip(IRAWithdrawColumn, 65),
              "Your planned IRA withdrawal for age 65\nof which converted 27,000");
    EXPECT_EQ(Name(IRAWithdrawColumn, 65),
              "Age 65, IRA Withdraw, planned, 51000, of which converted 27,000");
    EXPECT_EQ(Tip(IRAWithdrawColumn, 66), "");

    // Up starts from the planned conversion, not from the 51000 shown.
    grid.SetRow(RowOfAge(65));
    Click(Control<QPushButton>(results, "btn1000Up"));
    EXPECT_EQ(plan.PlannedIRAWithdraw[65], 28'000);
    EXPECT_EQ(grid.Cell(IRAWithdrawColumn, RowOfAge(65)), "52000");
}

TEST_F(RothMedicareScreens, TheRothAndTheDestinationAreEnteredUnder2026LawOnly) {
    EnterPlan();
    auto& roth = Control<QLineEdit>(input, "editRoth");
    auto& toSavings = Control<QRadioButton>(input, "RadioBtnToSavings");
    auto& toRoth = Control<QRadioButton>(input, "RadioBtnToRoth");
    EXPECT_EQ(roth.text().toStdString(), "0");
    EXPECT_TRUE(toSavings.isChecked());
    EXPECT_EQ(toRoth.text().toStdString(), "to a Roth IRA (conversion)");
    EXPECT_TRUE(roth.isEnabled());
    roth.selectAll();
    Type(roth, "250000");
    EXPECT_EQ(plan.Roth, 250000);
    Type(roth, "12"); // a seventh digit is taken, an eighth refused
    EXPECT_EQ(roth.text().toStdString(), "2500001");
    EXPECT_EQ(plan.Roth, 2500001);
    Click(toRoth);
    EXPECT_EQ(plan.EarlyTo, EarlyDestination::Roth);
    EXPECT_TRUE(Control<QRadioButton>(input, "RadioBtnSingle").isChecked())
        << "a choice apart from the filing status";

    ShowResults();
    EXPECT_EQ(plan.RothConversion[65], 108'500);
    BackToDataInput();
    EXPECT_TRUE(toRoth.isChecked());

    MenuItem(input, "mnuLaw1998").trigger();
    EXPECT_FALSE(roth.isEnabled());
    EXPECT_FALSE(toRoth.isEnabled());
    MenuItem(input, "mnuLaw2026").trigger();
    EXPECT_TRUE(toRoth.isEnabled());
    Click(toSavings);
    EXPECT_EQ(plan.EarlyTo, EarlyDestination::Savings);
}

TEST_F(RothMedicareScreens, TheRothBalanceAndTheSurchargeHaveColumnsWhileTheyShow) {
    EnterPlan();
    ShowResults();
    EXPECT_EQ(grid.ColCount(), 17) << "neither shows: the designed columns alone";

    BackToDataInput();
    auto& roth = Control<QLineEdit>(input, "editRoth");
    roth.selectAll();
    Type(roth, "50000");
    MenuItem(input, "mnuMedicare").trigger();
    plan.PlannedIRAWithdraw[65] = 140'000;
    ShowResults();
    ASSERT_EQ(grid.ColCount(), 19);
    // Scrolled right, the Roth column follows "PW of FedTax" across a divider, with no empty
    // column between them.
    const QHeaderView& header = *grid.Table()->horizontalHeader();
    const int pwRight = header.sectionPosition(15) + header.sectionSize(15);
    EXPECT_EQ(grid.ColWidth(16), 1);
    EXPECT_EQ(header.sectionPosition(17) - pwRight, 1 + TStringGrid::GridLineWidth);
    EXPECT_EQ(header.sectionPosition(18), header.sectionPosition(17) + header.sectionSize(17));
    EXPECT_EQ(grid.Cell(17, 0), "  Roth");
    EXPECT_EQ(grid.Cell(17, 1), "Balance");
    EXPECT_EQ(grid.Cell(18, 0), "Medicare");
    EXPECT_EQ(grid.Cell(18, 1), "Surcharge");
    // No growth: the Roth keeps its 50000; the income of 65 sets the surcharge of 67.
    EXPECT_EQ(grid.Cell(17, RowOfAge(65)), "50000");
    EXPECT_EQ(grid.Cell(18, RowOfAge(65)), "0");
    EXPECT_EQ(grid.Cell(18, RowOfAge(67)), "2885"); // 140000 in the second tier
    EXPECT_EQ(Name(18, 67), "Age 67, Medicare Surcharge, 2885");
    EXPECT_EQ(Name(17, 65), "Age 65, Roth Balance, 50000");

    // The long caption stays clear of the label on its left.
    EXPECT_GT(Control<QLabel>(results, "lblTaxTotal").geometry().left(),
              Control<QLabel>(results, "lblChangeBy1000").geometry().right());

    // Without either again, the columns go.
    BackToDataInput();
    roth.selectAll();
    Type(roth, "0");
    MenuItem(input, "mnuMedicare").trigger();
    ShowResults();
    EXPECT_EQ(grid.ColCount(), 17);
    // The designed last column fills the grid again.
    EXPECT_EQ(grid.ColWidth(16), TStringGrid::DefaultColWidth);
}

TEST_F(RothMedicareScreens, TheBalancesChartDrawsTheRothWhileThePlanHasOne) {
    EnterPlan();
    auto& roth = Control<QLineEdit>(input, "editRoth");
    roth.selectAll();
    Type(roth, "50000");
    ShowResults();
    MenuItem(results, "mnuShowChart").trigger();
    ASSERT_NE(results.PlanChart(), nullptr);
    const TChart& balances = results.PlanChart()->chartBalances;
    ASSERT_EQ(balances.Data().Series.size(), 7u) << "with the dashed lines' legend entry";
    EXPECT_EQ(balances.Data().Series[4].Name, "Roth");
    EXPECT_EQ(balances.SeriesValues(4).at(0), 50000); // no growth, nothing drawn from it
}

TEST_F(RothMedicareScreens, FindMinimumSaysWhenTheSurchargesWouldApply) {
    EnterPlan();
    plan.PlannedIRAWithdraw[65] = 300'000;
    ShowResults();
    MenuItem(results, "mnuFindMinimum").trigger();
    ASSERT_FALSE(dialogs.Shown().empty());
    const std::string found = "Find Minimum: " + FormatDollars(plan.TotalFedTax);
    EXPECT_EQ(dialogs.Shown().back().Text.rfind(found + " under 2026 law, which ", 0), 0u)
        << "the total is the federal tax alone: " << dialogs.Shown().back().Text;
    // 5000000 in the IRA: the required withdrawals pass the first tier whatever is planned.
    EXPECT_NE(dialogs.Shown().back().Text.find("Count Medicare Surcharges"), std::string::npos)
        << dialogs.Shown().back().Text;

    BackToDataInput();
    MenuItem(input, "mnuMedicare").trigger();
    ShowResults();
    MenuItem(results, "mnuFindMinimum").trigger();
    EXPECT_EQ(dialogs.Shown().back().Text.find("Count Medicare Surcharges"), std::string::npos)
        << "counted, it goes unsaid";
    // Counted, the box says the total holds them.
    EXPECT_EQ(dialogs.Shown().back().Text.rfind(
                  "Find Minimum: " + FormatDollars(plan.TotalFedTax) +
                      " in federal tax and Medicare surcharges under 2026 law, which ",
                  0),
              0u)
        << dialogs.Shown().back().Text;
}

TEST_F(RothMedicareScreens, CopyTableTakesTheExtraColumns) {
    EnterPlan();
    auto& roth = Control<QLineEdit>(input, "editRoth");
    roth.selectAll();
    Type(roth, "50000");
    MenuItem(input, "mnuMedicare").trigger();
    ShowResults();
    QGuiApplication::clipboard()->clear();
    MenuItem(results, "mnuCopyTable").trigger();
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    // The row of 65 ends with the Roth balance and the surcharge, after the twelve cells.
    EXPECT_NE(text.find("\tBalance\tSurcharge\n"), std::string::npos) << text;
    const std::string row65 = "\n65\t";
    const std::size_t at = text.find(row65);
    ASSERT_NE(at, std::string::npos);
    const std::string line = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    EXPECT_TRUE(line.ends_with("\t50000\t0")) << line;
}

} // namespace

namespace {

// Whether a legend entry reads in full: the legend shortens what does not fit with "...".
bool Elided(const std::string& text) {
    return text.find("...") != std::string::npos || text.find("\u2026") != std::string::npos;
}

} // namespace

TEST_F(RothMedicareScreens, TheTaxTabStacksTheSurchargesOnTheTaxWhileTheyAreCounted) {
    EnterPlan();
    plan.PlannedIRAWithdraw[65] = 140'000; // the second tier at 67
    ShowResults();
    MenuItem(results, "mnuShowChart").trigger();
    ASSERT_NE(results.PlanChart(), nullptr);
    const TChart& tax = results.PlanChart()->chartTax;
    ASSERT_EQ(tax.SeriesCount(), 2) << "not counted: the tab as it always was";
    const std::vector<double> uncounted = tax.SeriesValues(0);

    BackToDataInput();
    MenuItem(input, "mnuMedicare").trigger();
    ShowResults();
    const TChart& counted = results.PlanChart()->chartTax;
    ASSERT_EQ(counted.SeriesCount(), 4);
    EXPECT_EQ(counted.SeriesName(2), "Medicare surcharges");
    // The views tell a screen reader that the total counts the surcharges.
    EXPECT_NE(counted.Description().find("Total Federal Tax and Medicare of this plan: "),
              std::string::npos)
        << counted.Description();
    EXPECT_EQ(counted.SeriesStackedOn(2), 0);
    EXPECT_EQ(counted.SeriesStackedOn(3), 1);
    EXPECT_EQ(counted.SeriesKind(2), ChartSeriesKind::Bars);
    // No growth: present worth is the year's own dollars. The tax stays as it was; the
    // surcharge of 67 stands on it and the legend names the surcharges once.
    EXPECT_EQ(counted.SeriesValues(0), uncounted);
    EXPECT_EQ(counted.SeriesValues(2).at(2), 2885);
    EXPECT_EQ(counted.SeriesValues(2).at(0), 0);
    EXPECT_NE(counted.HoverText(2, 2).find("$2,885"), std::string::npos) << counted.HoverText(2, 2);
    results.PlanChart()->tabViews.SetTabIndex(1);
    results.PlanChart()->tabViewsChange();
    QCoreApplication::processEvents();
    const std::vector<std::string> legend = counted.LegendTexts();
    EXPECT_EQ(std::count(legend.begin(), legend.end(), "Medicare surcharges"), 1)
        << testing::PrintToString(legend);
    ASSERT_EQ(legend.size(), 3u);
    for (const std::string& entry : legend) {
        EXPECT_FALSE(Elided(entry)) << entry;
    }
    {
        // Narrower, beside a wider table, the entries still read in full.
        TPlanChart& chart = *results.PlanChart();
        const FormRect wide = chart.FrameRect();
        FormRect narrow = wide;
        narrow.Width = 560;
        chart.SetBounds(narrow);
        QCoreApplication::processEvents();
        for (const std::string& entry : counted.LegendTexts()) {
            EXPECT_FALSE(Elided(entry)) << "560: " << entry;
        }
        chart.SetBounds(wide);
        QCoreApplication::processEvents();
    }
    // The bar of 67 reaches the tax and the surcharge together.
    const ChartRect plot = counted.PlotRect();
    const std::vector<ChartRect> bars = counted.BarRects();
    const double slotWidth = plot.Width / static_cast<double>(uncounted.size());
    const double middle = plot.Left + 2.5 * slotWidth;
    const auto at67 = std::find_if(bars.begin(), bars.end(), [&](const ChartRect& r) {
        return r.Left <= middle && middle <= r.Left + r.Width;
    });
    ASSERT_NE(at67, bars.end());
    const double perDollar = plot.Height / counted.YAxisMax();
    EXPECT_NEAR(at67->Height, (uncounted.at(2) + 2885) * perDollar, 2.0);

    BackToDataInput();
    MenuItem(input, "mnuMedicare").trigger();
    ShowResults();
    EXPECT_EQ(results.PlanChart()->chartTax.SeriesCount(), 2) << "off again, the stack goes";
}

TEST_F(RothMedicareScreens, EveryBalancesLegendEntryReadsInFullWithTheRoth) {
    EnterPlan();
    Click(Control<QRadioButton>(input, "RadioBtnToRoth"));
    auto& roth = Control<QLineEdit>(input, "editRoth");
    roth.selectAll();
    Type(roth, "100000");
    ShowResults();
    MenuItem(results, "mnuShowChart").trigger();
    ASSERT_NE(results.PlanChart(), nullptr);
    TPlanChart& chart = *results.PlanChart();
    chart.tabViews.SetTabIndex(2);
    chart.tabViewsChange();
    for (const int width : {660, 500}) {
        FormRect bounds = chart.FrameRect();
        bounds.Width = width;
        chart.SetBounds(bounds);
        QCoreApplication::processEvents();
        const TChart& balances = chart.chartBalances;
        const std::vector<std::string> legend = balances.LegendTexts();
        // The solid lines by name, the dashed ones by one entry that says what dashes mean.
        EXPECT_EQ(legend, (std::vector<std::string>{"Non-IRA", "IRA", "Roth",
                                                    "Dashed: without early withdrawals"}))
            << width;
        for (const std::string& entry : legend) {
            EXPECT_FALSE(Elided(entry)) << width << ": " << entry;
        }
        EXPECT_EQ(balances.SeriesName(5), "Roth without early withdrawals");
        EXPECT_EQ(balances.SeriesKind(6), ChartSeriesKind::DashedLine);
    }
}
