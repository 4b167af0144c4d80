#include "model/search/find_minimum.h"

#include "model/plan.h"
#include "model/search/balance_program.h"
#include "model/search/polish.h"
#include "model/search/search_core.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

using namespace plan_search;

// The balance program's plans from this many basins of its coarse grids, under each ranking; the
// lowest Polished of them are polished.
constexpr int Basins = 4;
constexpr std::size_t Polished = 2;
// The program around the global plan: at most this many rounds that gain, each trying first
// grids of these many coarse spacings either way, narrowest first.
constexpr int Recentrings = 6;
constexpr double Reaches[] = {2, 4, 8};

void KeepLower(Candidate& best, const Candidate& c) {
    if (c.total < best.total) {
        best = c;
    }
}

// The balance program's plans from several basins of its coarse grids under each ranking, the
// lowest few polished; then the program again around the lowest, each time with wider grids
// until one gains, polished again, while the runs last. False when no plan of the program
// completes.
bool GlobalPlan(Runner& runner, const Candidate& zero, Candidate& global) {
    std::vector<Candidate> plans;
    for (const Ranking ranking : {Ranking::RealRun, Ranking::ModelAndTail}) {
        for (const Entries& x : BalanceProgram(runner, zero, ranking, Basins)) {
            Candidate c;
            if (runner.Run(x, c)) {
                plans.push_back(c);
            }
        }
    }
    std::stable_sort(plans.begin(), plans.end(),
                     [](const Candidate& a, const Candidate& b) { return a.total < b.total; });
    bool found = false;
    std::size_t polished = 0;
    for (std::size_t k = 0; k < plans.size() && polished < Polished; ++k) {
        if (k > 0 && plans[k].x == plans[k - 1].x) {
            continue; // both rankings often end on the same plan
        }
        ++polished;
        Candidate c = plans[k];
        Polish(runner, c, MaxRuns - PolishReserve);
        if (!found || c.total < global.total) {
            global = c;
            found = true;
        }
    }
    // The winners of the coarse grids can all lie in basins other than the best plan's, farther
    // from it than the narrowing reaches; around the polished plan the program's grids start
    // where its balances are, and reach there.
    for (int round = 0; found && round < Recentrings && runner.Runs() < MaxRuns - PolishReserve;
         ++round) {
        bool gained = false;
        for (const double reach : Reaches) {
            for (const Ranking ranking : {Ranking::RealRun, Ranking::ModelAndTail}) {
                Candidate c;
                if (runner.Run(BalanceProgramAround(runner, zero, ranking, global, reach), c) &&
                    c.total < global.total) {
                    Polish(runner, c, MaxRuns - PolishReserve);
                    global = c;
                    gained = true;
                }
            }
            if (gained) {
                break;
            }
        }
        if (!gained) {
            break;
        }
    }
    return found;
}

} // namespace

void ClearEarlyWithdrawals(Plan& plan) {
    for (int a = std::max<int>(plan.FirstAge, AgeSchedule<float>::FirstAge);
         a <= LastAdjustableAge(plan); ++a) {
        plan.PlannedIRAWithdraw[a] = 0;
    }
}

PlanSearch FindMinimumPlan(Plan& plan) {
    return SearchPlan(plan, [](Runner& runner, Candidate& best, PlanSearch& result) {
        const Candidate start = best;
        // Both ways of following the HINTS topic, so that the search never ends above either.
        for (const HintsOrder order : {HintsOrder::Interleaved, HintsOrder::ThousandsFirst}) {
            Candidate hints = start;
            RunHints(runner, hints, runner.Runs() + HintsMaxRuns, order);
            KeepLower(best, hints);
        }
        Candidate zero;
        if (!runner.Run(Entries{}, zero)) {
            Polish(runner, best, MaxRuns);
            return;
        }
        result.ZeroTotal = zero.total;
        KeepLower(best, zero);
        Candidate global;
        if (GlobalPlan(runner, zero, global) && !(best.total < global.total)) {
            best = global;
            return;
        }
        Polish(runner, best, MaxRuns);
    });
}
