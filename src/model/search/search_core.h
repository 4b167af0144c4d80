#pragma once

// What the searches of planned early withdrawals share: running candidate plans of the
// adjustable years and giving the caller back its plan and totals. Used only by the model.

#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/roth.h"
#include "model/search/find_minimum.h"
#include "model/tax_law.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>

namespace plan_search {

// Room for the adjustable years: the most there can be, from age 60 to the last year before the
// latest start of required withdrawals of any law.
constexpr int MaxYears = LatestRequiredWithdrawalStartAge - 1 - AgeSchedule<float>::FirstAge + 1;

// The HINTS method stops pressing after HintsMaxRuns runs (the longest we met took about 4000); a
// whole search, that method followed both ways included, stops after MaxRuns. Leaving the plan
// takes at most two.
constexpr int HintsMaxRuns = HintsProcedureMaxRuns - 2;
constexpr int MaxRuns = FindMinimumMaxRuns - 2;
// Runs kept for polishing the best plan once more when the HINTS method or the starting plan
// ends below the global search's plan.
constexpr int PolishReserve = 1000;

// The planned withdrawals of the adjustable years, index 0 for FirstAge.
using Entries = std::array<float, MaxYears>;

// What a run did in one adjustable year, read right after the year was projected.
struct YearView {
    // What the year's plan moved: IRAWithdraw, or the conversion where the planned amounts are
    // conversions into the Roth IRA (the IRA's outflow then holds the need's part too).
    double shown = 0;
    double upFrom = 0; // what the Up button starts from (ShownForUp)
    // The withdrawal lies in [lower, upper] whatever is planned: below lower the Non-IRA savings
    // cannot cover the rest of the need, above upper the IRA is empty.
    double lower = 0;
    double upper = 0;
    double interest = 0; // NonIRAInterest
    double socSec = 0;   // AnnualSocSec
    int deduction = 0;   // YearDeduction
    int tax = 0;         // YearFedTax
    double need = 0;     // BudgetNeed
    // The balances at the start of the year, before interest, and at its end.
    double iraStart = 0;
    double nonIRAStart = 0;
    double iraEnd = 0;
    double nonIRAEnd = 0;
};
using Views = std::array<YearView, MaxYears>;

// A plan of the adjustable years with the total and the views of its complete run.
struct Candidate {
    Entries x{};
    float total = 0;
    Views views{};
};

// Runs plans of the adjustable years and records what each run did in them.
class Runner {
public:
    explicit Runner(Plan& plan)
        : plan_(plan), first_(plan.FirstAge), last_(LastAdjustableAge(plan)),
          years_(last_ + 1 - plan.FirstAge), converts_(ConvertsToRoth(plan)),
          record_([this](int age) { Record(age); }) {}
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    int Years() const { return years_; }
    int Runs() const { return runs_; }
    int StoppedRuns() const { return stopped_; }
    Plan& plan() { return plan_; }
    const Plan& plan() const { return plan_; }

    // The present worth of the taxes of the years after the adjustable ones, in the last run.
    double TailTotal() const {
        double sum = 0;
        for (int a = last_ + 1; a <= AgeSchedule<float>::LastAge; ++a) {
            sum += plan_.PWFedTax[a];
        }
        return sum;
    }

    Entries Planned() const {
        Entries x{};
        for (int i = 0; i < years_; ++i) {
            x[i] = plan_.PlannedIRAWithdraw[first_ + i];
        }
        return x;
    }

    void SetPlanned(const Entries& x) {
        for (int i = 0; i < years_; ++i) {
            plan_.PlannedIRAWithdraw[first_ + i] = x[i];
        }
    }

    // Runs plan x. When the run completes, c becomes x with its total and views; when it stops at
    // the limit, c is left as it was and the result is false.
    bool Run(const Entries& x, Candidate& c) {
        SetPlanned(x);
        ++runs_;
        if (RunProjection(plan_, record_) != RunEnd::Completed) {
            ++stopped_;
            return false;
        }
        c.x = x;
        c.total = plan_.TotalFedTax;
        c.views = views_;
        return true;
    }

private:
    void Record(int age) {
        if (age > last_) {
            return;
        }
        const Plan& p = plan_;
        YearView& v = views_[static_cast<std::size_t>(age - first_)];
        v.shown = converts_ ? p.RothConversion[age] : p.IRAWithdraw[age];
        v.upFrom = ShownForUp(p, age);
        const double na = double(p.NonIRABalance) + p.NonIRAWithdraw[age];
        v.upper = double(p.IRABalance) + p.IRAWithdraw[age];
        v.lower = std::clamp(double(p.BudgetNeed) - na, 0.0, v.upper);
        v.interest = p.NonIRAInterest;
        v.socSec = p.AnnualSocSec[age];
        v.deduction = p.YearDeduction;
        v.tax = p.YearFedTax;
        v.need = p.BudgetNeed;
        const bool first = age == first_;
        const YearView& before = views_[static_cast<std::size_t>(first ? 0 : age - first_ - 1)];
        v.iraStart = first ? double(p.IRA) : before.iraEnd;
        v.nonIRAStart = first ? double(p.NonIRA) : before.nonIRAEnd;
        v.iraEnd = p.IRABalance;
        v.nonIRAEnd = p.NonIRABalance;
    }

    Plan& plan_;
    int first_;
    int last_;
    int years_;
    bool converts_;
    int runs_ = 0;
    int stopped_ = 0;
    Views views_{};
    std::function<void(int)> record_;
};

// Keeps the adjustable entries and both totals of the caller; puts them back when a search ends
// without a result or leaves through an exception.
class Keeper {
public:
    explicit Keeper(Runner& runner)
        : runner_(runner), entries_(runner.Planned()), total_(runner.plan().TotalFedTax),
          prevTotal_(runner.plan().PrevTotalFedTax) {}
    Keeper(const Keeper&) = delete;
    Keeper& operator=(const Keeper&) = delete;
    ~Keeper() {
        if (!done_) {
            runner_.SetPlanned(entries_);
            RestoreTotals();
        }
    }

    const Entries& Original() const { return entries_; }

    // Leaves plan best with the schedules of its run and the totals from before. Entries beyond
    // what the IRA could give become that amount and entries below 0 become 0, when the run
    // shows that this changes nothing.
    void Finish(const Candidate& best) {
        Entries x = best.x;
        for (int i = 0; i < runner_.Years(); ++i) {
            const auto shown = static_cast<float>(best.views[static_cast<std::size_t>(i)].shown);
            x[i] = !(x[i] > 0) ? 0.0f : std::min(x[i], std::max(shown, 0.0f));
        }
        Candidate check;
        const bool same = runner_.Run(x, check) && check.total == best.total;
        if (!same) {
            runner_.Run(best.x, check);
        }
        RestoreTotals();
        done_ = true;
    }

private:
    void RestoreTotals() {
        Plan& p = runner_.plan();
        p.TotalFedTax = total_;
        p.PrevTotalFedTax = prevTotal_;
    }

    Runner& runner_;
    Entries entries_;
    float total_;
    float prevTotal_;
    bool done_ = false;
};

// The two ways of following the HINTS topic: a $1000 sweep and a $100 sweep in each round, or
// $1000 sweeps until they change nothing and then $100 sweeps.
enum class HintsOrder { Interleaved, ThousandsFirst };

// The HINTS method with the buttons' own arithmetic: best holds the plan it starts from and
// ends with the plan it reaches.
void RunHints(Runner& runner, Candidate& best, int maxRuns, HintsOrder order);

// What both searches share: nothing to do above 70, the starting plan's run, the result.
template <typename Search> PlanSearch SearchPlan(Plan& plan, Search search) {
    PlanSearch result;
    if (plan.FirstAge > LastAdjustableAge(plan)) {
        return result;
    }
    CheckFirstAge(plan);
    Runner runner(plan);
    Keeper keeper(runner);
    result.AdjustableYears = runner.Years();
    Candidate best;
    if (runner.Run(keeper.Original(), best)) {
        result.StartTotal = best.total;
        search(runner, best, result);
        keeper.Finish(best);
        result.FoundTotal = best.total;
    }
    result.Runs = runner.Runs();
    result.StoppedRuns = runner.StoppedRuns();
    return result;
}

} // namespace plan_search
