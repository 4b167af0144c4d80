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

// The balance program's plans from this many basins of its coarse grids, under each ranking; for
// each grid the lowest Polished of them are polished. A fourth basin changed no result on the
// sets we measure on; two lost dollars.
constexpr int Basins = 3;
// The points of the balance program's coarse grids, one program each: every grid finds basins
// that the other misses.
constexpr int CoarsePoints[] = {64, 96};
constexpr std::size_t Polished = 1;
// The program around a polished plan: at most this many rounds, each trying first grids of these
// many spacings of a 64-point coarse grid either way, narrowest first. A third round changed no
// result on the sets we measure on; one round alone lost dollars.
constexpr int Recentrings = 2;
constexpr double Reaches[] = {2, 4, 8};
// A recentred plan a dollar lower is the jitter of the rounding: it is kept, but another round is
// worth its runs only when it gains more. The program narrows to the dollar, and a polish of its
// plan gains nothing that the refinement of the winner would not.
constexpr float RecentreGain = 1;

void KeepLower(Candidate& best, const Candidate& c) {
    if (c.total < best.total) {
        best = c;
    }
}

// The winners of the coarse grids can all lie in basins other than the best plan's, farther
// from it than the narrowing reaches; around a polished plan the program's grids start where its
// balances are, and reach there. Lowers plan so while it gains and the runs last.
void Recentre(Runner& runner, BalanceProgram& program, Candidate& plan) {
    for (int round = 0; round < Recentrings && runner.Runs() < MaxRuns - PolishReserve; ++round) {
        bool gained = false;
        for (const double reach : Reaches) {
            for (const Ranking ranking : {Ranking::RealRun, Ranking::ModelAndTail}) {
                Candidate c;
                if (!runner.Run(program.Around(ranking, plan, reach), c) ||
                    !(c.total < plan.total)) {
                    continue;
                }
                if (c.total < plan.total - RecentreGain) {
                    gained = true;
                }
                plan = c;
            }
            if (gained) {
                break;
            }
        }
        if (!gained) {
            return;
        }
    }
}

// For each coarse grid, the balance program's plans from several of its basins under each
// ranking, the lowest polished and recentred; global is the lowest of those. False when no plan of
// the program completes.
bool GlobalPlan(Runner& runner, BalanceProgram& program, Candidate& global) {
    bool found = false;
    // The coarse grids often lead to the same plan; polished and recentred again, it would end
    // where it ended the first time.
    std::vector<Entries> done;
    for (const int points : CoarsePoints) {
        std::vector<Candidate> plans;
        for (const Entries& x : program.Plans(points, Basins)) {
            Candidate c;
            if (runner.Run(x, c)) {
                plans.push_back(c);
            }
        }
        std::stable_sort(plans.begin(), plans.end(),
                         [](const Candidate& a, const Candidate& b) { return a.total < b.total; });
        std::size_t polished = 0;
        for (std::size_t k = 0; k < plans.size() && polished < Polished; ++k) {
            if (k > 0 && plans[k].x == plans[k - 1].x) {
                continue; // the rankings often end on the same plan
            }
            ++polished;
            if (std::find(done.begin(), done.end(), plans[k].x) != done.end()) {
                continue;
            }
            done.push_back(plans[k].x);
            Candidate c = plans[k];
            Polish(runner, c, MaxRuns - PolishReserve);
            Recentre(runner, program, c);
            if (!found || c.total < global.total) {
                global = c;
                found = true;
            }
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
            Refine(runner, best, MaxRuns);
            return;
        }
        result.ZeroTotal = zero.total;
        KeepLower(best, zero);
        BalanceProgram program(runner, zero);
        Candidate global;
        if (GlobalPlan(runner, program, global) && !(best.total < global.total)) {
            best = global;
        } else {
            // The HINTS method or the starting plan can end in the best plan's basin while the
            // coarse grids miss it: the program around that plan reaches its bottom.
            Polish(runner, best, MaxRuns);
            Recentre(runner, program, best);
        }
        Refine(runner, best, MaxRuns);
    });
}
