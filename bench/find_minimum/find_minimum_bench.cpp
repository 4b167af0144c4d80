// FindMinimumPlan on the two plans people start from most: a single retiree from 60 (eleven
// adjustable years) and the default plan of a couple aged 65 (six), and on every plan of the
// tests' sets. Each iteration starts from no plan; the counters show the runs one search makes
// and what it found. The *Set benchmarks time each plan of a set alone and show the median, the
// 90th percentile and the worst of the times, of the runs and of the gaps to the reference
// totals, how many plans miss the promise and how many end at the run cap.

#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/search/find_minimum.h"
#include "model/search/search_plans.h"
#include "model/tax_table.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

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

// Find Minimum of plan from no early withdrawals, as often as the benchmark asks; the years and
// runs of the last search go into the counters.
PlanSearch SearchRepeatedly(benchmark::State& state, Plan& plan) {
    PlanSearch result;
    for (auto _ : state) {
        ClearEarlyWithdrawals(plan);
        result = FindMinimumPlan(plan);
        benchmark::DoNotOptimize(result);
    }
    state.counters["years"] = result.AdjustableYears;
    state.counters["runs"] = result.Runs;
    return result;
}

void Search(benchmark::State& state, const std::string& status, int age) {
    const auto plan = DefaultPlan(status, age);
    const PlanSearch result = SearchRepeatedly(state, *plan);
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

// One plan of the random set; gap is what was found above the long search's best.
void RandomPlan(benchmark::State& state, const SearchPlanCase& c) {
    auto plan = std::make_unique<Plan>();
    MakeSearchPlan(*plan, c);
    const PlanSearch result = SearchRepeatedly(state, *plan);
    state.counters["found"] = result.FoundTotal.value_or(-1);
    state.counters["gap"] = result.FoundTotal.value_or(-1) - c.reference;
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
}

// The processor time of the calling thread so far.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

// Each plan's time is the best of a few searches, as a person's machine at rest would take it;
// gap is what the search found above the plan's reference total.
void PlanSet(benchmark::State& state, std::span<const SearchPlanCase> set) {
    constexpr int Tries = 3;
    std::vector<double> times;
    std::vector<double> cpuTimes;
    std::vector<double> runs;
    std::vector<double> gaps;
    int missed = 0;
    int capped = 0;
    for (auto _ : state) {
        times.clear();
        cpuTimes.clear();
        runs.clear();
        gaps.clear();
        missed = 0;
        capped = 0;
        for (const SearchPlanCase& c : set) {
            auto plan = std::make_unique<Plan>();
            MakeSearchPlan(*plan, c);
            double fastest = 1e9;
            double fastestCpu = 1e9;
            PlanSearch result;
            for (int t = 0; t < Tries; ++t) {
                ClearEarlyWithdrawals(*plan);
                const double cpuBegin = ThreadCpuMilliseconds();
                const auto begin = std::chrono::steady_clock::now();
                result = FindMinimumPlan(*plan);
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - begin;
                fastest = std::min(fastest, took.count());
                fastestCpu = std::min(fastestCpu, ThreadCpuMilliseconds() - cpuBegin);
            }
            times.push_back(fastest);
            cpuTimes.push_back(fastestCpu);
            runs.push_back(result.Runs);
            const double gap = result.FoundTotal.value_or(-1) - c.reference;
            gaps.push_back(gap);
            missed += gap > std::max(2.0, 0.00005 * c.reference) ? 1 : 0;
            capped += result.Runs >= FindMinimumMaxRuns - 1 ? 1 : 0;
        }
    }
    state.counters["plans"] = static_cast<double>(set.size());
    state.counters["ms_median"] = Percentile(times, 0.5);
    state.counters["ms_p90"] = Percentile(times, 0.9);
    state.counters["ms_worst"] = Percentile(times, 1.0);
    // On a machine shared with other work the wall times above include waiting for a processor.
    state.counters["cpu_ms_median"] = Percentile(cpuTimes, 0.5);
    state.counters["cpu_ms_worst"] = Percentile(cpuTimes, 1.0);
    state.counters["runs_median"] = Percentile(runs, 0.5);
    state.counters["runs_worst"] = Percentile(runs, 1.0);
    state.counters["gap_median"] = Percentile(gaps, 0.5);
    state.counters["gap_worst"] = Percentile(gaps, 1.0);
    state.counters["missed"] = missed; // beyond the larger of $2 and 0.005 %
    state.counters["capped"] = capped; // ended at the run cap
}

void RandomSet(benchmark::State& state) {
    PlanSet(state, RandomPlans);
}
void RandomSet2026(benchmark::State& state) {
    PlanSet(state, RandomPlans2026);
}
void RandomSetWithOptions2026(benchmark::State& state) {
    PlanSet(state, RandomPlansWithOptions2026);
}
void RandomSetWithSurvivors2026(benchmark::State& state) {
    PlanSet(state, RandomPlansWithSurvivors2026);
}
void RandomSetWithRoth2026(benchmark::State& state) {
    PlanSet(state, RandomPlansWithRoth2026);
}
void CliffSet2026(benchmark::State& state) {
    PlanSet(state, CliffPlans2026);
}
void IssueSet(benchmark::State& state) {
    PlanSet(state, IssuePlans);
}
void MissedSet(benchmark::State& state) {
    PlanSet(state, MissedPlans);
}
void HardSet(benchmark::State& state) {
    PlanSet(state, HardPlans);
}

[[maybe_unused]] const bool registered = [] {
    for (std::size_t i = 0; i < std::size(RandomPlans); ++i) {
        benchmark::RegisterBenchmark(("RandomPlan/" + std::to_string(i)).c_str(), RandomPlan,
                                     RandomPlans[i])
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

BENCHMARK(RandomSet)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RandomSet2026)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RandomSetWithOptions2026)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RandomSetWithSurvivors2026)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RandomSetWithRoth2026)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CliffSet2026)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(IssueSet)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MissedSet)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(HardSet)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(SingleFrom60)->Unit(benchmark::kMillisecond);
BENCHMARK(CoupleAt65)->Unit(benchmark::kMillisecond);
BENCHMARK(SingleFrom60OneRun)->Unit(benchmark::kMicrosecond);
