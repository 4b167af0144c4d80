#include "model/projection.h"

#include "model/ages.h"
#include "model/amounts.h"
#include "model/federal_2026.h"
#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/tax_law.h"
#include "model/yearly_tax.h"
#include "model/yearly_tax_2026.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace {

// The joint divisor of the required withdrawal by the spouse's age today, 55 to 74.
constexpr std::array<double, 20> JointDivisor = {
    29.9, 29.1, 28.4, 27.6, 26.9, 26.2, 25.6, 24.9, 24.3, 23.7,
    23.1, 22.5, 22.0, 21.5, 21.1, 20.6, 20.2, 19.8, 19.2, 19.1,
};

// The divisor starts as the 6-byte real of its table value; from the nearest double of the
// decimal some required withdrawals would round the other way.
double StartingDivisor(const Plan& plan) {
    // The stored values of the table, converted once.
    static const std::array<double, JointDivisor.size()> stored = [] {
        std::array<double, JointDivisor.size()> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = double(Real48(JointDivisor[i]));
        }
        return values;
    }();
    static const double single = double(Real48(16.0));
    // Compared as a view: the sizes first, then the letters without a call.
    if (std::string_view(plan.FilingStatus) != "MFJ") {
        return single;
    }
    const int index = std::clamp(plan.AgeSp - 55, 0, static_cast<int>(JointDivisor.size()) - 1);
    return stored[static_cast<std::size_t>(index)];
}

std::int16_t ClampStartAge(std::int16_t age) {
    return std::clamp<std::int16_t>(age, 62, 70);
}

void Prepare(Plan& plan) {
    plan.StartSocSec = ClampStartAge(plan.StartSocSec);
    plan.StartSocSecSp = ClampStartAge(plan.StartSocSecSp);
    if (std::string_view(plan.FilingStatus) == "Single") {
        plan.SocSecSp = 0;
    }
    const int start = plan.StartSocSec;
    const int startSp = plan.StartSocSecSp;
    const float socSec = plan.SocSec;
    const float socSecSp = plan.SocSecSp;
    // Each age's benefits, and the withdrawals of 0 the years start from. The benefits change only
    // where one of them starts, so the ages go in runs of equal values, one loop each.
    const auto writeAges = [&](int from, int to) {
        const float own = from >= start ? socSec : 0.0f;
        const float spouse = from >= startSp ? socSecSp : 0.0f;
        const double annual = 12.0 * (double(own) + spouse);
        if (from > to) {
            return;
        }
        // Five separate members of the plan: the compiler sees they cannot overlap and writes them
        // four at a time.
        float* ownAt = &plan.SocSecByAge[from];
        float* spouseAt = &plan.SocSecSpByAge[from];
        double* annualAt = &plan.AnnualSocSec[from];
        float* nonIRAAt = &plan.NonIRAWithdraw[from];
        float* iraAt = &plan.IRAWithdraw[from];
        for (int i = 0; i <= to - from; ++i) {
            ownAt[i] = own;
            spouseAt[i] = spouse;
            annualAt[i] = annual;
            nonIRAAt[i] = 0;
            iraAt[i] = 0;
        }
    };
    int from = plan.FirstAge;
    for (const int change : {std::min(start, startSp), std::max(start, startSp)}) {
        writeAges(from, std::min(change - 1, LastAge));
        from = std::max(from, change);
    }
    writeAges(from, LastAge);

    plan.MinDivisor = StartingDivisor(plan);
    plan.NonIRABalance = plan.NonIRA;
    plan.IRABalance = plan.IRA;
    plan.PrevTotalFedTax = plan.TotalFedTax;
    plan.TotalFedTax = 0;
}

float ToFloat(double value) {
    return static_cast<float>(value);
}

// The inputs every savings step reads, taken once per run.
struct SavingsSetup {
    double growth;
    double pension12;    // 12 × Pension
    double nonTaxable12; // 12 × NonTaxable
    double budget12;     // 12 × MonthlyBudget
};

// The year's two withdrawals, worked out in locals and stored by the caller. All in single
// precision: the sums and differences of two singles, worked in double and stored into single,
// are the single sums and differences (a double's 53 bits are more than twice single's 24), and
// comparing and taking the smaller of singles is exact in either.
struct Withdrawal {
    float nonIRA = 0;
    float ira = 0;
};

// Up to the last year before required withdrawals: other income first, then the Non-IRA savings,
// then the IRA; a planned withdrawal makes the IRA give first and the Non-IRA savings give the rest
// or take the surplus.
Withdrawal EarlyWithdrawals(float planned, float na, float ia, float need) {
    Withdrawal w;
    w.ira = planned > 0 ? planned : 0.0f;
    w.nonIRA = need - w.ira;
    if (w.nonIRA > na) {
        w.nonIRA = na;
        w.ira = need - na;
    }
    if (w.ira > ia) {
        w.ira = ia;
        w.nonIRA = std::min(need - ia, na);
    }
    return w;
}

// The 1998 tables' required amount: the balance after this year's interest divided by a divisor
// one lower each year.
double RequiredAmount1998(Plan& plan, float ia) {
    const double required = RoundNearest(ia / plan.MinDivisor);
    plan.MinDivisor -= 1.0;
    if (plan.MinDivisor == 0) {
        plan.MinDivisor = 1.0;
    }
    return required;
}

// 2026 law's: the balance at the start of the year, before its interest, divided by the
// Uniform Lifetime Table's divisor of the taxpayer's age (kept in MinDivisor for the year).
double RequiredAmount2026(Plan& plan, int a, float startBalance) {
    plan.MinDivisor = federal2026::UniformLifetimeDivisor(a);
    return federal2026::RequiredWithdrawal(startBalance, a);
}

// From the first required year: the required withdrawal, more from the IRA when the Non-IRA
// savings are empty, and the required amount beyond the need deposited into the Non-IRA savings.
Withdrawal RequiredWithdrawals(Plan& plan, double required, float na, float ia, float need) {
    plan.RequiredWithdrawal = required;
    Withdrawal w; // the Non-IRA withdrawal stays at the 0 of the preparation unless set below
    w.ira = ToFloat(std::min(required, double(ia)));
    if (w.ira < need) {
        if (na > 0) {
            w.nonIRA = need - w.ira;
            if (w.nonIRA > na) {
                w.nonIRA = na;
                w.ira = need - na;
            }
        } else {
            w.ira = need;
        }
        if (w.ira > ia) {
            w.ira = ia;
        }
    } else {
        w.nonIRA = need - w.ira;
    }
    return w;
}

// The savings step of one year, with the year's withdrawals worked out by
// withdrawals(a, na, ia, need, start), start the IRA balance before the year's interest; false when
// the Non-IRA balance passes the limit. Each working value is stored as soon as it is known (a stop
// leaves them so); later steps read the locals.
template <typename Withdrawals>
inline bool SavingsStep(Plan& plan, int a, const SavingsSetup& setup, Withdrawals withdrawals) {
    const float nonIRAInterest = YearInterest(setup.growth, plan.NonIRABalance);
    const float na = ToFloat(double(plan.NonIRABalance) + nonIRAInterest);
    plan.NonIRAInterest = nonIRAInterest;
    plan.NonIRABalance = na;
    if (na > BalanceLimit) {
        return false;
    }
    const float start = plan.IRABalance;
    const float iraInterest = YearInterest(setup.growth, start);
    const float ia = ToFloat(double(start) + iraInterest);
    plan.IRAInterest = iraInterest;
    plan.IRABalance = ia;

    const float otherIncome = ToFloat(plan.AnnualSocSec[a] + setup.pension12 + setup.nonTaxable12);
    const float need = ToFloat(setup.budget12 - otherIncome);
    plan.OtherIncome = otherIncome;
    plan.BudgetNeed = need;

    const Withdrawal w = withdrawals(a, na, ia, need, start);
    plan.NonIRAWithdraw[a] = w.nonIRA;
    plan.IRAWithdraw[a] = w.ira;
    // In single precision (see Withdrawal); a difference below 0 stays below 0 in single.
    plan.NonIRABalance = std::max(na - w.nonIRA, 0.0f);
    plan.IRABalance = std::max(ia - w.ira, 0.0f);
    return true;
}

// The years of the ages from `from` to `to`: the savings step with the given withdrawals, the
// yearly tax of the law (tax(a)), then yearDone. False when the run stops in one of them.
template <typename Withdrawals, typename Tax, typename YearDone>
bool ProjectYears(Plan& plan, int from, int to, const SavingsSetup& savings,
                  Withdrawals withdrawals, Tax tax, YearDone& yearDone) {
    for (int a = from; a <= to; ++a) {
        try {
            if (!SavingsStep(plan, a, savings, withdrawals)) {
                return false;
            }
            tax(a);
        } catch (const AmountOutOfRange&) {
            // An amount beyond the 32-bit range stops the run exactly as the balance limit does:
            // the stopping year keeps the withdrawals of the preparation, even when the year's
            // tax fails after the savings step has written them.
            plan.NonIRAWithdraw[a] = 0;
            plan.IRAWithdraw[a] = 0;
            return false;
        }
        yearDone(a);
    }
    return true;
}

// The years that take the planned withdrawals, up to the law's last year before required
// withdrawals, then those of the required ones. Each law's run is a loop of its own: the 1998
// tables' years test nothing of the other law.
template <typename Required, typename Tax, typename YearDone>
bool ProjectAllYears(Plan& plan, const SavingsSetup& savings, Required required, Tax tax,
                     YearDone& yearDone) {
    const auto early = [&plan](int a, float na, float ia, float need, float) {
        return EarlyWithdrawals(plan.PlannedIRAWithdraw[a], na, ia, need);
    };
    const int first = plan.FirstAge;
    const int lastEarly = LastAdjustableAge(plan);
    return ProjectYears(plan, first, std::min(lastEarly, LastAge), savings, early, tax, yearDone) &&
           ProjectYears(plan, std::max(first, lastEarly + 1), LastAge, savings, required, tax,
                        yearDone);
}

template <typename YearDone> RunEnd Run(Plan& plan, YearDone&& yearDone) {
    CheckFirstAge(plan);
    Prepare(plan);
    const SavingsSetup savings{double(plan.GrowthRate), 12.0 * plan.Pension, 12.0 * plan.NonTaxable,
                               12.0 * plan.MonthlyBudget};
    bool completed = false;
    if (plan.Law == TaxLaw::Federal2026) {
        const YearlyTax2026Setup setup = PrepareYearlyTax2026(plan);
        const auto required = [&plan](int a, float na, float ia, float need, float start) {
            return RequiredWithdrawals(plan, RequiredAmount2026(plan, a, start), na, ia, need);
        };
        const auto tax = [&plan, &setup](int a) { ComputeYearlyTax2026(plan, a, setup); };
        completed = ProjectAllYears(plan, savings, required, tax, yearDone);
    } else {
        const YearlyTaxSetup setup = PrepareYearlyTax(plan);
        const auto required = [&plan](int, float na, float ia, float need, float) {
            return RequiredWithdrawals(plan, RequiredAmount1998(plan, ia), na, ia, need);
        };
        const auto tax = [&plan, &setup](int a) { ComputeYearlyTax(plan, a, setup); };
        completed = ProjectAllYears(plan, savings, required, tax, yearDone);
    }
    return completed ? RunEnd::Completed : RunEnd::StoppedAtLimit;
}

} // namespace

RunEnd RunProjection(Plan& plan, const std::function<void(int age)>& yearDone) {
    return Run(plan, [&](int age) {
        if (yearDone) {
            yearDone(age);
        }
    });
}

RunEnd RunProjection(Plan& plan) {
    return Run(plan, [](int) {});
}

void CheckFirstAge(const Plan& plan) {
    if (plan.FirstAge < YoungestFirstAge) {
        throw std::invalid_argument("a projection starts at age 60 or later");
    }
}

int ProjectedYears(const Plan& plan) {
    return plan.FirstAge > LastAge ? 0 : LastAge + 1 - plan.FirstAge;
}
