#include "model/search/tier_edges.h"

#include "model/law.h"
#include "model/plan.h"
#include "model/search/polish.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace plan_search {
namespace {

// A year's income is landed on an edge when it lies at most Under dollars under it: the amount
// is whole dollars and the income moves by up to $1.85 a dollar where Social Security becomes
// taxable.
constexpr double Under = 2;
// Secant steps on the year's amount before a landing is given up.
constexpr int SecantSteps = 8;
// The slope of the income in the amount lies between these (a dollar of amount is a dollar of
// income, plus up to 85 cents of Social Security taxed, less the interest the dollar takes away).
constexpr double MinSlope = 0.5;
constexpr double MaxSlope = 2;
// A year that gives up the amount moved is landed under its own edge when its income ends at most
// LandReach over it.
constexpr double LandReach = 65536;
// A landed plan has the other years landed on their edges only when it ends at most PassSlack
// above the best, in at most PassRounds rounds.
constexpr float PassSlack = 4000;
constexpr int PassRounds = 2;
// A landed plan that ends less than SecondSlack above the best is moved once more, another year
// landed on an edge: the best plans can differ in which years sit above which threshold, and
// one year moved at a time passes plans that each end higher.
constexpr float SecondSlack = 1000;
// A landed plan that ends lower is kept as it is: the refinement's descents follow. One that ends
// less than SettleSlack above the best after a move of SettleMove or more is settled by a descent
// first, which gains back what the other years lost on the move; shorter moves the refinement's
// descents reach by themselves. On the cliff plans wider slacks cost thousands of runs a plan and
// gained nothing more.
constexpr float SettleSlack = 16;
// Most such descents end higher: after SettleMisses that did, no more are tried.
constexpr int SettleMisses = 2;
constexpr double SettleMove = 2048;
// Rounds over every year and edge, while one gains.
constexpr int Rounds = 2;

using Incomes = std::array<double, MaxYears>;

class EdgeMover {
public:
    EdgeMover(Runner& runner, Candidate& best, int maxRuns)
        : runner_(runner), best_(best), maxRuns_(maxRuns), first_(runner.plan().FirstAge),
          growth_(1.0 + double(runner.plan().GrowthRate)) {}

    void Run() {
        const Law& law = LawOf(runner_.plan());
        if (law.IncomeEdges == nullptr) {
            return;
        }
        // The edges depend on the plan's inputs alone: the last run, of whatever plan, gives them.
        bool any = false;
        edges_.resize(static_cast<std::size_t>(runner_.Years()));
        for (int i = 0; i < runner_.Years(); ++i) {
            edges_[static_cast<std::size_t>(i)] = law.IncomeEdges(runner_.plan(), first_ + i);
            any = any || !edges_[static_cast<std::size_t>(i)].empty();
        }
        if (!any || !RunBest()) {
            return;
        }
        // Single moves first, while they gain; then one round with second moves.
        for (int round = 0; round < Rounds && Budget(); ++round) {
            const float before = best_.total;
            EveryEdge();
            if (!(best_.total < before)) {
                break;
            }
        }
        second_ = true;
        EveryEdge();
    }

private:
    void EveryEdge() {
        for (int i = 0; i < runner_.Years() && Budget(); ++i) {
            for (const double edge : edges_[static_cast<std::size_t>(i)]) {
                if (Budget()) {
                    TryEdge(i, edge);
                }
            }
        }
    }

    bool Budget() const { return runner_.Runs() < maxRuns_; }

    // Runs the best plan again, so that the plan holds its run, and keeps its incomes.
    bool RunBest() {
        Candidate again;
        if (!runner_.Run(best_.x, again)) {
            return false;
        }
        ReadIncomes(bestIncomes_);
        return true;
    }

    void ReadIncomes(Incomes& incomes) const {
        for (int i = 0; i < runner_.Years(); ++i) {
            incomes[static_cast<std::size_t>(i)] =
                runner_.plan().IncomeBeforeDeductions[first_ + i];
        }
    }

    double Shown(const Candidate& c, int i) const {
        return c.views[static_cast<std::size_t>(i)].shown;
    }

    // Year i of the best plan moved until its income lies just under edge, alone or with another
    // year taking the amount moved (MoveToEdge): the lowest of these, its other years landed on
    // their edges where that gains; when that ends a little above the best, a second such move of
    // another year from there. What ends lower is kept as it is; what ends just above the best
    // after a long move is settled by a descent first, and kept when that ends lower.
    void TryEdge(int i, double edge) {
        Candidate lowest;
        double moved = 0;
        if (!MoveToEdge(best_, bestIncomes_, i, edge, lowest, lowestIncomes_, moved) ||
            lowest.total > best_.total + PassSlack) {
            return;
        }
        EdgePass(lowest, i);
        if (second_ && !(lowest.total < best_.total) && lowest.total < best_.total + SecondSlack) {
            SecondMove(lowest, i);
        }
        if (lowest.total < best_.total) {
            best_ = lowest;
            RunBest();
            return;
        }
        if (!(lowest.total < best_.total + SettleSlack) || std::abs(moved) < SettleMove ||
            settlesMissed_ >= SettleMisses) {
            return;
        }
        const Candidate kept = best_;
        best_ = lowest;
        Settle(runner_, best_, maxRuns_);
        if (!(best_.total < kept.total)) {
            best_ = kept;
            ++settlesMissed_;
        }
        RunBest();
    }

    // From c, each other year than year first moved to the nearest edge above and below its
    // income, as TryEdge moves year i; c becomes the lowest of these when it is lower.
    void SecondMove(Candidate& c, int first) {
        const Incomes incomes = lowestIncomes_;
        const Candidate from = c;
        for (int k = 0; k < runner_.Years() && Budget(); ++k) {
            if (k == first) {
                continue;
            }
            const double income = incomes[static_cast<std::size_t>(k)];
            for (const double edge : {EdgeUnder(k, income), EdgeOver(k, income)}) {
                Candidate trial;
                Incomes trialIncomes{};
                double moved = 0;
                if (std::isfinite(edge) &&
                    MoveToEdge(from, incomes, k, edge, trial, trialIncomes, moved) &&
                    trial.total < c.total) {
                    c = trial;
                    lowestIncomes_ = trialIncomes;
                }
            }
        }
    }

    // Year i of plan from (whose run gave the years incomes) moved until its income lies just
    // under edge, and every later year either as it was or by the amount moved, grown, and landed
    // under its own edge below, or an earlier year by the amount moved, less the interest: lowest
    // becomes the lowest of these, with its incomes, and moved the amount moved. False when year
    // i cannot land there or lies on it already.
    bool MoveToEdge(const Candidate& from, const Incomes& incomes, int i, double edge,
                    Candidate& lowest, Incomes& lowestIncomes, double& moved) {
        const auto at = static_cast<std::size_t>(i);
        const double over = incomes[at] - edge;
        if (over <= 0 && over > -Under) {
            return false; // already on it
        }
        // The income cannot go below what the year has with nothing planned, nor above what the
        // whole IRA would give.
        const YearView& view = from.views[at];
        if (incomes[at] - Shown(from, i) * MaxSlope > edge ||
            incomes[at] + (view.upper - Shown(from, i)) * MaxSlope < edge) {
            return false;
        }
        Candidate landed;
        if (!Land(from, incomes[at], i, edge, landed)) {
            return false;
        }
        lowest = landed;
        ReadIncomes(lowestIncomes);
        moved = Shown(landed, i) - Shown(from, i);
        for (int j = i + 1; j < runner_.Years() && Budget(); ++j) {
            Entries x = landed.x;
            const double grown = moved * std::pow(growth_, j - i);
            x[static_cast<std::size_t>(j)] =
                static_cast<float>(std::max(0.0, std::round(Shown(from, j) - grown)));
            Candidate c;
            if (!runner_.Run(x, c)) {
                continue;
            }
            if (c.total < lowest.total) {
                lowest = c;
                ReadIncomes(lowestIncomes);
            }
            // The year that gave up the amount can end just over one of its own edges: it is
            // landed under that too.
            const double income = runner_.plan().IncomeBeforeDeductions[first_ + j];
            const double under = EdgeUnder(j, income);
            Candidate both;
            if (income - under < LandReach && Land(c, income, j, under, both) &&
                both.total < lowest.total) {
                lowest = both;
                ReadIncomes(lowestIncomes);
            }
        }
        // Or an earlier year takes the amount moved, less the interest between them, and year i
        // is landed again: the balances from year i on stay as they were.
        for (int j = 0; j < i && Budget(); ++j) {
            Entries x = landed.x;
            const double shrunk = moved / std::pow(growth_, i - j);
            x[static_cast<std::size_t>(j)] =
                static_cast<float>(std::max(0.0, std::round(Shown(from, j) - shrunk)));
            Candidate c;
            if (!runner_.Run(x, c)) {
                continue;
            }
            const double income = runner_.plan().IncomeBeforeDeductions[first_ + i];
            Candidate again;
            const bool on = income <= edge && income > edge - Under;
            if (on ? c.total < lowest.total
                   : Land(c, income, i, edge, again) && again.total < lowest.total) {
                lowest = on ? c : again;
                ReadIncomes(lowestIncomes);
            }
        }
        return true;
    }

    // Each year of c but year moved, landed just under the nearest edge below its income and the
    // nearest above, the other years as they are; keeps what ends lower, while it gains.
    void EdgePass(Candidate& c, int moved) {
        for (int round = 0; round < PassRounds && Budget(); ++round) {
            const float before = c.total;
            for (int k = 0; k < runner_.Years() && Budget(); ++k) {
                if (k == moved) {
                    continue;
                }
                const auto at = static_cast<std::size_t>(k);
                const double income = lowestIncomes_[at];
                for (const double edge : {EdgeUnder(k, income), EdgeOver(k, income)}) {
                    if (!std::isfinite(edge) || std::abs(income - edge) > LandReach) {
                        continue;
                    }
                    Candidate trial;
                    if (Land(c, income, k, edge, trial) && trial.total < c.total) {
                        c = trial;
                        ReadIncomes(lowestIncomes_);
                        break;
                    }
                }
            }
            if (!(c.total < before)) {
                break;
            }
        }
    }

    // The lowest edge of year j over income; infinity for none.
    double EdgeOver(int j, double income) const {
        double over = HUGE_VAL;
        for (const double edge : edges_[static_cast<std::size_t>(j)]) {
            if (edge > income) {
                over = std::min(over, edge);
            }
        }
        return over;
    }

    // The highest edge of year j at or under income; -infinity for none.
    double EdgeUnder(int j, double income) const {
        double under = -HUGE_VAL;
        for (const double edge : edges_[static_cast<std::size_t>(j)]) {
            if (edge < income) {
                under = std::max(under, edge);
            }
        }
        return under;
    }

    // Secant steps on year i's amount from plan from, whose run gave the year income, the other
    // years as in that plan, until the year's income lies at most Under dollars under edge; false
    // when no step lands there.
    bool Land(const Candidate& from, double income, int i, double edge, Candidate& landed) {
        const auto at = static_cast<std::size_t>(i);
        double amount = Shown(from, i);
        double over = income - edge;
        double slope = 1;
        Entries x = from.x;
        for (int step = 0; step < SecantSteps && Budget(); ++step) {
            double next = std::max(0.0, std::floor(amount - over / slope));
            if (next == amount) {
                next = std::max(0.0, amount + (over > 0 ? -1 : 1));
                if (next == amount) {
                    return false;
                }
            }
            x[at] = static_cast<float>(next);
            if (!runner_.Run(x, landed)) {
                return false;
            }
            const double nextOver = runner_.plan().IncomeBeforeDeductions[first_ + i] - edge;
            if (nextOver <= 0 && nextOver > -Under) {
                return true;
            }
            const double shown = Shown(landed, i);
            if (shown == amount) {
                return false; // the year cannot move farther (the IRA is empty)
            }
            slope = std::clamp((nextOver - over) / (shown - amount), MinSlope, MaxSlope);
            amount = shown;
            over = nextOver;
        }
        return false;
    }

    Runner& runner_;
    Candidate& best_;
    int maxRuns_;
    int first_;
    double growth_;
    std::vector<std::vector<double>> edges_;
    Incomes bestIncomes_{};
    Incomes lowestIncomes_{};
    bool second_ = false;
    int settlesMissed_ = 0;
};

} // namespace

void TierEdges(Runner& runner, Candidate& best, int maxRuns) {
    EdgeMover(runner, best, maxRuns).Run();
}

} // namespace plan_search
