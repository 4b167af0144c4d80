// The long reference search behind the reference totals of Find Minimum's tests and benchmark.
// It shares nothing with Find Minimum: it never calls it, never starts from its plan, and has no
// model of the years. It is an iterated local search of whole-dollar plans with real runs only,
// from many random starts (no plan, random plans, level plans, plans drawn early): each start
// descends by ladders of single-year moves and of transfers between any two years (the later
// amount grown by the interest between them), then is kicked at random and descends again,
// keeping what ends lower; a last scan moves every pair of years a few dollars either way.
//
//   pelladon_search_reference SET [index ...] [runs=N]
//       SET is issue, missed, hard, random or random2026 (the tables of search_plans.h). For each
//       plan: the best total found, what Find Minimum finds, the gap, Find Minimum's time and runs,
//       and the best plan's entries.
//   pelladon_search_reference generate COUNT SEED [runs=N] [years=LOW-HIGH]
//       Draws COUNT random 2026-law plans, from LOW to HIGH adjustable years in turn (1 to 15),
//       searches each and prints them as rows of search_plans.h with the lower of the best total
//       and Find Minimum's as the reference; tells on stderr where Find Minimum misses.
//
// Not part of the program; nothing calls it. Each plan takes seconds.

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
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace {

long RunsPerPlan = 1'500'000;
// The adjustable years of the plans that generate draws, in turn.
int YearsLow = 1;
int YearsHigh = 15;

class Reference {
public:
    explicit Reference(const SearchPlanCase& c) : plan_(std::make_unique<Plan>()) {
        MakeSearchPlan(*plan_, c);
        first_ = plan_->FirstAge;
        years_ = std::max(0, LastAdjustableAge(*plan_) + 1 - first_);
        growth_ = 1.0 + double(plan_->GrowthRate);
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
        const long perStart = RunsPerPlan * 3 / 4 / starts;
        for (int s = 0; s < starts && runs_ < RunsPerPlan; ++s) {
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
        Kicks(y, total, RunsPerPlan);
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

    void Descend(std::vector<float>& x, float& total, double top) {
        for (bool gained = true; gained && runs_ < RunsPerPlan;) {
            gained = false;
            for (double step = top; step >= 1 && runs_ < RunsPerPlan; step /= 2) {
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
        until = std::min(until, RunsPerPlan);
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
        c.status = random() % 2 ? "MFJ" : "Single";
        c.currentYear = in(2026, 2045);
        c.birthYr = in(1951, 1985);
        c.birthYrSp = c.birthYr + in(-6, 6);
        c.retAge = in(55, 76);
        c.ira = logIn(150000, 3000000);
        c.nonIRA = random() % 2 == 0 ? 0.0f : logIn(10000, 800000);
        c.monthlyBudget = static_cast<float>(100 * in(5, 160));
        c.socSec = 100 * in(0, 40);
        c.socSecSp = c.status[0] == 'M' ? 100 * in(0, 25) : 0;
        c.startSocSec = in(62, 70);
        c.startSocSecSp = in(62, 70);
        c.pension = random() % 2 ? 0.0f : static_cast<float>(100 * in(1, 30));
        c.growth = in(0, 7);
        c.law = TaxLaw::Federal2026;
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

// Runs work(k) for k below count on a few threads.
template <typename Work> void InParallel(std::size_t count, Work work) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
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
                "     TaxLaw::Federal2026},\n",
                c.status, c.currentYear, c.birthYr, c.birthYrSp, c.retAge, double(c.ira),
                double(c.nonIRA), double(c.monthlyBudget), c.socSec, c.socSecSp, c.startSocSec,
                c.startSocSecSp, double(c.pension), c.growth, double(reference));
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "runs=", 5) == 0) {
            RunsPerPlan = std::atol(argv[i] + 5);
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
                             "[runs=N]\n");
        return 2;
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
