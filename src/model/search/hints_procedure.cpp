#include "model/search/find_minimum.h"
#include "model/search/search_core.h"

#include <algorithm>

namespace plan_search {

void RunHints(Runner& runner, Candidate& best, int maxRuns, HintsOrder order) {
    Candidate trial;
    // One press on year i; true when it lowered the total, else the press is undone.
    const auto press = [&](int i, float step, bool up) {
        Entries x = best.x;
        if (up) {
            x[i] = RaisedPlan(
                x[i], static_cast<float>(best.views[static_cast<std::size_t>(i)].upFrom), step);
        } else {
            if (!(x[i] > 0)) {
                return false; // Down on a year without a plan changes nothing
            }
            x[i] = LoweredPlan(x[i], step);
        }
        if (runner.Runs() >= maxRuns || !runner.Run(x, trial) || !(trial.total < best.total)) {
            return false;
        }
        best = trial;
        return true;
    };
    // One sweep from the last adjustable year back to the first.
    const auto sweep = [&](float step) {
        for (int i = runner.Years() - 1; i >= 0; --i) {
            bool lowered = false;
            while (press(i, step, true)) {
                lowered = true;
            }
            while (!lowered && press(i, step, false)) {
            }
        }
    };
    // Sweeps with step until one changes nothing (or the runs are spent).
    const auto repeat = [&](auto sweeps) {
        float roundStart = 0;
        do {
            roundStart = best.total;
            sweeps();
        } while (best.total < roundStart && runner.Runs() < maxRuns);
    };
    if (order == HintsOrder::Interleaved) {
        repeat([&] {
            sweep(1000.0f);
            sweep(100.0f);
        });
    } else {
        repeat([&] { sweep(1000.0f); });
        repeat([&] { sweep(100.0f); });
    }
}

} // namespace plan_search

using namespace plan_search;

PlanSearch HintsProcedurePlan(Plan& plan) {
    return SearchPlan(plan, [](Runner& runner, Candidate& best, PlanSearch&) {
        RunHints(runner, best, HintsMaxRuns, HintsOrder::Interleaved);
    });
}
