// One full projection run, 60 to 110, of the default MFJ plan (taxpayer and spouse 60 today),
// without and with planned early withdrawals.

#include "bench_plan.h"
#include "model/projection.h"

#include <benchmark/benchmark.h>

namespace {

void Run(benchmark::State& state, bool planned) {
    const auto plan = BenchPlanFrom60(planned);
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
