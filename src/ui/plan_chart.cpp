/*
 * Turns a pair of finished projections, the plan as it stands and the same plan without early
 * withdrawals, into three charts of which one is visible at a time. ShowPlan does the work:
 * helpers copy yearly figures into series indexed from the first age and build the spoken totals,
 * then each chart gets a complete new data set. Hidden charts are filled as well, so changing tabs
 * just switches visibility and computes nothing. The menu commands hold no logic of their own for
 * the plan; they pass through callbacks that the owner of the window sets.
 */
#include "ui/plan_chart.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "model/amounts.h"
#include "model/medicare_year.h"
#include "model/plan.h"
#include "model/plan_figures.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/results_row.h"
#include "model/roth.h"
#include "ui/results_grid.h"

namespace {

// Used for both the height of the tab bar and the top of the charts, in the constructor and again
// on resizing, so the two always meet without a gap.
constexpr int TabHeight = 28;
constexpr int NonIRAColor = 0;
constexpr int IRAColor = 1;
constexpr int RothColor = 2;
// Shares its number with RothColor. The two never meet, because surcharges are drawn in the tax
// chart and the Roth in the balances chart.
constexpr int SurchargeColor = 2;
constexpr int KeyColor = 5; // the theme's grey

constexpr const char* StoppedNotice =
    "The last run stopped when your savings balance exceeded program limits, so there is nothing "
    "to chart. Check your interest rate data.";

FontSpec ChartFont() {
    return FontSpec{"Times New Roman", 13, true, false};
}

// Dollars as every text of the program writes them.
std::string Dollars(double value) {
    return FormatDollars(value);
}

// For a screen reader, amounts read as numbers of dollars.
std::string DollarsInWords(double value) {
    return ThousandsText(value) + " dollars";
}

// One value per projected year, FirstAge first.
template <class Field>
std::vector<double> ByAge(const RunFigures& figures, Field YearFigures::*field) {
    // Years is indexed by age itself, while the result counts from zero: with FirstAge 60 and
    // LastAge() 62, Years[60] to Years[62] become values 0 to 2. A run that ended sooner gives a
    // shorter list, so lists from two runs may differ in length.
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(figures.YearsDone));
    for (int age = figures.FirstAge; age <= figures.LastAge(); ++age) {
        values.push_back(figures.Years[age].*field);
    }
    return values;
}

// The tops of the tax brackets over the taxable income: a level each while every year has the
// same tops; where they change from year to year (inflation, the survivor's years), a dashed line
// each, up to the first that stays above every year's income, as the levels' axis stops.
void AddBracketTops(ChartData& income, const Plan& plan, const RunFigures& shown) {
    const auto label = [](const BracketLine& line) {
        return "top of " + FormatAmount(line.RatePercent) + " %";
    };
    std::vector<std::vector<BracketLine>> years;
    for (int age = shown.FirstAge; age <= shown.LastAge(); ++age) {
        years.push_back(BracketLinesAt(plan, age));
    }
    // Reduces a year to its tops alone, so two years whose rates differ but whose tops agree count
    // as alike.
    const auto tops = [](const std::vector<BracketLine>& lines) {
        std::vector<double> values;
        for (const BracketLine& line : lines) {
            values.push_back(line.Top);
        }
        return values;
    };
    // Each year is compared with the first. The comparison is exact and also covers the number of
    // brackets, so a single differing top in one year is enough to switch from levels to dashed
    // lines.
    bool alike = true;
    for (const std::vector<BracketLine>& lines : years) {
        alike = alike && tops(lines) == tops(years.front());
    }
    // The test for an empty list also protects the code below, which reads years.front() and would
    // have no first year to read.
    if (years.empty() || alike) {
        for (const BracketLine& line : BracketLines(plan)) {
            income.Levels.push_back({line.Top, label(line)});
        }
        return;
    }
    // Reads the first series, so the taxable income must already be in place when this function is
    // called. The search ends before the dashed lines are appended behind it.
    double largest = 0;
    for (const double value : income.Series.front().Values) {
        largest = std::max(largest, value);
    }
    for (std::size_t k = 0; k < years.front().size(); ++k) {
        ChartSeries top{label(years.front()[k]), ChartSeriesKind::DashedLine, {}, -1};
        double lowest = std::numeric_limits<double>::infinity();
        for (const std::vector<BracketLine>& lines : years) {
            // A year with fewer brackets than the first gets 0 here, which keeps one value per age
            // so that the line stays aligned with the bars. The 0 also becomes the lowest value,
            // so such a line does not end the loop while any income is above zero.
            const double value = k < lines.size() ? lines[k].Top : 0;
            top.Values.push_back(value);
            lowest = std::min(lowest, value);
        }
        income.Series.push_back(std::move(top));
        // The check comes after the line is added, so the first one clear of the incomes is still
        // drawn. With a largest income of 50,000 and lines whose lowest tops are 25,000, 61,000
        // and 128,000, the first two are drawn and the third is left out.
        if (lowest >= largest) {
            break;
        }
    }
}

// The present worth of each year's Medicare surcharges, stacked on the tax of series base.
ChartSeries Surcharges(const RunFigures& figures, const std::string& name, int base) {
    // The base is a position in the chart's series list, not a colour or an amount, so it depends
    // on the order in which ShowPlan lists the series.
    ChartSeries s{name, ChartSeriesKind::Bars, ByAge(figures, &YearFigures::PWMedicare),
                  SurchargeColor, base};
    for (int age = figures.FirstAge; age <= figures.LastAge(); ++age) {
        const float surcharge = figures.Years[age].MedicareSurcharge;
        // A year without a surcharge still adds an empty note, because notes are matched to the
        // bars by position.
        s.Notes.push_back(surcharge > 0 ? Dollars(surcharge) + " in that year's dollars"
                                        : std::string());
    }
    return s;
}

ChartData ByAgeChart(const Plan& plan, const RunFigures& shown, const std::string& title) {
    ChartData d;
    d.Title = title;
    d.XTitle = "Age";
    d.FirstX = shown.FirstAge;
    d.ValuePrefix = std::string(1, '$');
    for (int age = shown.FirstAge; age <= shown.LastAge(); ++age) {
        d.XSubLabels.push_back(std::to_string(YearOfAge(plan, age)));
    }
    return d;
}

// The two totals, and what the plan saves or costs against no early withdrawals.
std::string TotalsInWords(const Plan& plan, const RunFigures& shown, const RunFigures& without) {
    // The total counts Medicare's surcharges too while they are counted.
    const std::string total =
        CountsMedicare(plan) ? "Total Federal Tax and Medicare" : "Total Federal Tax";
    std::string text = total + " of this plan: " + DollarsInWords(shown.TotalFedTax) + ". ";
    // A comparison run that stopped has no total worth quoting, so the text gives this plan's
    // total and says why there is no second one.
    if (!without.Completed()) {
        return text + "Without early IRA withdrawals the run stops at the program limits.";
    }
    text += "Without early IRA withdrawals: " + DollarsInWords(without.TotalFedTax) + ". ";
    if (const auto difference = CompareTotals(shown, without)) {
        text += std::string("This plan ") + (difference->Saves ? "saves " : "costs ") +
                DollarsInWords(difference->Amount) + ".";
    }
    return text;
}

} // namespace

// The three charts are laid over one another in the same rectangle below the tabs. The plan is
// kept by reference, so it must outlive this window.
TPlanChart::TPlanChart(TApplication& app, const Plan& plan)
    : TForm(app, "PlanChart", "Plan Chart", 640, 54, 660, 500, ChartFont()),
      tabViews(*this, "tabViews", {"Taxable &Income", "Federal &Tax", "&Balances"}, 0, 0, 660,
               TabHeight),
      chartIncome(*this, "chartIncome", 0, TabHeight, 660, 440),
      chartTax(*this, "chartTax", 0, TabHeight, 660, 440),
      chartBalances(*this, "chartBalances", 0, TabHeight, 660, 440), plan_(plan) {
    SetToolWindow(true);
    tabViews.SetAccessibleName("Chart views");
    chartIncome.SetAccessibleName("Taxable income against the tax brackets");
    chartTax.SetAccessibleName("Present worth of federal tax");
    chartBalances.SetAccessibleName("Savings balances");
    tabViews.OnChange = [this] { tabViewsChange(); };
    // Called once by hand so that a single chart is visible from the start, before any tab has
    // been chosen.
    tabViewsChange();
    SetTabOrder({&tabViews, &chartIncome, &chartTax, &chartBalances});

    // The keys of the table work here too, and the window can be left without the mouse.
    MainMenu1.AddDropDown("mnuChart", "&Chart");
    // The handler is captured by value in the inner function, since the menu keeps that function
    // long after this helper and its arguments are gone.
    const auto command = [this](const char* name, const char* caption, const char* keys,
                                void (TPlanChart::*handler)()) {
        MainMenu1.AddCommand(
            name, caption, [this, handler] { (this->*handler)(); }, "mnuChart");
        MainMenu1.SetShortcuts(name, keys);
    };
    command("mnuBackToTable", "&Back to Results Table", "Ctrl+G", &TPlanChart::mnuBackToTableClick);
    MainMenu1.AddSeparator("mnuChart");
    // The item names given here for Undo and Redo are repeated in SetUndoEnabled, and must be
    // changed in both places together.
    command("mnuChartUndo", "&Undo", "Ctrl+Z", &TPlanChart::mnuChartUndoClick);
    command("mnuChartRedo", "&Redo", "Ctrl+Y; Ctrl+Shift+Z", &TPlanChart::mnuChartRedoClick);
    MainMenu1.AddSeparator("mnuChart");
    command("mnuCloseChart", "&Close", "Esc; Ctrl+W", &TPlanChart::mnuCloseChartClick);
}

void TPlanChart::TakeFocus() {
    TakeKeyboard();
    tabViews.SetFocus();
}

void TPlanChart::SetUndoEnabled(bool undo, bool redo) {
    MainMenu1.SetEnabled("mnuChartUndo", undo);
    MainMenu1.SetEnabled("mnuChartRedo", redo);
}

void TPlanChart::mnuBackToTableClick() {
    // Calling an empty std::function throws, so a command whose callback has not been set does
    // nothing.
    if (OnBack) {
        OnBack();
    }
}

void TPlanChart::mnuChartUndoClick() {
    if (OnUndo) {
        OnUndo();
    }
}

void TPlanChart::mnuChartRedoClick() {
    if (OnRedo) {
        OnRedo();
    }
}

void TPlanChart::mnuCloseChartClick() {
    // Hiding comes first, so the callback already finds the chart gone when it runs.
    Hide();
    mnuBackToTableClick();
}

void TPlanChart::FormResize() {
    const int width = ClientWidth();
    // Keeps the height positive in a very low window: a client height of 20 would otherwise give
    // 20 - 28 = -8.
    const int height = std::max(ClientHeight() - TabHeight, 1);
    tabViews.SetBounds(0, 0, width, TabHeight);
    for (TChart* chart : {&chartIncome, &chartTax, &chartBalances}) {
        chart->SetBounds(0, TabHeight, width, height);
    }
}

void TPlanChart::tabViewsChange() {
    // The numbers follow the order of the captions given to tabViews in the constructor;
    // reordering the tabs means changing them here too.
    const int shown = tabViews.TabIndex();
    chartIncome.SetVisible(shown == 0);
    chartTax.SetVisible(shown == 1);
    chartBalances.SetVisible(shown == 2);
}

void TPlanChart::ShowPlan(const ComparisonRun& runs) {
    const RunFigures& shown = runs.Shown();
    const RunFigures& without = runs.Without();
    // All three charts are overwritten, so no view keeps the years of an earlier plan. A stop of
    // the comparison run does not end up here; it is handled in the texts and names below.
    if (!shown.Completed()) {
        ChartData stopped;
        stopped.Notice = StoppedNotice;
        stopped.Description = StoppedNotice;
        for (TChart* chart : {&chartIncome, &chartTax, &chartBalances}) {
            chart->SetData(stopped);
        }
        return;
    }
    const std::string totals = TotalsInWords(plan_, shown, without);

    ChartData income = ByAgeChart(plan_, shown, "Taxable income against the tax brackets");
    // Must be set before AddBracketTops, which takes its largest income from this first series.
    income.Series = {
        {"Taxable income", ChartSeriesKind::Bars, ByAge(shown, &YearFigures::TaxableIncome)}};
    AddBracketTops(income, plan_, shown);
    income.Shaded = {{shown.FirstAge, LastAdjustableAge(plan_), "Years you can plan"}};
    income.Description =
        "Bars of each year's taxable income from age " + std::to_string(shown.FirstAge) +
        " with the tops of the tax brackets as lines" +
        (income.Series.size() > 1 ? ", which change from year to year. " : ". ") + totals;
    chartIncome.SetData(income);

    ChartData tax = ByAgeChart(plan_, shown, "Present worth of federal tax");
    std::string shownName = "This plan: " + Dollars(shown.TotalFedTax);
    // With the surcharges' entry too the legend has room for the two totals only, shortly named:
    // what the plan saves goes to the title.
    const bool surcharges = CountsMedicare(plan_);
    std::string withoutName = surcharges ? "None early: " : "Without early withdrawals: ";
    std::string surchargesTitle = "Present worth of federal tax and Medicare surcharges";
    // No difference is taken to mean that the comparison run stopped, since this plan's run is
    // known to be complete at this point. Otherwise the saving goes into the title when surcharges
    // are counted, and into the plan's legend name when they are not.
    if (const auto difference = CompareTotals(shown, without)) {
        const std::string saving =
            std::string(difference->Saves ? "saves " : "costs ") + Dollars(difference->Amount);
        if (surcharges) {
            surchargesTitle += "; this plan " + saving;
        } else {
            shownName += ", " + saving;
        }
        withoutName += Dollars(without.TotalFedTax);
    } else {
        withoutName += "stops at the program limits";
    }
    if (surcharges) {
        // Each year's surcharges stand on its tax, both in present worth, so that a bar is what
        // the total counts; the hover names the surcharges undiscounted as the grid shows them.
        tax.Series = {
            {shownName, ChartSeriesKind::Bars, ByAge(shown, &YearFigures::PWTaxAlone)},
            {withoutName, ChartSeriesKind::Bars, ByAge(without, &YearFigures::PWTaxAlone)},
            Surcharges(shown, "Medicare surcharges", 0),
            Surcharges(without, "Medicare surcharges without early withdrawals", 1),
        };
        // The last series is the surcharges of the comparison run. Its bars remain, but the legend
        // carries one surcharge entry for both, as they share a colour.
        tax.Series.back().InLegend = false;
        tax.Title = surchargesTitle;
        tax.Description = "Bars of the present worth of each year's federal tax with that of "
                          "its Medicare surcharges stacked on it. " +
                          totals;
    } else {
        // Without counted surcharges nothing is stacked, so each run needs one series and takes
        // PWFedTax rather than the separate tax part.
        tax.Series = {{shownName, ChartSeriesKind::Bars, ByAge(shown, &YearFigures::PWFedTax)},
                      {withoutName, ChartSeriesKind::Bars, ByAge(without, &YearFigures::PWFedTax)}};
        tax.Description = "Bars of the present worth of each year's federal tax. " + totals;
    }
    chartTax.SetData(tax);

    ChartData balances = ByAgeChart(plan_, shown, "Balances at the end of each year");
    // A solid line and its dashed twin share a colour, so colour tells the account and dashes tell
    // the run.
    balances.Series = {
        {"Non-IRA", ChartSeriesKind::Line, ByAge(shown, &YearFigures::NonIRABalance), NonIRAColor},
        {"IRA", ChartSeriesKind::Line, ByAge(shown, &YearFigures::IRABalance), IRAColor},
        {"Non-IRA without early withdrawals", ChartSeriesKind::DashedLine,
         ByAge(without, &YearFigures::NonIRABalance), NonIRAColor},
        {"IRA without early withdrawals", ChartSeriesKind::DashedLine,
         ByAge(without, &YearFigures::IRABalance), IRAColor},
    };
    std::string accounts = "Non-IRA and IRA";
    if (ShowsRoth(plan_)) {
        // The Roth's line while the plan shows a Roth, with its twin without early withdrawals.
        balances.Series.push_back(
            {"Roth", ChartSeriesKind::Line, ByAge(shown, &YearFigures::RothBalance), RothColor});
        balances.Series.push_back({"Roth without early withdrawals", ChartSeriesKind::DashedLine,
                                   ByAge(without, &YearFigures::RothBalance), RothColor});
        accounts = "Non-IRA, IRA and Roth";
        // Six entries do not fit the legend's row: the dashed lines share one entry that says
        // what dashes mean, and keep their full names for hovering and screen readers.
        for (ChartSeries& line : balances.Series) {
            if (line.Kind == ChartSeriesKind::DashedLine) {
                line.InLegend = false;
            }
        }
        // Added after the loop on purpose: it is a dashed series too, and the loop would have
        // taken it out of the legend. It has no values, so it serves purely as a legend entry, in
        // a colour that belongs to none of the accounts.
        balances.Series.push_back(
            {"Dashed: without early withdrawals", ChartSeriesKind::DashedLine, {}, KeyColor});
    }
    balances.Description = "Lines of the " + accounts +
                           " balances, this plan solid and the plan without early withdrawals "
                           "dashed. " +
                           totals;
    chartBalances.SetData(balances);
}
