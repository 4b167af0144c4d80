#include "model/search/polish.h"

#include "model/plan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace plan_search {
namespace {

// The longest step of a ladder. The global program leaves every balance within a few dollars
// of the model's best, but its model of the years ignores how the split rounds the interest:
// the real best lies near, seldom farther than this.
constexpr double TopStep = 256;

class Polisher {
public:
    Polisher(Runner& runner, Candidate& best, int maxRuns)
        : runner_(runner), best_(best), maxRuns_(maxRuns),
          growth_(1.0 + double(runner.plan().GrowthRate)) {}

    void Run() {
        for (bool gained = true; gained && Budget();) {
            const float before = best_.total;
            for (int i = runner_.Years() - 1; i >= 0 && Budget(); --i) {
                Ladder([&](double d) { return Move(i, d, -1, 0); });
            }
            for (int i = runner_.Years() - 2; i >= 0 && Budget(); --i) {
                // More in year i and, grown by a year's interest, less in year i + 1: the
                // balances after them stay as they were.
                Ladder([&](double d) { return Move(i, d, i + 1, -d * growth_); });
            }
            gained = best_.total < before;
        }
    }

private:
    bool Budget() const { return runner_.Runs() < maxRuns_; }

    double Shown(int i) const { return best_.views[static_cast<std::size_t>(i)].shown; }

    // Steps of TopStep down to 1, each repeated up or down while it gains.
    template <typename MoveBy> void Ladder(MoveBy move) {
        for (double step = TopStep; step >= 1 && Budget(); step /= 2) {
            while (Budget() && (move(step) || move(-step))) {
            }
        }
    }

    // Year i's withdrawal by d and year j's (when j >= 0) by dj, from what the best run shows.
    bool Move(int i, double d, int j, double dj) {
        Entries x = best_.x;
        x[static_cast<std::size_t>(i)] = static_cast<float>(std::round(Shown(i) + d));
        if (j >= 0) {
            x[static_cast<std::size_t>(j)] = static_cast<float>(std::round(Shown(j) + dj));
        }
        for (const float v : x) {
            if (v < 0) {
                return false;
            }
        }
        if (!runner_.Run(x, trial_) || !(trial_.total < best_.total)) {
            return false;
        }
        best_ = trial_;
        return true;
    }

    Runner& runner_;
    Candidate& best_;
    Candidate trial_;
    int maxRuns_;
    double growth_;
};

} // namespace

void Polish(Runner& runner, Candidate& best, int maxRuns) {
    Polisher(runner, best, maxRuns).Run();
}

} // namespace plan_search
