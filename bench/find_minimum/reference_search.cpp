// The long reference search for Find Minimum's tests: for each plan of the random set (or the
// given indexes) a search of about a million runs, from Find Minimum's plan and from random
// plans, by ladders of single-year moves and of transfers between any two years, and by random
// kicks from the best. Prints each plan's best total, to be kept as the test's reference value.
// Not part of the program; nothing calls it.

#include "model/plan.h"
#include "model/projection.h"
#include "model/search/find_minimum.h"
#include "model/search/search_plans.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr long RunsPerPlan = 1'000'000;
constexpr int RandomStarts = 8;

class Reference {
public:
    explicit Reference(const SearchPlanCase& c) : plan_(std::make_unique<Plan>()) {
        MakeSearchPlan(*plan_, c);
        first_ = plan_->FirstAge;
        years_ = std::max(0, 71 - first_);
    }

    float Search(unsigned seed) {
        if (years_ == 0) {
            return Total().value_or(-1);
        }
        std::mt19937 random(seed);
        std::vector<float> x(static_cast<std::size_t>(years_), 0.0f);
        SetPlan(x);
        FindMinimumPlan(*plan_);
        best_ = Planned();
        bestTotal_ = Total().value_or(1e30f);
        Descend(best_, bestTotal_);
        for (int s = 0; s < RandomStarts && runs_ < RunsPerPlan / 2; ++s) {
            std::vector<float> y(x.size());
            for (float& v : y) {
                v = std::floor(std::uniform_real_distribution<float>(0, plan_->IRA / 4)(random));
            }
            auto t = Evaluate(y);
            if (!t) {
                continue;
            }
            float total = *t;
            Descend(y, total);
            Keep(y, total);
        }
        while (runs_ < RunsPerPlan) {
            std::vector<float> y = best_;
            const int kicks = 1 + static_cast<int>(random() % 3);
            for (int k = 0; k < kicks; ++k) {
                const auto i = static_cast<std::size_t>(random() % y.size());
                const float size = std::pow(2.0f, static_cast<float>(random() % 15));
                y[i] = std::max(0.0f, std::round(y[i] + (random() % 2 ? size : -size)));
            }
            auto t = Evaluate(y);
            if (!t) {
                continue;
            }
            float total = *t;
            Descend(y, total);
            Keep(y, total);
        }
        return bestTotal_;
    }

private:
    void Keep(const std::vector<float>& y, float total) {
        if (total < bestTotal_) {
            bestTotal_ = total;
            best_ = y;
        }
    }

    void SetPlan(const std::vector<float>& x) {
        for (int i = 0; i < years_; ++i) {
            plan_->PlannedIRAWithdraw[first_ + i] = x[static_cast<std::size_t>(i)];
        }
    }

    std::vector<float> Planned() const {
        std::vector<float> x(static_cast<std::size_t>(years_));
        for (int i = 0; i < years_; ++i) {
            x[static_cast<std::size_t>(i)] = plan_->PlannedIRAWithdraw[first_ + i];
        }
        return x;
    }

    std::optional<float> Total() {
        ++runs_;
        if (RunProjection(*plan_) != RunEnd::Completed) {
            return std::nullopt;
        }
        return plan_->TotalFedTax;
    }

    std::optional<float> Evaluate(const std::vector<float>& x) {
        SetPlan(x);
        return Total();
    }

    // Ladders from 2^17 down to 1 dollar of single years and of transfers between any two
    // years (the later amount grown by the interest between them), until nothing gains.
    void Descend(std::vector<float>& x, float& total) {
        const double growth = 1.0 + double(plan_->GrowthRate);
        const auto attempt = [&](std::vector<float> y) {
            for (const float v : y) {
                if (v < 0) {
                    return false;
                }
            }
            const auto t = Evaluate(y);
            if (t && *t < total) {
                total = *t;
                x = y;
                return true;
            }
            return false;
        };
        for (bool gained = true; gained && runs_ < RunsPerPlan;) {
            gained = false;
            for (double step = 131072; step >= 1; step /= 2) {
                for (std::size_t i = 0; i < x.size(); ++i) {
                    for (const double d : {step, -step}) {
                        while (true) {
                            std::vector<float> y = x;
                            y[i] = static_cast<float>(std::round(y[i] + d));
                            if (!attempt(y)) {
                                break;
                            }
                            gained = true;
                        }
                        for (std::size_t j = 0; j < x.size(); ++j) {
                            if (j == i) {
                                continue;
                            }
                            while (true) {
                                std::vector<float> y = x;
                                y[i] = static_cast<float>(std::round(y[i] + d));
                                const double grown =
                                    d * std::pow(growth, static_cast<double>(j) - double(i));
                                y[j] = static_cast<float>(std::round(y[j] - grown));
                                if (!attempt(y)) {
                                    break;
                                }
                                gained = true;
                            }
                        }
                    }
                }
            }
        }
    }

    std::unique_ptr<Plan> plan_;
    int first_ = 60;
    int years_ = 0;
    long runs_ = 0;
    std::vector<float> best_;
    float bestTotal_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    std::vector<int> indexes;
    for (int i = 1; i < argc; ++i) {
        indexes.push_back(std::atoi(argv[i]));
    }
    const int count = static_cast<int>(std::size(RandomPlans));
    if (indexes.empty()) {
        for (int i = 0; i < count; ++i) {
            indexes.push_back(i);
        }
    }
    std::vector<float> totals(indexes.size());
    std::vector<std::thread> threads;
    const unsigned workers = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            for (std::size_t k = w; k < indexes.size(); k += workers) {
                totals[k] = Reference(RandomPlans[indexes[k]]).Search(1000u + indexes[k]);
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    for (std::size_t k = 0; k < indexes.size(); ++k) {
        std::printf("%d %.0f\n", indexes[k], totals[k]);
    }
}
