// FindMinimumPlan on the two plans people start from most: a single retiree from 60 (eleven
// adjustable years) and the default plan of a couple aged 65 (six). Each iteration starts from
// no plan; the counters show the runs one search makes and what it found.

#include "model/find_minimum.h"
#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/tax_table.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

std::unique_ptr<Plan> DefaultPlan(const std::string& status, int age) {
    auto plan = std::make_unique<Plan>();
    LoadDefaults(*plan, 2000);
    plan->BirthYr = static_cast<std::int16_t>(2000 - age);
    plan->BirthYrSp = static_cast<std::int16_t>(2000 - age);
    DeriveAges(*plan);
    plan->FilingStatus = status;
    ActivateTaxTable(*plan);
    plan->RetAge = static_cast<std::int16_t>(age);
    ActivateResults(*plan);
    return plan;
}

void Search(benchmark::State& state, const std::string& status, int age) {
    const auto plan = DefaultPlan(status, age);
    PlanSearch result;
    for (auto _ : state) {
        ClearEarlyWithdrawals(*plan);
        result = FindMinimumPlan(*plan);
        benchmark::DoNotOptimize(result);
    }
    state.counters["years"] = result.AdjustableYears;
    state.counters["runs"] = result.Runs;
    state.counters["start"] = result.StartTotal.value_or(-1);
    state.counters["found"] = result.FoundTotal.value_or(-1);

    ClearEarlyWithdrawals(*plan);
    state.counters["hints"] = HintsProcedurePlan(*plan).FoundTotal.value_or(-1);
}

void SingleFrom60(benchmark::State& state) {
    Search(state, "Single", 60);
}
void CoupleAt65(benchmark::State& state) {
    Search(state, "MFJ", 65);
}

// One run of the single retiree's plan, the unit the search is counted in.
void SingleFrom60OneRun(benchmark::State& state) {
    const auto plan = DefaultPlan("Single", 60);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunProjection(*plan));
    }
}

} // namespace

BENCHMARK(SingleFrom60)->Unit(benchmark::kMillisecond);
BENCHMARK(CoupleAt65)->Unit(benchmark::kMillisecond);
BENCHMARK(SingleFrom60OneRun)->Unit(benchmark::kMicrosecond);
