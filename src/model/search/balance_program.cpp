#include "model/search/balance_program.h"

#include "model/amounts.h"
#include "model/law.h"
#include "model/plan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace plan_search {
namespace {

// While neither savings account is empty the sum of both balances follows the same course
// whatever the plan: both grow alike and the two withdrawals together meet the need. So a plan
// is fixed by the IRA balance at the start of each adjustable year, and the years after them
// depend on it only through the IRA balance at their start. The program keeps, for a grid of
// balances of each year, the cheapest way there; then it narrows every grid around the winner
// and repeats until the grids are a dollar apart.

// The caller chooses the points of the first, coarse grid of each year: enough that one of its
// winners lies in the basin of the best plan (fewer missed it on plans with a large IRA), few
// enough to stay quick: the work grows with the square. The reach of the program around a plan
// counts in spacings of a grid of ReachPoints.
constexpr int ReachPoints = 64;
// Each finer grid spans two spacings of the grid before on either side of the winner, in
// 2 * FineHalf spacings: every level divides the spacing by FineHalf / 2.
constexpr int FineHalf = 16;

constexpr double Infinite = std::numeric_limits<double>::infinity();

// One adjustable year as the program models it, from the run without early withdrawals: the
// Non-IRA balance at its start, its need, and the year's cost through the law's own reckoning.
// Where the planned amounts go to the savings, the savings hold what the IRA does not of the sum
// of both; where they are conversions into the Roth IRA, the savings pay the need first whatever
// is converted, so their course is the one of the run without conversions, and the Roth's balance
// never changes a tax.
class YearModel {
public:
    YearModel(Runner& runner, const Candidate& zero)
        : runner_(runner), zero_(zero), growth_(double(runner.plan().GrowthRate)),
          converts_(ConvertsToRoth(runner.plan())),
          cost_(LawOf(runner.plan()).YearCost(runner.plan())) {}

    // The Non-IRA balance at the start of year t when the IRA's is balance.
    double NonIRA(int t, double balance) const {
        const YearView& v = View(t);
        return converts_ ? v.nonIRAStart : std::max(v.iraStart + v.nonIRAStart - balance, 0.0);
    }
    // The largest IRA balance at the start of year t (t = Years() for the year after them): the
    // run without early withdrawals draws the IRA only when it must.
    double MaxBalance(int t) const {
        return t < runner_.Years() ? View(t).iraStart : View(t - 1).iraEnd;
    }

    double Interest(double balance) const {
        return YearInterest(growth_, static_cast<float>(balance));
    }

    // The planned amount of year t that makes the IRA give w in all, with na in the Non-IRA
    // savings after their interest: a conversion leaves to the need what the savings cannot pay.
    double Planned(int t, double na, double w) const {
        return converts_ ? std::max(0.0, std::round(w - std::max(0.0, Need(t) - na))) : w;
    }

    // The present worth that year t costs with IRA withdrawal w and Non-IRA interest, both whole
    // dollars. The law's year reads the two only through their sum (exactly, in double), and the
    // finer grids ask for the same sums again and again: each year keeps the costs of the sums it
    // was last asked for.
    double Cost(int t, double interest, double w) {
        const double sum = interest + w;
        Known& known = known_[static_cast<std::size_t>(t) * KnownSums +
                              static_cast<std::size_t>(static_cast<std::int64_t>(sum) & KnownMask)];
        if (known.sum == sum) {
            return known.cost;
        }
        Plan& p = runner_.plan();
        const int age = p.FirstAge + t;
        p.NonIRAInterest = static_cast<float>(interest);
        p.IRAWithdraw[age] = static_cast<float>(w);
        p.TotalFedTax = 0;
        double cost = Infinite;
        try {
            cost = cost_(p, age);
        } catch (const AmountOutOfRange&) {
        }
        known = Known{sum, cost};
        return cost;
    }

    double Need(int t) const { return View(t).need; }

private:
    const YearView& View(int t) const { return zero_.views[static_cast<std::size_t>(t)]; }

    // The costs kept for each year: a sum's slot is its last bits, a whole dollar apart.
    static constexpr std::size_t KnownSums = 1024;
    static constexpr std::int64_t KnownMask = KnownSums - 1;
    struct Known {
        double sum = std::numeric_limits<double>::quiet_NaN(); // none yet: equal to no sum
        double cost = 0;
    };

    Runner& runner_;
    const Candidate& zero_;
    double growth_;
    bool converts_;
    YearCostOfAge cost_;
    std::vector<Known> known_ =
        std::vector<Known>(static_cast<std::size_t>(runner_.Years()) * KnownSums);
};

struct Node {
    double balance = 0;
    double cost = Infinite;
    int from = -1;      // the node of the year before
    double planned = 0; // the planned amount of the year before that leads here
};
using Grid = std::vector<Node>;

} // namespace

class BalanceProgram::Program {
public:
    Program(Runner& runner, const Candidate& zero)
        : runner_(runner), zero_(zero), model_(runner, zero), n_(runner.Years()),
          grids_(static_cast<std::size_t>(n_ + 1)) {}

    // The plans of up to `basins` distinct winners of the coarse grids under each ranking, each
    // narrowed to the dollar; under each ranking the coarse winner's first, RealRun's plans
    // before ModelAndTail's. The coarse grids' costs are the same under both: they are worked out
    // once.
    std::vector<Entries> Solve(int points, int basins) {
        grids_[0] = {Node{zero_.views[0].iraStart, 0, -1, 0}};
        std::vector<double> coarse(static_cast<std::size_t>(n_ + 1), 0);
        for (int t = 1; t <= n_; ++t) {
            const double top = model_.MaxBalance(t);
            coarse[static_cast<std::size_t>(t)] = top / (points - 1);
            Fill(t, 0, top, points);
        }
        Steps();
        const std::vector<Grid> stepped = grids_;
        std::vector<Entries> plans;
        for (const Ranking ranking : {Ranking::RealRun, Ranking::ModelAndTail}) {
            ranking_ = ranking;
            grids_ = stepped;
            path_.assign(static_cast<std::size_t>(n_ + 1), 0);
            Choose();
            for (const std::vector<double>& start : Winners(basins, coarse)) {
                plans.push_back(Narrow(start, coarse));
            }
        }
        return plans;
    }

    // The plan narrowed from the balances of around's run, every year's first grid spanning
    // `reach` coarse spacings either way.
    Entries Around(Ranking ranking, const Candidate& around, double reach) {
        ranking_ = ranking;
        grids_[0] = {Node{zero_.views[0].iraStart, 0, -1, 0}};
        std::vector<double> path(static_cast<std::size_t>(n_ + 1), 0);
        std::vector<double> spacing(static_cast<std::size_t>(n_ + 1), 0);
        for (int t = 1; t <= n_; ++t) {
            const auto i = static_cast<std::size_t>(t);
            path[i] = std::min(around.views[i - 1].iraEnd, model_.MaxBalance(t));
            spacing[i] = reach / 2 * model_.MaxBalance(t) / (ReachPoints - 1);
            // A year whose grid would already be a dollar apart is not narrowed: it gets every
            // dollar balance at once, as a coarse grid would give it.
            grids_[i].clear();
            if (spacing[i] <= 1) {
                const double top = model_.MaxBalance(t);
                Fill(t, 0, top, static_cast<int>(std::floor(top)) + 1);
                Add(t, path[i]);
            }
        }
        return Narrow(path, spacing);
    }

private:
    // The balances of the cheapest ways to the nodes of the last coarse grid, cheapest first,
    // leaving out any that stays within two spacings of one taken in every year: it would narrow
    // to the same plan.
    std::vector<std::vector<double>> Winners(int basins, const std::vector<double>& coarse) const {
        const Grid& last = grids_[static_cast<std::size_t>(n_)];
        std::vector<int> order;
        for (int j = 0; j < static_cast<int>(last.size()); ++j) {
            if (last[static_cast<std::size_t>(j)].cost < Infinite) {
                order.push_back(j);
            }
        }
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return last[static_cast<std::size_t>(a)].cost < last[static_cast<std::size_t>(b)].cost;
        });
        std::vector<std::vector<double>> taken;
        for (const int j : order) {
            if (static_cast<int>(taken.size()) >= basins) {
                break;
            }
            std::vector<double> path = PathBalances(j);
            const bool apart = std::all_of(taken.begin(), taken.end(), [&](const auto& other) {
                for (int t = 1; t <= n_; ++t) {
                    const auto i = static_cast<std::size_t>(t);
                    if (std::abs(path[i] - other[i]) > 2 * coarse[i]) {
                        return true;
                    }
                }
                return false;
            });
            if (apart) {
                taken.push_back(std::move(path));
            }
        }
        if (taken.empty()) {
            taken.push_back(path_);
        }
        return taken;
    }

    std::vector<double> PathBalances(int j) const {
        std::vector<double> path(static_cast<std::size_t>(n_ + 1), 0);
        for (int t = n_; t > 0 && j >= 0; --t) {
            const Node& node = grids_[static_cast<std::size_t>(t)][static_cast<std::size_t>(j)];
            path[static_cast<std::size_t>(t)] = node.balance;
            j = node.from;
        }
        return path;
    }

    // Narrows every grid around path, level by level, until the grids are a dollar apart.
    Entries Narrow(std::vector<double> path, std::vector<double> spacing) {
        path_ = path;
        entries_ = PathEntries(path);
        for (bool fine = true; fine;) {
            fine = false;
            for (int t = 1; t <= n_; ++t) {
                double& h = spacing[static_cast<std::size_t>(t)];
                if (h <= 1) {
                    continue;
                }
                fine = true;
                const double centre = path[static_cast<std::size_t>(t)];
                const double top = model_.MaxBalance(t);
                const double lo = std::max(0.0, centre - 2 * h);
                const double hi = std::min(top, centre + 2 * h);
                h = std::max(1.0, 4 * h / (2 * FineHalf));
                Fill(t, lo, hi, static_cast<int>(std::floor((hi - lo) / h)) + 1);
                Add(t, centre);
            }
            if (fine) {
                path = Pass();
            }
        }
        return entries_;
    }

    // The withdrawals that lead along the balances of path, as the program models the years.
    Entries PathEntries(const std::vector<double>& path) {
        Entries x{};
        double balance = zero_.views[0].iraStart;
        for (int t = 0; t < n_; ++t) {
            const double ia = static_cast<float>(balance + model_.Interest(balance));
            const double nonIRA = model_.NonIRA(t, balance);
            const double na = static_cast<float>(nonIRA + model_.Interest(nonIRA));
            const double next = path[static_cast<std::size_t>(t + 1)];
            x[static_cast<std::size_t>(t)] =
                static_cast<float>(model_.Planned(t, na, std::max(0.0, std::round(ia - next))));
            balance = next;
        }
        return x;
    }

    // count points from lo to hi, whole dollars.
    void Fill(int t, double lo, double hi, int count) {
        Grid& g = grids_[static_cast<std::size_t>(t)];
        g.clear();
        for (int k = 0; k < count; ++k) {
            const double b = count == 1 ? lo : lo + (hi - lo) * k / (count - 1);
            Add(t, std::round(b));
        }
    }

    void Add(int t, double balance) {
        Grid& g = grids_[static_cast<std::size_t>(t)];
        for (const Node& node : g) {
            if (node.balance == balance) {
                return;
            }
        }
        g.push_back(Node{balance, Infinite, -1, 0});
    }

    // The cheapest way to every node, then the winner's balances; entries_ gets its plan.
    std::vector<double> Pass() {
        Steps();
        return Choose();
    }

    void Steps() {
        for (int t = 0; t < n_; ++t) {
            Step(t);
        }
    }

    // The winner of the last grid by the ranking, after the steps: its balances, and its plan
    // into entries_.
    std::vector<double> Choose() {
        Grid& last = grids_[static_cast<std::size_t>(n_)];
        TailCosts(last);
        int best = -1;
        for (int j = 0; j < static_cast<int>(last.size()); ++j) {
            const Node& node = last[static_cast<std::size_t>(j)];
            if (node.cost < Infinite &&
                (best < 0 || node.cost < last[static_cast<std::size_t>(best)].cost)) {
                best = j;
            }
        }
        if (best < 0) {
            return path_; // no grid point reached: the last winner stays
        }
        std::vector<double> path(static_cast<std::size_t>(n_ + 1), 0);
        entries_ = Entries{};
        for (int t = n_; t > 0 && best >= 0; --t) {
            const Node& node = grids_[static_cast<std::size_t>(t)][static_cast<std::size_t>(best)];
            path[static_cast<std::size_t>(t)] = node.balance;
            entries_[static_cast<std::size_t>(t - 1)] = static_cast<float>(node.planned);
            best = node.from;
        }
        path_ = path;
        return path;
    }

    // From every reached node of year t to every node of year t + 1.
    void Step(int t) {
        const Grid& from = grids_[static_cast<std::size_t>(t)];
        Grid& to = grids_[static_cast<std::size_t>(t + 1)];
        for (Node& node : to) {
            node.cost = Infinite;
            node.from = -1;
        }
        const double need = model_.Need(t);
        for (int i = 0; i < static_cast<int>(from.size()); ++i) {
            const Node& start = from[static_cast<std::size_t>(i)];
            if (!(start.cost < Infinite)) {
                continue;
            }
            const double nonIRA = model_.NonIRA(t, start.balance);
            const double interest = model_.Interest(nonIRA);
            const double na = static_cast<float>(nonIRA + interest);
            const double ia = static_cast<float>(start.balance + model_.Interest(start.balance));
            const double lower = std::clamp(std::ceil(need - na), 0.0, std::floor(ia));
            const double upper = std::floor(ia);
            for (Node& end : to) {
                const double w = std::round(ia - end.balance);
                if (w < lower || w > upper) {
                    continue;
                }
                const double cost = start.cost + model_.Cost(t, interest, w);
                if (cost < end.cost) {
                    end.cost = cost;
                    end.from = i;
                    end.planned = model_.Planned(t, na, w);
                }
            }
        }
    }

    // The plan of the cheapest way to node j of the year after the adjustable ones.
    Entries PathTo(int j) const {
        Entries x{};
        for (int t = n_; t > 0 && j >= 0; --t) {
            const Node& node = grids_[static_cast<std::size_t>(t)][static_cast<std::size_t>(j)];
            x[static_cast<std::size_t>(t - 1)] = static_cast<float>(node.planned);
            j = node.from;
        }
        return x;
    }

    // Ranks each reached balance after the adjustable years, by the way Ranking says.
    void TailCosts(Grid& last) {
        const YearView& final = zero_.views[static_cast<std::size_t>(n_ - 1)];
        Candidate c;
        for (int j = 0; j < static_cast<int>(last.size()); ++j) {
            Node& node = last[static_cast<std::size_t>(j)];
            if (!(node.cost < Infinite)) {
                continue;
            }
            if (ranking_ == Ranking::RealRun) {
                node.cost = runner_.Run(PathTo(j), c) ? double(c.total) : Infinite;
                continue;
            }
            Entries x{};
            x[static_cast<std::size_t>(n_ - 1)] = static_cast<float>(
                model_.Planned(n_ - 1, final.nonIRAStart + final.interest,
                               std::max(0.0, std::round(final.upper - node.balance))));
            node.cost = runner_.Run(x, c) ? node.cost + TailWorth() : Infinite;
        }
    }

    // The present worth of the years after the adjustable ones in the last run, less what the
    // incomes of the adjustable years set in them: the program counts that in those years.
    double TailWorth() const {
        const Plan& p = runner_.plan();
        const Law& law = LawOf(p);
        const int last = p.FirstAge + n_ - 1;
        double sum = runner_.TailTotal();
        for (int a = last + 1; a <= AgeSchedule<float>::LastAge; ++a) {
            sum -= law.WorthSetBefore(p, a, last);
        }
        return sum;
    }

    Ranking ranking_ = Ranking::RealRun;
    Runner& runner_;
    const Candidate& zero_;
    YearModel model_;
    int n_;
    std::vector<Grid> grids_;
    Entries entries_{};
    std::vector<double> path_;
};

BalanceProgram::BalanceProgram(Runner& runner, const Candidate& zero)
    : program_(std::make_unique<Program>(runner, zero)) {}

BalanceProgram::~BalanceProgram() = default;

std::vector<Entries> BalanceProgram::Plans(int points, int basins) {
    return program_->Solve(points, basins);
}

Entries BalanceProgram::Around(Ranking ranking, const Candidate& around, double reach) {
    return program_->Around(ranking, around, reach);
}

} // namespace plan_search
