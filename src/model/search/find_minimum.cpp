#include "model/search/find_minimum.h"

#include "model/plan.h"
#include "model/projection.h"
#include "model/search/search_core.h"
#include "model/tax_table.h"
#include "model/yearly_tax.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

using namespace plan_search;

// One adjustable year's taxable income as a function of its withdrawal w, the other years as in
// the run the view comes from, by the arithmetic of the yearly tax.
class YearIncome {
public:
    YearIncome(const Plan& plan, const YearView& view)
        : plan_(plan), view_(view), lo_(std::ceil(view.lower)), hi_(std::floor(view.upper)) {}

    // Withdrawals at which the year's own tax bends, numbered 0 to KinkCount - 1: taxable income
    // at 0 or at a bracket top, provisional income at a Social Security limit, the taxable benefit
    // reaching its cap. Kink(k) is the one of number k when the year's range holds it.
    static constexpr int KinkCount = 8;

    std::optional<double> Kink(int k) const {
        if (!(lo_ < hi_)) {
            return std::nullopt;
        }
        const TaxTable& t = plan_.ActiveTable;
        const auto taxable = [this](double w) { return Taxable(w); };
        const auto provisional = [this](double w) { return Provisional(w); };
        if (k == 0) {
            return LastAtOrBelow(taxable, 0.0);
        }
        if (k <= 4) {
            return LastAtOrBelow(taxable, t.BracketTop[static_cast<std::size_t>(k - 1)]);
        }
        if (k == 5) {
            return LastAtOrBelow(provisional, t.SocSecLimit1);
        }
        if (k == 6) {
            return LastAtOrBelow(provisional, t.SocSecLimit2);
        }
        if (view_.socSec <= 0) {
            return std::nullopt;
        }
        // The first withdrawal at which the whole benefit is taxable.
        const auto below =
            LastAtOrBelow([this](double w) { return TaxableBenefit(w); }, view_.socSec - 1);
        return below && *below + 1 <= hi_ ? std::optional<double>(*below + 1) : std::nullopt;
    }

    // The number of the kink within tolerance of withdrawal w, or -1.
    int KinkNear(double w, double tolerance) const {
        for (int k = 0; k < KinkCount; ++k) {
            const auto v = Kink(k);
            if (v && std::abs(*v - w) <= tolerance) {
                return k;
            }
        }
        return -1;
    }

    // The largest withdrawal whose taxable income is at most level (the lowest when none is).
    double AtLevel(double level) const {
        return LastAtOrBelow([this](double w) { return Taxable(w); }, level).value_or(lo_);
    }

    double Taxable(double w) const {
        return TaxableIncome(TaxableBenefit(w) + view_.interest + w + 12.0 * plan_.Pension,
                             view_.deduction, plan_.ExemptionTotal);
    }

private:
    double Provisional(double w) const {
        return static_cast<float>(0.5 * view_.socSec + view_.interest + w);
    }

    double TaxableBenefit(double w) const {
        return TaxableSocialSecurity(Provisional(w), view_.socSec, plan_.ActiveTable.SocSecLimit1,
                                     plan_.ActiveTable.SocSecLimit2);
    }

    // The largest whole w of the year's range with f(w) <= level, f rising with w.
    template <typename F> std::optional<double> LastAtOrBelow(F f, double level) const {
        double lo = lo_;
        double hi = hi_;
        if (!(lo <= hi) || f(lo) > level) {
            return std::nullopt;
        }
        if (f(hi) <= level) {
            return hi;
        }
        while (hi - lo > 1) {
            const double mid = std::floor((lo + hi) / 2);
            (f(mid) <= level ? lo : hi) = mid;
        }
        return lo;
    }

    const Plan& plan_;
    const YearView& view_;
    double lo_;
    double hi_;
};

// The search from the best start. The total is piecewise linear in the withdrawals, bending
// where a year's income crosses a bracket top or a Social Security limit, so besides ladders of
// steps the moves aim at those kinks: one level of taxable income for all years, single years
// put on their kinks, transfers between years that leave the later balances as they were, and
// moves of one year that keep the later years on their kinks. Last, a scan dollar by dollar.
class Descent {
public:
    Descent(Runner& runner, Candidate& best, int maxRuns)
        : runner_(runner), best_(best), maxRuns_(maxRuns) {}

    void Run() {
        const int n = runner_.Years();
        const int polish = n == 1 ? SingleYearPolish : PolishRuns;
        limit_ = maxRuns_ - std::min(polish, (maxRuns_ - runner_.Runs()) / 4);
        Levels();
        for (bool first = true; Budget(); first = false) {
            const float before = best_.total;
            Sweep(first);
            if (!(best_.total < before - RoundGain)) {
                Transfers();
            }
            if (!(best_.total < before - RoundGain)) {
                Tracked();
            }
            if (!(best_.total < before - RoundGain)) {
                break;
            }
        }
        limit_ = std::min(maxRuns_, runner_.Runs() + polish);
        Polish();
    }

private:
    // Runs kept for the final scan: one year alone gets a wide one.
    static constexpr int SingleYearPolish = 3000;
    static constexpr int PolishRuns = 500;
    // A round of moves that gains less than this is not repeated: gains that small come from
    // the rounding, which the final scan takes care of.
    static constexpr float RoundGain = 2;

    bool Budget() const { return runner_.Runs() < limit_; }

    const YearView& View(int i) const { return best_.views[static_cast<std::size_t>(i)]; }

    YearIncome Income(const Views& views, int i) const {
        return YearIncome(runner_.plan(), views[static_cast<std::size_t>(i)]);
    }

    // Runs x; keeps it when its total is lower.
    bool Try(const Entries& x) {
        if (!Budget() || !runner_.Run(x, trial_) || !(trial_.total < best_.total)) {
            return false;
        }
        best_ = trial_;
        return true;
    }

    Entries With(int i, double w) const {
        Entries x = best_.x;
        x[i] = static_cast<float>(std::round(w));
        return x;
    }

    // The largest power of 2 not above width (1 for less).
    static double TopStep(double width) {
        double step = 1;
        while (step * 2 <= width) {
            step *= 2;
        }
        return step;
    }

    // Plans that put every year's taxable income at one level, over a coarse scale of levels
    // and then refined around the best. A level costs two runs: the second plan is made from
    // the views of the first, whose interest already follows the new withdrawals.
    void Levels() {
        const Views base = best_.views;
        double top = 0;
        for (int i = 0; i < runner_.Years(); ++i) {
            top = std::max(top, Income(base, i).Taxable(base[static_cast<std::size_t>(i)].upper));
        }
        double bestLevel = -1;
        float bestTotal = best_.total;
        const auto consider = [&](const Candidate& c, double level) {
            if (c.total < bestTotal) {
                bestTotal = c.total;
                bestLevel = level;
            }
            if (c.total < best_.total) {
                best_ = c;
            }
        };
        const auto tryLevel = [&](double level) {
            Candidate first;
            if (!Budget() || !runner_.Run(LevelPlan(base, level), first)) {
                return;
            }
            consider(first, level);
            Candidate second;
            if (Budget() && runner_.Run(LevelPlan(first.views, level), second)) {
                consider(second, level);
            }
        };
        tryLevel(0);
        for (const float t : runner_.plan().ActiveTable.BracketTop) {
            tryLevel(t);
        }
        for (double level = 2000; level < top; level *= 1.25) {
            tryLevel(std::round(level));
        }
        if (bestLevel < 0) {
            return;
        }
        for (double step = std::max(bestLevel / 8, 1000.0); step >= 50; step /= 2) {
            const double center = bestLevel;
            tryLevel(center + step);
            if (bestLevel == center && center >= step) {
                tryLevel(center - step);
            }
        }
    }

    Entries LevelPlan(const Views& views, double level) const {
        Entries x{};
        for (int i = 0; i < runner_.Years(); ++i) {
            x[i] = static_cast<float>(Income(views, i).AtLevel(level));
        }
        return x;
    }

    // Each year from 70 back: a jump to each of its kinks, then a ladder of steps. The first
    // sweep's ladder spans the year's whole range; later ones start from twice the longest move
    // of the sweep before.
    void Sweep(bool first) {
        double longest = 0;
        for (int i = runner_.Years() - 1; i >= 0 && Budget(); --i) {
            const double start = View(i).shown;
            for (int k = 0; k < YearIncome::KinkCount; ++k) {
                const auto w = Income(best_.views, i).Kink(k);
                if (w && *w != View(i).shown) {
                    Try(With(i, *w));
                }
            }
            const double width = View(i).upper - View(i).lower;
            const double cap = first ? width : std::max(2 * lastLongest_, 64.0);
            Ladder(i, TopStep(std::min(width, cap)), 1, false);
            longest = std::max(longest, std::abs(View(i).shown - start));
        }
        lastLongest_ = longest;
    }

    // Moves year i up or down by step while that gains, halving the step down to minStep.
    void Ladder(int i, double step, double minStep, bool tracked) {
        const double lo = View(i).lower;
        const double hi = View(i).upper;
        const auto move = [&](double w) { return tracked ? TryTracked(i, w) : Try(With(i, w)); };
        for (; step >= minStep && Budget(); step /= 2) {
            for (bool moved = true; moved;) {
                const double y = View(i).shown;
                moved = (y + step <= hi && move(y + step)) || (y - step >= lo && move(y - step));
            }
        }
    }

    // Moves withdrawals between years, each amount grown by the interest between the years so
    // that the balances after them stay as they were: a year put on one of its kinks against one
    // other year or against all others, then ladders of amounts between two years.
    void Transfers() {
        const int n = runner_.Years();
        for (int j = 0; j < n && Budget(); ++j) {
            for (int k = 0; k < YearIncome::KinkCount; ++k) {
                const auto w = Income(best_.views, j).Kink(k);
                if (!w || *w == View(j).shown) {
                    continue;
                }
                const double amount = View(j).shown - *w;
                for (int i = 0; i < n; ++i) {
                    if (i != j) {
                        Transfer(j, amount, [i](int y) { return y == i ? 1.0 : 0.0; });
                    }
                }
                if (n > 2) {
                    Transfer(j, amount, [j, n](int y) { return y == j ? 0.0 : 1.0 / (n - 1); });
                }
            }
        }
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n && Budget(); ++j) {
                const double width =
                    std::max(View(i).upper - View(i).lower, View(j).upper - View(j).lower);
                for (double step = TopStep(width); step >= 16 && Budget(); step /= 4) {
                    if (!Transfer(i, step, [j](int y) { return y == j ? 1.0 : 0.0; })) {
                        Transfer(j, step, [i](int y) { return y == i ? 1.0 : 0.0; });
                    }
                }
            }
        }
    }

    // Withdraws amount less in year `from` and share(y) of it, grown, more in each year y.
    template <typename Share> bool Transfer(int from, double amount, Share share) {
        const double growth = 1.0 + double(runner_.plan().GrowthRate);
        Entries x = best_.x;
        x[from] = static_cast<float>(std::round(View(from).shown - amount));
        if (x[from] < 0) {
            return false;
        }
        for (int y = 0; y < runner_.Years(); ++y) {
            if (const double part = share(y); part > 0) {
                x[y] = static_cast<float>(
                    std::round(View(y).shown + part * amount * std::pow(growth, y - from)));
                if (x[y] < 0) {
                    return false;
                }
            }
        }
        return Try(x);
    }

    void Tracked() {
        for (int i = runner_.Years() - 1; i >= 0 && Budget(); --i) {
            Ladder(i, TopStep(View(i).upper - View(i).lower), TrackedMinStep, true);
        }
    }
    static constexpr double TrackedMinStep = 256;
    static constexpr double KinkTolerance = 64;

    // A move of year i that keeps each later year that sits on (or near) one of its kinks on that
    // kink: their interest follows the move, so they are put back on it from the views of a
    // first run of the move alone.
    bool TryTracked(int i, double w) {
        std::array<int, MaxYears> kink{};
        bool any = false;
        for (int j = i + 1; j < runner_.Years(); ++j) {
            kink[j] = Income(best_.views, j).KinkNear(View(j).shown, KinkTolerance);
            any = any || kink[j] >= 0;
        }
        Entries x = With(i, w);
        if (!any) {
            return Try(x);
        }
        Candidate first;
        if (!Budget() || !runner_.Run(x, first)) {
            return false;
        }
        for (int j = i + 1; j < runner_.Years(); ++j) {
            if (kink[j] >= 0) {
                if (const auto v = Income(first.views, j).Kink(kink[j])) {
                    x[j] = static_cast<float>(*v);
                }
            }
        }
        if (Try(x)) {
            return true;
        }
        if (first.total < best_.total) {
            best_ = first;
            return true;
        }
        return false;
    }

    // The rounding to whole dollars makes the total jitter by a few dollars from one dollar to
    // the next, also where it is flat. Each year is scanned dollar by dollar outwards from its
    // withdrawal until the totals have stayed clearly above the best for a stretch, or its share
    // of the runs is spent.
    void Polish() {
        for (bool gained = true; gained && Budget();) {
            gained = false;
            for (int i = runner_.Years() - 1; i >= 0 && Budget(); --i) {
                gained = Scan(i) || gained;
            }
        }
    }
    static constexpr int ScanStretch = 256;
    static constexpr float ScanMargin = 16;

    bool Scan(int i) {
        const double y = View(i).shown;
        const double lo = View(i).lower;
        const double hi = View(i).upper;
        const double reach = (limit_ - runner_.Runs()) / (2.0 * (runner_.Years() - i));
        const Entries base = best_.x;
        const float baseTotal = best_.total;
        Candidate found = best_;
        for (const double dir : {1.0, -1.0}) {
            int above = 0;
            for (double d = 1; d <= reach && above < ScanStretch && Budget(); ++d) {
                const double w = y + dir * d;
                if (w < lo || w > hi) {
                    break;
                }
                Entries x = base;
                x[i] = static_cast<float>(std::round(w));
                const bool completed = runner_.Run(x, trial_);
                if (completed && trial_.total < found.total) {
                    found = trial_;
                }
                above = !completed || trial_.total > baseTotal + ScanMargin ? above + 1 : 0;
            }
        }
        if (found.total < best_.total) {
            best_ = found;
            return true;
        }
        return false;
    }

    Runner& runner_;
    Candidate& best_;
    Candidate trial_;
    int maxRuns_;
    int limit_ = 0;
    double lastLongest_ = 0;
};

} // namespace

void ClearEarlyWithdrawals(Plan& plan) {
    for (int a = std::max<int>(plan.FirstAge, AgeSchedule<float>::FirstAge);
         a <= LastAdjustableAge(plan); ++a) {
        plan.PlannedIRAWithdraw[a] = 0;
    }
}

PlanSearch FindMinimumPlan(Plan& plan) {
    return SearchPlan(plan, [](Runner& runner, Candidate& best, PlanSearch& result) {
        Candidate hints = best;
        RunHints(runner, hints, HintsMaxRuns);
        if (hints.total < best.total) {
            best = hints;
        }
        Candidate zero;
        if (runner.Run(Entries{}, zero)) {
            result.ZeroTotal = zero.total;
            if (zero.total < best.total) {
                best = zero;
            }
        }
        Descent(runner, best, MaxRuns).Run();
    });
}
