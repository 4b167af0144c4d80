#include "model/search/polish.h"

#include "model/plan.h"
#include "model/search/tier_edges.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>

namespace plan_search {
namespace {

// The longest step of a ladder. The global program leaves every balance within a few dollars
// of the model's best, but its model of the years ignores how the split rounds the interest:
// the real best lies near, seldom farther than this.
constexpr double TopStep = 256;
// But a plan polished from a basin of the global program can lie a long way off in one year
// alone: one year's withdrawal $96,000 too high while the others are right. So the polish starts
// with ladders of single years from WideTopStep.
constexpr double WideTopStep = 131072;
// Between two years at nearly the same marginal rate a transfer gains a dollar or so per few
// hundred moved, less than the jitter of the rounding: ladders of TopStep stop short where the
// best plan moves thousands from one year to another. The refinement of the best plan climbs
// from WideTransferTop, where the trend outweighs the jitter.
constexpr double WideTransferTop = 8192;
// A year is moved to where it starts to pay tax only from up to EdgeReach above that: farther up
// it pays at higher rates, which the descents weigh without that move.
constexpr double EdgeReach = 2048;
// A plan moved to an edge is descended from only when it ends at most EdgeSlack above the best:
// on the sets we measure on, none farther above came back below it.
constexpr float EdgeSlack = 2;
// Runs spent on kicks after the descents, and their sizes: 1 to 2^(KickBits - 1) dollars, with
// ladders from KickTopStep after each. A few thousand runs take a few milliseconds. Kicks of up
// to $1024 found nothing more on the sets we measure on.
constexpr int KickRuns = 3000;
constexpr int KickBits = 7;
// Fewer years have fewer dips to find: the refinement kicks for KickRunsFirst runs and
// KickRunsPerYear more for each adjustable year, up to KickRuns.
constexpr int KickRunsFirst = 200;
constexpr int KickRunsPerYear = 100;
constexpr int KickYears = 3; // moved by one kick, at most
constexpr double KickTopStep = 16;
constexpr unsigned KickSeed = 1;
// The last scan moves neighbouring years (at most PairSpan apart) by up to PairReach dollars
// each, in every combination: a dip can need two years moved in a ratio that no transfer and no
// kick tries. On the sets we measure on, pairs farther apart found nothing more and cost most of
// the scan; without the scan one plan ends a dollar higher.
constexpr int PairReach = 3;
constexpr int PairSpan = 1;

class Polisher {
public:
    Polisher(Runner& runner, Candidate& best, int maxRuns)
        : runner_(runner), best_(best), maxRuns_(maxRuns),
          growth_(1.0 + double(runner.plan().GrowthRate)) {}

    void Run() { SingleYears(WideTopStep); }

    // What only the best plan of a search is worth: the moves to the edges, chains, transfers of
    // thousands, kicks and the pair scan. The kicks gain a dollar or two, which can choose
    // between the candidates of a search no better than the refinement of the winner does.
    void Refine() {
        Edges();
        TierEdges(runner_, best_, maxRuns_);
        Chains(WideTransferTop);
        Descend(WideTransferTop);
        const int kicks = KickRunsFirst + KickRunsPerYear * runner_.Years();
        Kicks(std::min(KickRuns, kicks), KickBits);
        PairScan();
    }

    void Settle() {
        SingleYears(TopStep);
        Descend(KickTopStep);
    }

private:
    void Descend(double top = TopStep) {
        for (bool gained = true; gained && Budget();) {
            const float before = best_.total;
            for (int i = runner_.Years() - 1; i >= 0 && Budget(); --i) {
                Ladder(top, [&](double d) { return Move(i, d, -1, 0); });
            }
            for (int i = runner_.Years() - 2; i >= 0 && Budget(); --i) {
                for (int j = i + 1; j < runner_.Years() && Budget(); ++j) {
                    // More in year i and, grown by the interest between them, less in year j:
                    // the balances from year j on stay as they were.
                    const double grown = std::pow(growth_, j - i);
                    Ladder(top, [&](double d) { return Move(i, d, j, -d * grown); });
                }
            }
            gained = best_.total < before;
        }
    }

    // Where the later years each sit at a bracket top, a dollar more in year i raises the
    // savings, and so the interest of every later year, by the growth rate times that dollar:
    // they stay at their tops only when each gives up as much of its withdrawal. A chain moves
    // year i by d and every later year by -growth * d.
    void Chains(double top) {
        const double rate = growth_ - 1;
        for (bool gained = true; gained && Budget();) {
            const float before = best_.total;
            for (int i = runner_.Years() - 2; i >= 0 && Budget(); --i) {
                Ladder(top, [&](double d) { return MoveChain(i, d, -rate * d); });
            }
            gained = best_.total < before;
        }
    }

    // Above the withdrawal at which a year starts to pay tax the total is nearly flat, the year's
    // rate close to that of the years after the adjustable ones, and its jitter stops a descent
    // hundreds of dollars short of that edge, where the best plan often lies. So each year that
    // pays tax is moved to its edge, and the plan descends from there; what ends lower is kept.
    void Edges() {
        for (int i = 0; i < runner_.Years() && Budget(); ++i) {
            const double edge = ZeroTaxEdge(i);
            if (edge < 0) {
                continue;
            }
            const Candidate kept = best_;
            Entries x = best_.x;
            x[static_cast<std::size_t>(i)] = static_cast<float>(edge);
            if (!runner_.Run(x, best_)) {
                continue;
            }
            if (best_.total > kept.total + EdgeSlack) {
                best_ = kept;
                continue;
            }
            Settle();
            if (!(best_.total < kept.total)) {
                best_ = kept;
            }
        }
    }

    // The largest whole-dollar withdrawal of year i at which the year pays no tax, the other
    // years as in the best plan; -1 when it pays none as it stands or some even EdgeReach below.
    double ZeroTaxEdge(int i) {
        const auto at = static_cast<std::size_t>(i);
        if (best_.views[at].tax <= 0) {
            return -1;
        }
        Entries x = best_.x;
        const auto taxFree = [&](double w) {
            x[at] = static_cast<float>(w);
            return runner_.Run(x, trial_) && trial_.views[at].tax <= 0;
        };
        double high = std::round(Shown(i));
        double low = std::max(0.0, high - EdgeReach);
        if (!taxFree(low)) {
            return -1;
        }
        while (high - low > 1 && Budget()) {
            const double middle = std::floor((low + high) / 2);
            (taxFree(middle) ? low : high) = middle;
        }
        return low;
    }

    void SingleYears(double top) {
        for (bool gained = true; gained && Budget();) {
            const float before = best_.total;
            for (int i = runner_.Years() - 1; i >= 0 && Budget(); --i) {
                Ladder(top, [&](double d) { return Move(i, d, -1, 0); });
            }
            gained = best_.total < before;
        }
    }

    // The whole-dollar rounding leaves the total a jitter of a few dollars, whose dips a descent
    // can stop short of, some of them hundreds of dollars wide. Kicks move one to KickYears years
    // by 1 to 2^(bits - 1) dollars at random (a fixed seed: the same plan gives the same result)
    // and descend again from there with short ladders, keeping what ends lower.
    void Kicks(int runs, int bits) {
        std::minstd_rand random(KickSeed);
        const int stop = std::min(maxRuns_, runner_.Runs() + runs);
        while (runner_.Runs() < stop) {
            const Candidate kept = best_;
            Entries x = best_.x;
            const int years = 1 + static_cast<int>(random() % KickYears);
            for (int k = 0; k < years; ++k) {
                const auto i = static_cast<std::size_t>(random() % runner_.Years());
                const double size = std::ldexp(1.0, static_cast<int>(random() % bits));
                x[i] = static_cast<float>(
                    std::max(0.0, Shown(static_cast<int>(i)) + (random() % 2 ? size : -size)));
            }
            Candidate kicked;
            if (!runner_.Run(x, kicked)) {
                continue;
            }
            best_ = kicked;
            const int saved = maxRuns_;
            maxRuns_ = stop;
            Descend(KickTopStep);
            maxRuns_ = saved;
            if (!(best_.total < kept.total)) {
                best_ = kept;
            }
        }
    }

    void PairScan() {
        for (bool gained = true; gained && Budget();) {
            gained = false;
            for (int i = 0; i < runner_.Years() - 1; ++i) {
                for (int j = i + 1; j < std::min(runner_.Years(), i + 1 + PairSpan); ++j) {
                    for (int di = -PairReach; di <= PairReach && Budget(); ++di) {
                        for (int dj = -PairReach; dj <= PairReach && Budget(); ++dj) {
                            if ((di != 0 || dj != 0) && Move(i, di, j, dj)) {
                                gained = true;
                            }
                        }
                    }
                }
            }
        }
    }

    bool Budget() const { return runner_.Runs() < maxRuns_; }

    double Shown(int i) const { return best_.views[static_cast<std::size_t>(i)].shown; }

    // Steps of TopStep down to 1, each repeated up or down while it gains.
    template <typename MoveBy> void Ladder(double top, MoveBy move) {
        for (double step = top; step >= 1 && Budget(); step /= 2) {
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

    // Year i's withdrawal by d and every later year's by later, from what the best run shows.
    bool MoveChain(int i, double d, double later) {
        Entries x = best_.x;
        for (int j = i; j < runner_.Years(); ++j) {
            const double v = std::round(Shown(j) + (j == i ? d : later));
            if (v < 0) {
                return false;
            }
            x[static_cast<std::size_t>(j)] = static_cast<float>(v);
        }
        return Keep(x);
    }

    bool Keep(const Entries& x) {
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

void Settle(Runner& runner, Candidate& best, int maxRuns) {
    Polisher(runner, best, maxRuns).Settle();
}

void Refine(Runner& runner, Candidate& best, int maxRuns) {
    Polisher(runner, best, maxRuns).Refine();
}

} // namespace plan_search
