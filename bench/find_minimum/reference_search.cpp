// The long reference search behind the reference totals of Find Minimum's tests and benchmark.
// It shares nothing with Find Minimum: it never calls it, never starts from its plan, and has no
// model of the years. It is an iterated local search of whole-dollar plans with real runs only,
// from many random starts (no plan, random plans, level plans, plans drawn early): each start
// descends by ladders of single-year moves and of transfers between any two years (the later
// amount grown by the interest between them), then is kicked at random and descends again,
// keeping what ends lower; a last scan moves every pair of years a few dollars either way. Where
// Medicare's surcharges count, each descent also moves each year's amount until the run's income
// of that year lies just under one of its thresholds, a point the ladders reach only by chance.
//
//   pelladon_search_reference SET [index ...] [runs=N]
//       SET is issue, missed, hard, random, random2026, options2026, survivors2026, roth2026 or
//       cliffs2026 (the tables of search_plans.h). For each
//       plan: the best total found, what Find Minimum finds, the gap, Find Minimum's time and runs,
//       and the best plan's entries.
//   pelladon_search_reference generate COUNT SEED [runs=N] [years=LOW-HIGH]
//                                                                [options|survivors|roth]
//       Draws COUNT random 2026-law plans, from LOW to HIGH adjustable years in turn (1 to 15),
//       with options inflation of 0 to 5 % and, for half the couples, survivor's years (with
//       survivors, couples only, each with survivor's years; with roth, the options and Roth
//       balances, conversions and Medicare's surcharges too),
//       searches each and prints them as rows of search_plans.h with the lower of the best total
//       and Find Minimum's as the reference; tells on stderr where Find Minimum misses.
//   pelladon_search_reference generate COUNT SEED cliffs [runs=N] [years=LOW-HIGH]
//       Plans that sit on an edge of Medicare's tiers: 2026 law with the surcharges counted, the
//       options, Roth balances and conversions (two in three). Plan k has LOW + k % (HIGH - LOW
//       + 1) adjustable years. The first half of the plans are "below": the best plan known has
//       an adjustable year whose income lies at most BelowBand dollars under a threshold (the
//       optimum pressed against a cliff). The second half are "above", in turn crossed (the best
//       plan known has an adjustable year at most AboveBand over a threshold: it pays to cross)
//       and required (without early withdrawals one of the first required years lies there); a
//       crossed plan that half its draws have not found may be a required one. Each plan is drawn
//       again, from a seed of its own, until it is of its kind; a short search screens the draws
//       before LongSearches long ones whose best, or Find Minimum's where lower, is the reference.
//       Each row follows a comment naming its edge.
//
// Not part of the program; nothing calls it. Each plan takes seconds.

#include "model/federal_2026.h"
#include "model/inflation.h"
#include "model/medicare.h"
#include "model/medicare_year.h"
#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/search/find_minimum.h"
#include "model/search/search_plans.h"
#include "model/tax_law.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <sched.h>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace {

long RunsPerPlan = 1'500'000;
// The adjustable years of the plans that generate draws, in turn.
int YearsLow = 1;
int YearsHigh = 15;
// Whether generate draws inflation (0 to 5 %) and, for half the couples, survivor's years; or
// couples only, each with survivor's years.
bool WithOptions = false;
bool Survivors = false;
// Whether generate draws Roth balances, conversions and Medicare's surcharges too.
bool WithRoth = false;
// Whether generate draws plans on the edges of Medicare's tiers (with the options, the Roth and
// the surcharges always counted).
bool Cliffs = false;

// How near a threshold a year's income lies to be on its edge, in dollars: at most BelowBand under
// it (the tier not reached) or at most AboveBand over it (reached).
constexpr double BelowBand = 500;
constexpr double AboveBand = 2000;
// The long searches behind the reference of a cliff plan, each from a seed of its own: on a cliff
// one search may end some hundred dollars above another.
constexpr int LongSearches = 4;
// Draws tried for one plan of the cliffs before its turn is given up.
constexpr int CliffDraws = 80;
// The required years looked at for a required plan: the first few, which early withdrawals
// change most.
constexpr int RequiredYearsLooked = 6;

class Reference {
public:
    explicit Reference(const SearchPlanCase& c, long runs = RunsPerPlan)
        : plan_(std::make_unique<Plan>()), runsPerPlan_(runs) {
        MakeSearchPlan(*plan_, c);
        first_ = plan_->FirstAge;
        years_ = std::max(0, LastAdjustableAge(*plan_) + 1 - first_);
        growth_ = 1.0 + double(plan_->GrowthRate);
        FindEdges();
    }

    int Years() const { return years_; }
    const std::vector<float>& Best() const { return best_; }

    float Search(unsigned seed) {
        random_.seed(seed);
        best_.assign(static_cast<std::size_t>(years_), 0.0f);
        const auto zero = Evaluate(best_);
        bestTotal_ = zero.value_or(1e30f);
        if (years_ == 0) {
            return bestTotal_;
        }
        // Most of the runs go to the starts; the rest to kicks from the best of them.
        const int starts = 12 + 2 * years_;
        const long perStart = runsPerPlan_ * 3 / 4 / starts;
        for (int s = 0; s < starts && runs_ < runsPerPlan_; ++s) {
            std::vector<float> y = Start(s);
            auto t = Evaluate(y);
            if (!t) {
                continue;
            }
            float total = *t;
            Descend(y, total, 131072);
            Kicks(y, total, runs_ + perStart);
            Keep(y, total);
        }
        std::vector<float> y = best_;
        float total = bestTotal_;
        Kicks(y, total, runsPerPlan_);
        PairScan(y, total);
        Keep(y, total);
        return bestTotal_;
    }

private:
    // Start s: no plan, then in turn random, level and early-drawn plans of the IRA's size.
    std::vector<float> Start(int s) {
        std::vector<float> y(static_cast<std::size_t>(years_), 0.0f);
        if (s == 0) {
            return y;
        }
        const float scale = plan_->IRA * 2.0f / static_cast<float>(years_);
        std::uniform_real_distribution<float> part(0.0f, 1.0f);
        switch (s % 3) {
        case 0:
            for (float& v : y) {
                v = std::floor(part(random_) * scale);
            }
            break;
        case 1: {
            const float level = std::floor(part(random_) * scale * 0.75f);
            std::fill(y.begin(), y.end(), level);
            break;
        }
        default: {
            const std::size_t k = random_() % y.size();
            for (std::size_t i = 0; i <= k; ++i) {
                y[i] = std::floor(part(random_) * scale * 2.0f);
            }
            break;
        }
        }
        return y;
    }

    void Keep(const std::vector<float>& y, float total) {
        if (total < bestTotal_) {
            bestTotal_ = total;
            best_ = y;
        }
    }

    std::optional<float> Evaluate(std::vector<float>& x) {
        for (int i = 0; i < years_; ++i) {
            plan_->PlannedIRAWithdraw[first_ + i] = x[static_cast<std::size_t>(i)];
        }
        ++runs_;
        if (RunProjection(*plan_) != RunEnd::Completed) {
            return std::nullopt;
        }
        // A plan above what the IRA gave changes nothing beyond it: keep the amount it gave.
        for (int i = 0; i < years_; ++i) {
            float& v = x[static_cast<std::size_t>(i)];
            v = std::min(v, std::max(plan_->IRAWithdraw[first_ + i], 0.0f));
        }
        return plan_->TotalFedTax;
    }

    // Takes y when its total is lower.
    bool Attempt(std::vector<float>& x, float& total, std::vector<float> y) {
        for (const float v : y) {
            if (v < 0) {
                return false;
            }
        }
        const auto t = Evaluate(y);
        if (t && *t < total) {
            total = *t;
            x = std::move(y);
            return true;
        }
        return false;
    }

    // Where Medicare's surcharges count: the thresholds that measure each adjustable year's income
    // (none for a year whose income sets no surcharge two years on).
    void FindEdges() {
        edges_.assign(static_cast<std::size_t>(years_), std::nullopt);
        if (!CountsMedicare(*plan_) || years_ == 0) {
            return;
        }
        RunProjection(*plan_);
        const Years2026& kept = plan_->Years2026Kept;
        if (!kept.Filled) {
            return;
        }
        const bool joint = plan_->FilingStatus == "MFJ";
        for (int i = 0; i < years_; ++i) {
            const int a = first_ + i;
            if (a + 2 > LastAge || kept.ByAge[a + 2].PersonsOver64 == 0) {
                continue;
            }
            const Year2026& year = kept.ByAge[a];
            edges_[static_cast<std::size_t>(i)] = medicare::IndexedThresholds(
                joint && !year.Survivors,
                InflationFactor(plan_->Inflation, year.TaxYear - federal2026::FiguresYear));
        }
    }

    // Moves each year's amount so that its income lies on a threshold, just under it (a step of
    // the ladders cannot land there but by chance); takes what is lower. The income grows faster
    // than the amount where Social Security becomes taxable, so the amount is found by secants.
    bool EdgeMoves(std::vector<float>& x, float& total) {
        bool gained = false;
        for (std::size_t i = 0; i < x.size() && runs_ < runsPerPlan_; ++i) {
            if (!edges_[i]) {
                continue;
            }
            for (std::size_t k = 0; k < edges_[i]->size(); ++k) {
                // The top tier starts at its threshold itself: a dollar under it is just under.
                const double edge = (*edges_[i])[k] - (k + 1 == edges_[i]->size() ? 1 : 0);
                std::vector<float> y = x;
                double lastAmount = 0;
                double lastOver = 0;
                bool landed = false;
                for (int step = 0; step < 8; ++step) {
                    const float tried = y[i];
                    if (!Evaluate(y)) {
                        break;
                    }
                    const double over =
                        plan_->IncomeBeforeDeductions[first_ + static_cast<int>(i)] - edge;
                    if (over <= 0 && over > -2) {
                        landed = true;
                        break;
                    }
                    double slope = 1;
                    if (step > 0 && y[i] != lastAmount && over != lastOver) {
                        slope =
                            std::clamp((over - lastOver) / (double(y[i]) - lastAmount), 0.5, 2.0);
                    }
                    lastAmount = y[i];
                    lastOver = over;
                    const double next = std::floor(double(y[i]) - over / slope);
                    if (next < 0 || (step > 0 && float(next) == tried)) {
                        break;
                    }
                    y[i] = static_cast<float>(next);
                }
                if (landed && Attempt(x, total, y)) {
                    gained = true;
                }
            }
        }
        return gained;
    }

    void Descend(std::vector<float>& x, float& total, double top) {
        for (bool gained = true; gained && runs_ < runsPerPlan_;) {
            gained = EdgeMoves(x, total);
            for (double step = top; step >= 1 && runs_ < runsPerPlan_; step /= 2) {
                for (std::size_t i = 0; i < x.size(); ++i) {
                    for (const double d : {step, -step}) {
                        std::vector<float> y = x;
                        y[i] = static_cast<float>(std::round(y[i] + d));
                        while (Attempt(x, total, y)) {
                            gained = true;
                            y = x;
                            y[i] = static_cast<float>(std::round(y[i] + d));
                        }
                        for (std::size_t j = 0; j < x.size(); ++j) {
                            if (j == i) {
                                continue;
                            }
                            const double grown =
                                d * std::pow(growth_, static_cast<double>(j) - double(i));
                            const auto move = [&] {
                                std::vector<float> z = x;
                                z[i] = static_cast<float>(std::round(z[i] + d));
                                z[j] = static_cast<float>(std::round(z[j] - grown));
                                return z;
                            };
                            while (Attempt(x, total, move())) {
                                gained = true;
                            }
                        }
                    }
                }
            }
        }
    }

    void Kicks(std::vector<float>& x, float& total, long until) {
        until = std::min(until, runsPerPlan_);
        while (runs_ < until) {
            std::vector<float> y = x;
            const int kicks = 1 + static_cast<int>(random_() % 3);
            int bits = 0;
            for (int k = 0; k < kicks; ++k) {
                const auto i = static_cast<std::size_t>(random_() % y.size());
                bits = std::max(bits, static_cast<int>(random_() % 17));
                const float size = std::ldexp(1.0f, bits);
                y[i] = std::max(0.0f, std::round(y[i] + (random_() % 2 ? size : -size)));
            }
            auto t = Evaluate(y);
            if (!t) {
                continue;
            }
            float kicked = *t;
            Descend(y, kicked, std::ldexp(2.0, bits));
            if (kicked < total) {
                total = kicked;
                x = y;
            }
        }
    }

    void PairScan(std::vector<float>& x, float& total) {
        constexpr int Reach = 4;
        for (bool gained = true; gained;) {
            gained = false;
            for (std::size_t i = 0; i + 1 < x.size(); ++i) {
                for (std::size_t j = i + 1; j < x.size(); ++j) {
                    for (int di = -Reach; di <= Reach; ++di) {
                        for (int dj = -Reach; dj <= Reach; ++dj) {
                            std::vector<float> y = x;
                            y[i] += static_cast<float>(di);
                            y[j] += static_cast<float>(dj);
                            gained = Attempt(x, total, y) || gained;
                        }
                    }
                }
            }
        }
    }

    std::unique_ptr<Plan> plan_;
    int first_ = 60;
    int years_ = 0;
    double growth_ = 1;
    long runs_ = 0;
    long runsPerPlan_;
    std::vector<std::optional<medicare::Thresholds>> edges_;
    std::mt19937 random_;
    std::vector<float> best_;
    float bestTotal_ = 0;
};

int AdjustableYears(const SearchPlanCase& c) {
    Plan plan;
    MakeSearchPlan(plan, c);
    return std::max(0, LastAdjustableAge(plan) + 1 - plan.FirstAge);
}

// A random plan under 2026 law with the given number of adjustable years: both statuses, current
// years 2026 to 2045, IRAs large enough for their withdrawals to matter, savings or none,
// budgets below and above the other income, pensions, growth 0 to 7 %.
SearchPlanCase DrawPlan(std::mt19937& random, int years) {
    const auto in = [&](int low, int high) {
        return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
    };
    const auto logIn = [&](double low, double high) {
        const double u = std::uniform_real_distribution<double>(0, 1)(random);
        return static_cast<float>(std::round(low * std::pow(high / low, u) / 1000) * 1000);
    };
    for (;;) {
        SearchPlanCase c{};
        c.status = Survivors || random() % 2 ? "MFJ" : "Single";
        c.currentYear = in(2026, 2045);
        c.birthYr = in(1951, 1985);
        c.birthYrSp = c.birthYr + in(-6, 6);
        c.retAge = in(55, 76);
        // The cliffs need incomes that reach the tiers: larger IRAs, twice as large for couples.
        const float joint = c.status[0] == 'M' ? 2.0f : 1.0f;
        c.ira = Cliffs ? logIn(200000 * joint, 4000000 * joint) : logIn(150000, 3000000);
        c.nonIRA = random() % 2 == 0 ? 0.0f : logIn(10000, 800000);
        c.monthlyBudget = static_cast<float>(100 * in(5, 160));
        c.socSec = 100 * in(0, 40);
        c.socSecSp = c.status[0] == 'M' ? 100 * in(0, 25) : 0;
        c.startSocSec = in(62, 70);
        c.startSocSecSp = in(62, 70);
        c.pension = random() % 2 ? 0.0f : static_cast<float>(100 * in(1, 30));
        c.growth = in(0, 7);
        c.law = TaxLaw::Federal2026;
        if (WithOptions) {
            c.inflation = in(0, 50);
            if (c.status[0] == 'M' && (Survivors || random() % 2 == 0)) {
                c.firstDeath = in(60, 100);
                c.survives = random() % 2 ? Survivor::Spouse : Survivor::Self;
                c.survivorBudget = in(50, 100);
            }
        }
        if (WithRoth) {
            c.roth = random() % 2 ? 0.0f : logIn(10000, 500000);
            c.earlyTo = random() % 3 ? EarlyDestination::Roth : EarlyDestination::Savings;
            c.medicare = Cliffs || random() % 2 == 0;
        }
        if (AdjustableYears(c) == years) {
            return c;
        }
    }
}

struct Outcome {
    float reference = 0;
    std::vector<float> best;
    std::vector<float> plan; // Find Minimum's
    std::optional<float> found;
    int runs = 0;
    double ms = 0;
};

Outcome Measure(const SearchPlanCase& c, unsigned seed) {
    Outcome o;
    Reference reference(c);
    o.reference = reference.Search(seed);
    o.best = reference.Best();
    Plan plan;
    MakeSearchPlan(plan, c);
    const auto begin = std::chrono::steady_clock::now();
    const PlanSearch result = FindMinimumPlan(plan);
    o.ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    o.found = result.FoundTotal;
    o.runs = result.Runs;
    for (int a = plan.FirstAge; a <= LastAdjustableAge(plan); ++a) {
        o.plan.push_back(plan.PlannedIRAWithdraw[a]);
    }
    return o;
}

// Where a year's income lies against the nearest threshold of Medicare's tiers that measure it.
struct Edge {
    int age = 0;
    int tier = 0; // 1 to TierCount: the tier whose threshold is nearest
    double income = 0;
    std::int32_t threshold = 0;
    bool reached = false; // the income falls in that tier or a higher one
};

// The years from age `from` to `to` whose income sets a surcharge two years later (someone is 65 or
// over then), each against its nearest threshold, in a run of the plan with the planned amounts x.
std::vector<Edge> Edges(const SearchPlanCase& c, const std::vector<float>& x, int from, int to) {
    auto plan = std::make_unique<Plan>();
    MakeSearchPlan(*plan, c);
    for (std::size_t i = 0; i < x.size(); ++i) {
        plan->PlannedIRAWithdraw[plan->FirstAge + static_cast<int>(i)] = x[i];
    }
    std::vector<Edge> edges;
    if (RunProjection(*plan) != RunEnd::Completed) {
        return edges;
    }
    const AgeSchedule<Year2026>& years = plan->Years2026Kept.ByAge;
    const bool joint = std::strcmp(c.status, "MFJ") == 0;
    for (int a = std::max(from, int(plan->FirstAge)); a <= std::min(to, LastAge - 2); ++a) {
        if (years[a + 2].PersonsOver64 == 0) {
            continue;
        }
        const medicare::Thresholds thresholds = medicare::IndexedThresholds(
            joint && !years[a].Survivors,
            InflationFactor(plan->Inflation, years[a].TaxYear - federal2026::FiguresYear));
        Edge e;
        e.age = a;
        e.income = plan->IncomeBeforeDeductions[a];
        for (int k = 0; k < medicare::TierCount; ++k) {
            const std::int32_t t = thresholds[static_cast<std::size_t>(k)];
            if (e.tier == 0 || std::abs(e.income - t) < std::abs(e.income - e.threshold)) {
                e.tier = k + 1;
                e.threshold = t;
            }
        }
        e.reached = medicare::TierOf(e.income, thresholds) >= e.tier;
        edges.push_back(e);
    }
    return edges;
}

// The kinds of the cliff plans. Below: the best plan known has an adjustable year whose income
// lies at most BelowBand under a threshold. Crossed: it has one at most AboveBand over a
// threshold. Required: without early withdrawals a required year's income lies at most AboveBand
// over one (one of the first RequiredYearsLooked).
enum class CliffKind { Below, Crossed, Required };

// A year of the plan on the edge of its kind, said as the comment of its row.
std::optional<std::string> EdgeOfKind(const SearchPlanCase& c, const std::vector<float>& best,
                                      CliffKind kind, double widen) {
    Plan plan;
    MakeSearchPlan(plan, c);
    const int last = LastAdjustableAge(plan);
    const auto say = [](const char* which, const Edge& e) {
        char text[200];
        std::snprintf(text, sizeof text, "%s: %s at %d the income is $%.0f %s tier %d's %d",
                      e.reached ? "above" : "below", which, e.age, std::abs(e.income - e.threshold),
                      e.reached ? "over" : "under", e.tier, e.threshold);
        return std::string(text);
    };
    if (kind == CliffKind::Required) {
        const std::vector<float> none(best.size(), 0.0f);
        for (const Edge& e : Edges(c, none, last + 1, last + RequiredYearsLooked)) {
            if (e.reached && e.income - e.threshold <= AboveBand * widen) {
                return say("without early withdrawals", e);
            }
        }
        return std::nullopt;
    }
    for (const Edge& e : Edges(c, best, plan.FirstAge, last)) {
        if (kind == CliffKind::Below && !e.reached && e.threshold - e.income <= BelowBand * widen) {
            return say("in the best plan", e);
        }
        if (kind == CliffKind::Crossed && e.reached &&
            e.income - e.threshold <= AboveBand * widen) {
            return say("in the best plan", e);
        }
    }
    return std::nullopt;
}

struct CliffPlan {
    SearchPlanCase plan{};
    std::string edge; // empty when no draw was of the kind
    float reference = 0;
    float longSearch = 0; // the lowest of the long searches
    Outcome outcome;
    int draws = 0;
};

// A plan of the kind with the given adjustable years, drawn from its own seed: a short search
// screens each draw (with the bands widened), then the long searches and Find Minimum give the
// reference, and the best plan of those decides the kind. A crossed plan that half the draws
// have not found may be a required one instead.
CliffPlan DrawCliffPlan(int years, CliffKind kind, unsigned seed) {
    std::mt19937 random(seed);
    CliffPlan found;
    for (found.draws = 1; found.draws <= CliffDraws; ++found.draws) {
        const SearchPlanCase c = DrawPlan(random, years);
        const unsigned searchSeed = seed * 131u + static_cast<unsigned>(found.draws);
        std::vector<CliffKind> kinds{kind};
        if (kind == CliffKind::Crossed && found.draws > CliffDraws / 2) {
            kinds.push_back(CliffKind::Required);
        }
        Reference quick(c, RunsPerPlan / 20);
        quick.Search(searchSeed);
        if (std::none_of(kinds.begin(), kinds.end(),
                         [&](CliffKind k) { return EdgeOfKind(c, quick.Best(), k, 4); })) {
            continue;
        }
        Outcome o = Measure(c, searchSeed);
        std::vector<float> best = o.best;
        float longSearch = o.reference;
        for (int more = 1; more < LongSearches; ++more) {
            Reference again(c);
            const float total = again.Search(searchSeed + 7777u * static_cast<unsigned>(more));
            if (total < longSearch) {
                longSearch = total;
                best = again.Best();
            }
        }
        if (o.found && *o.found < longSearch) {
            best = o.plan;
        }
        for (const CliffKind k : kinds) {
            if (const auto edge = EdgeOfKind(c, best, k, 1)) {
                found.plan = c;
                found.edge = *edge;
                found.longSearch = longSearch;
                found.reference = std::min(longSearch, o.found.value_or(longSearch));
                found.outcome = std::move(o);
                return found;
            }
        }
    }
    found.draws = CliffDraws;
    return found;
}

// Runs work(k) for k below count on a few threads: at most 8, and no more than the processors the
// process may run on (taskset narrows them).
template <typename Work> void InParallel(std::size_t count, Work work) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    unsigned processors = std::thread::hardware_concurrency();
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        processors = static_cast<unsigned>(CPU_COUNT(&allowed));
    }
    const unsigned workers = std::max(1u, std::min(8u, processors));
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&] {
            for (std::size_t k; (k = next++) < count;) {
                work(k);
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
}

void PrintRow(const SearchPlanCase& c, float reference) {
    std::printf("    {\"%s\", %d, %d, %d, %d, %.0f, %.0f, %.0f, %d, %d, %d, %d, %.0f, %d, %.0f,\n"
                "     TaxLaw::Federal2026",
                c.status, c.currentYear, c.birthYr, c.birthYrSp, c.retAge, double(c.ira),
                double(c.nonIRA), double(c.monthlyBudget), c.socSec, c.socSecSp, c.startSocSec,
                c.startSocSecSp, double(c.pension), c.growth, double(reference));
    if (WithOptions || WithRoth) {
        std::printf(", %d, %d, Survivor::%s, %d", c.inflation, c.firstDeath,
                    c.survives == Survivor::Spouse ? "Spouse" : "Self", c.survivorBudget);
    }
    if (WithRoth) {
        std::printf(", %.0f, EarlyDestination::%s, %s", double(c.roth),
                    c.earlyTo == EarlyDestination::Roth ? "Roth" : "Savings",
                    c.medicare ? "true" : "false");
    }
    std::printf("},\n");
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "runs=", 5) == 0) {
            RunsPerPlan = std::atol(argv[i] + 5);
        } else if (std::strcmp(argv[i], "options") == 0) {
            WithOptions = true;
        } else if (std::strcmp(argv[i], "roth") == 0) {
            WithOptions = WithRoth = true;
        } else if (std::strcmp(argv[i], "cliffs") == 0) {
            WithOptions = WithRoth = Cliffs = true;
        } else if (std::strcmp(argv[i], "survivors") == 0) {
            WithOptions = Survivors = true;
        } else if (std::strncmp(argv[i], "years=", 6) == 0) {
            char* end = nullptr;
            YearsLow = YearsHigh = static_cast<int>(std::strtol(argv[i] + 6, &end, 10));
            if (*end == '-') {
                YearsHigh = static_cast<int>(std::strtol(end + 1, nullptr, 10));
            }
        } else {
            args.emplace_back(argv[i]);
        }
    }
    if (args.empty()) {
        std::fprintf(stderr, "usage: pelladon_search_reference issue|missed|hard|random|random2026 "
                             "[index ...] "
                             "[runs=N]\n       pelladon_search_reference generate COUNT SEED "
                             "[runs=N] [years=LOW-HIGH] [options|survivors|roth|cliffs]\n");
        return 2;
    }
    if (args[0] == "generate" && args.size() == 3 && Cliffs) {
        const int count = std::atoi(args[1].c_str());
        const auto seed = static_cast<unsigned>(std::atoi(args[2].c_str()));
        const int span = YearsHigh - YearsLow + 1;
        std::vector<CliffPlan> plans(static_cast<std::size_t>(count));
        InParallel(plans.size(), [&](std::size_t k) {
            const int turn = static_cast<int>(k);
            const CliffKind kind = 2 * turn < count ? CliffKind::Below
                                   : turn % 2 == 0  ? CliffKind::Crossed
                                                    : CliffKind::Required;
            plans[k] = DrawCliffPlan(YearsLow + turn % span, kind,
                                     seed * 1000u + static_cast<unsigned>(k));
        });
        std::fprintf(stderr, "plan years kind reference long found gap ms runs draws\n");
        for (std::size_t k = 0; k < plans.size(); ++k) {
            const CliffPlan& p = plans[k];
            if (p.edge.empty()) {
                std::fprintf(stderr, "plan %zu: none of %d draws is on an edge\n", k, p.draws);
                continue;
            }
            const double found = p.outcome.found.value_or(-1);
            std::fprintf(stderr, "%zu %d %.5s %.0f %.0f %.0f %+.0f %.1f %d %d\n", k,
                         AdjustableYears(p.plan), p.edge.c_str(), double(p.reference),
                         double(p.longSearch), found, found - double(p.reference), p.outcome.ms,
                         p.outcome.runs, p.draws);
            std::printf("    // %s\n", p.edge.c_str());
            PrintRow(p.plan, p.reference);
        }
        return 0;
    }
    if (args[0] == "generate" && args.size() == 3) {
        const int count = std::atoi(args[1].c_str());
        std::mt19937 random(static_cast<unsigned>(std::atoi(args[2].c_str())));
        std::vector<SearchPlanCase> plans;
        for (int k = 0; k < count; ++k) {
            plans.push_back(DrawPlan(random, YearsLow + k % (YearsHigh - YearsLow + 1)));
        }
        std::vector<float> totals(plans.size());
        InParallel(plans.size(), [&](std::size_t k) {
            const Outcome o = Measure(plans[k], 1000u + static_cast<unsigned>(k));
            totals[k] = std::min(o.reference, o.found.value_or(o.reference));
            const double gap = o.found.value_or(-1) - double(totals[k]);
            if (gap > std::max(2.0, 0.00005 * double(totals[k]))) {
                std::fprintf(stderr, "plan %zu: Find Minimum %.0f, %+.0f\n", k,
                             double(o.found.value_or(-1)), gap);
            }
        });
        for (std::size_t k = 0; k < plans.size(); ++k) {
            PrintRow(plans[k], totals[k]);
        }
        return 0;
    }
    std::span<const SearchPlanCase> set;
    if (args[0] == "issue") {
        set = IssuePlans;
    } else if (args[0] == "missed") {
        set = MissedPlans;
    } else if (args[0] == "hard") {
        set = HardPlans;
    } else if (args[0] == "random") {
        set = RandomPlans;
    } else if (args[0] == "random2026") {
        set = RandomPlans2026;
    } else if (args[0] == "options2026") {
        set = RandomPlansWithOptions2026;
    } else if (args[0] == "survivors2026") {
        set = RandomPlansWithSurvivors2026;
    } else if (args[0] == "roth2026") {
        set = RandomPlansWithRoth2026;
    } else if (args[0] == "cliffs2026") {
        set = CliffPlans2026;
    } else {
        std::fprintf(stderr, "unknown set %s\n", args[0].c_str());
        return 2;
    }
    std::vector<std::size_t> indexes;
    for (std::size_t i = 1; i < args.size(); ++i) {
        indexes.push_back(static_cast<std::size_t>(std::atoi(args[i].c_str())));
    }
    if (indexes.empty()) {
        for (std::size_t i = 0; i < set.size(); ++i) {
            indexes.push_back(i);
        }
    }
    std::vector<Outcome> outcomes(indexes.size());
    InParallel(indexes.size(), [&](std::size_t k) {
        outcomes[k] = Measure(set[indexes[k]], 1000u + static_cast<unsigned>(indexes[k]));
    });
    std::printf("plan years table reference found gap ms runs best-plan\n");
    for (std::size_t k = 0; k < indexes.size(); ++k) {
        const Outcome& o = outcomes[k];
        const SearchPlanCase& c = set[indexes[k]];
        const double found = o.found ? double(*o.found) : -1;
        std::printf("%zu %d %.0f %.0f %.0f %+.0f %.1f %d", indexes[k], AdjustableYears(c),
                    double(c.reference), double(o.reference), found,
                    found - std::min(double(o.reference), double(c.reference)), o.ms, o.runs);
        for (const float v : o.best) {
            std::printf(" %.0f", double(v));
        }
        std::printf("\n    Find Minimum's plan:");
        for (const float v : o.plan) {
            std::printf(" %.0f", double(v));
        }
        std::printf("\n");
    }
}
