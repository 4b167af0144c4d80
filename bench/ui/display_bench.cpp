// What a $1000 Up press on the Results Table costs (a full rerun and a rewrite of every cell)
// against one repaint of the screen, offscreen. A press should cost less than the repaint it
// causes, and both well under a frame (16 ms); with the Plan Chart open the press, the chart's
// update and its painting together still fit in one frame.

#include <memory>

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include "model/plan.h"
#include "model/tax_table.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "ui/display_screen.h"
#include "ui/plan_chart.h"
#include "ui/screens.h"

namespace {

// The Results Table of the defaults (both 65, retiring at 65), shown, with the current cell on
// the withdrawal of age 70.
struct ShownResults {
    Plan plan;
    Screens screens;
    TApplication app;
    TDisplayScreen* screen = nullptr;

    ShownResults() : ShownResults([](Plan&) {}) {}
    // The defaults as changed by change, after the tax table is chosen.
    template <class Change> explicit ShownResults(Change change) {
        app.InstallDialogs(std::make_unique<ScriptedDialogs>());
        LoadDefaults(plan, 2000);
        plan.FilingStatus = "MFJ";
        DeriveAges(plan);
        ActivateTaxTable(plan);
        change(plan);
        screen = screens.DisplayScreen = &app.CreateForm<TDisplayScreen>(plan, screens);
        screen->Show();
        QApplication::processEvents();
    }
};

// $1000 Up and Down in turn, which keep the plan near where it started; each is one full press,
// then the events it queued (the layouts and updates Qt posts for later), then afterPress.
template <class AfterPress>
void PressInTurn(benchmark::State& state, ShownResults& results, AfterPress afterPress) {
    QPushButton* up = results.screen->btn1000Up.Button();
    QPushButton* down = results.screen->btn1000Down.Button();
    bool raise = true;
    for (auto _ : state) {
        (raise ? up : down)->click();
        raise = !raise;
        QApplication::processEvents();
        afterPress();
    }
    benchmark::DoNotOptimize(results.plan.TotalFedTax);
}

void BM_ThousandUpPress(benchmark::State& state) {
    ShownResults results;
    PressInTurn(state, results, [] {});
}
BENCHMARK(BM_ThousandUpPress)->Unit(benchmark::kMicrosecond);

// The same press with the Plan Chart open: the rerun, the comparison run, the redraw of the
// three charts' series and the chart's own layout work that the press queued, before anything
// is painted. Under 3 ms: the axes are laid out again only when their range changes.
void BM_ThousandUpPressChartOpen(benchmark::State& state) {
    ShownResults results;
    results.screen->mnuShowChartClick();
    QApplication::processEvents();
    PressInTurn(state, results, [] {});
}
BENCHMARK(BM_ThousandUpPressChartOpen)->Unit(benchmark::kMicrosecond);

// The same under 2026 law with Medicare's surcharges counted and the tax tab on view, where each
// year's surcharges stand on its tax: a retiree of 2026 with an IRA large enough to reach the
// tiers.
void BM_ThousandUpPressChartOpenSurcharges(benchmark::State& state) {
    ShownResults results([](Plan& plan) {
        LoadDefaults(plan, 2026);
        plan.FilingStatus = "MFJ";
        plan.BirthYr = 1961;
        plan.BirthYrSp = 1963;
        DeriveAges(plan);
        ActivateTaxTable(plan);
        plan.Law = TaxLaw::Federal2026;
        plan.CountMedicare = true;
        plan.IRA = 2'500'000;
    });
    results.screen->mnuShowChartClick();
    TPlanChart* chart = results.screen->PlanChart();
    chart->tabViews.SetTabIndex(1);
    chart->tabViewsChange();
    QApplication::processEvents();
    if (chart->chartTax.SeriesCount() != 4) {
        state.SkipWithError("the surcharges are not stacked on the tax");
    }
    PressInTurn(state, results, [] {});
}
BENCHMARK(BM_ThousandUpPressChartOpenSurcharges)->Unit(benchmark::kMicrosecond);

// A press with the chart open and the chart's view painted: what one frame has to hold.
void BM_ThousandUpPressAndChartPaint(benchmark::State& state) {
    ShownResults results;
    results.screen->mnuShowChartClick();
    QApplication::processEvents();
    TPlanChart* chart = results.screen->PlanChart();
    PressInTurn(state, results, [chart] {
        QPixmap shot = chart->grab();
        benchmark::DoNotOptimize(shot);
    });
}
BENCHMARK(BM_ThousandUpPressAndChartPaint)->Unit(benchmark::kMicrosecond);

// Painting the chart window alone, for comparison.
void BM_ChartRepaintByGrab(benchmark::State& state) {
    ShownResults results;
    results.screen->mnuShowChartClick();
    QApplication::processEvents();
    TPlanChart* chart = results.screen->PlanChart();
    for (auto _ : state) {
        QPixmap shot = chart->grab();
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(BM_ChartRepaintByGrab)->Unit(benchmark::kMicrosecond);

void BM_RepaintByGrab(benchmark::State& state) {
    ShownResults results;
    for (auto _ : state) {
        QPixmap shot = results.screen->grab();
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(BM_RepaintByGrab)->Unit(benchmark::kMicrosecond);

void BM_Repaint(benchmark::State& state) {
    ShownResults results;
    for (auto _ : state) {
        results.screen->repaint();
    }
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMicrosecond);

} // namespace
