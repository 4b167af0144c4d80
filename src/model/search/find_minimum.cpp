#include "model/search/find_minimum.h"

#include "model/plan.h"
#include "model/search/balance_program.h"
#include "model/search/polish.h"
#include "model/search/search_core.h"

#include <algorithm>

namespace {

using namespace plan_search;

void KeepLower(Candidate& best, const Candidate& c) {
    if (c.total < best.total) {
        best = c;
    }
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
        // The program's plan under each ranking, polished; the lower is the global plan.
        Candidate global;
        bool found = false;
        for (const Ranking ranking : {Ranking::RealRun, Ranking::ModelAndTail}) {
            Candidate c;
            if (runner.Run(BalanceProgram(runner, zero, ranking), c)) {
                Polish(runner, c, MaxRuns - PolishReserve);
                if (!found || c.total < global.total) {
                    global = c;
                    found = true;
                }
            }
        }
        if (found && !(best.total < global.total)) {
            best = global;
            return;
        }
        Polish(runner, best, MaxRuns);
    });
}
