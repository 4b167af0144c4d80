// One full projection run, 60 to 110, of the default MFJ plan (taxpayer and spouse 60 today),
// without and with planned early withdrawals.

#include "model/plan.h"
#include "model/projection.h"
#include "model/tax_table.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<Plan> PlanFrom60(bool planned) {
    auto plan = std::make_unique<Plan>();
    LoadDefaults(*plan, 2000);
    plan->BirthYr = 1940;
    plan->BirthYrSp = 1940;
    DeriveAges(*plan);
    plan->FilingStatus = "MFJ";
    ActivateTaxTable(*plan);
    plan->FirstAge = 60;
    if (planned) {
        plan->PlannedIRAWithdraw[62] = 30000;
        plan->PlannedIRAWithdraw[66] = 20000;
        plan->PlannedIRAWithdraw[68] = 15000;
        plan->PlannedIRAWithdraw[70] = 40000;
    }
    return plan;
}

void Run(benchmark::State& state, bool planned) {
    const auto plan = PlanFrom60(planned);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunProjection(*plan));
        benchmark::ClobberMemory();
    }
    state.counters["years"] = ProjectedYears(*plan);
}

void FullRun(benchmark::State& state) {
    Run(state, false);
}
void FullRunPlanned(benchmark::State& state) {
    Run(state, true);
}

} // namespace

BENCHMARK(FullRun);
BENCHMARK(FullRunPlanned);
