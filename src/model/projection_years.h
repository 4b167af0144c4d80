#pragma once

// The year loop of a projection run, shared by every law: the savings step of each year, then the
// law's yearly tax. Each law's files instantiate RunUnder with their rules, so each law's run is
// a loop of its own and the 1998 tables' years test nothing of another law. Used only by the
// laws' files.
//
// A law's rules are a class with
//   Setup                                       what every year of a run shares
//   static Setup Prepare(Plan&)                 made once per run, after the common preparation
//   static double Required(Plan&, const Setup&, int age, float ia, float start)
//                                               the year's required withdrawal, from the balance
//                                               after interest (ia) or before it (start)
//   static double Budget(const Plan&, const Setup&, const SavingsSetup&, int age)
//                                               the year's budget; throws for an amount of the
//                                               year (benefits or budget) that has no result
//   static void Tax(Plan&, int age, const Setup&)
//                                               the year's tax, added to TotalFedTax
// and, for a law whose run keeps a Roth IRA (see KeepsRoth), static constexpr bool KeepsRoth.

#include "model/amounts.h"
#include "model/inflation.h"
#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/projection.h"
#include "model/roth.h"

#include <algorithm>
#include <functional>

namespace projection_detail {

// The preparation every law's run shares: the start ages of the benefits, each age's benefits and
// the withdrawals of 0 the years start from, the opening balances and the totals.
void PrepareRun(Plan& plan);

inline float ToFloat(double value) {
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

// A year's withdrawals where the run keeps a Roth IRA: the year's conversion leaves the IRA first,
// and ira is what the need then takes from the IRA that is left.
struct RothWithdrawal : Withdrawal {
    float conversion = 0;
};

// Whether a law's run keeps a Roth balance: its rules say so with KeepsRoth. Those of a run
// without one test nothing of the Roth.
template <typename Rules> inline constexpr bool KeepsRoth = requires {
    requires Rules::KeepsRoth;
};

// Up to the last year before required withdrawals: other income first, then the Non-IRA savings,
// then the IRA; a planned withdrawal makes the IRA give first and the Non-IRA savings give the rest
// or take the surplus.
inline Withdrawal EarlyWithdrawals(float planned, float na, float ia, float need) {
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

// From the first required year: the required withdrawal, more from the IRA when the Non-IRA
// savings are empty, and the required amount beyond the need deposited into the Non-IRA savings.
inline Withdrawal RequiredWithdrawals(Plan& plan, double required, float na, float ia, float need) {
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

// The savings step of one year, with the year's budget from budget(a) (which throws for an
// amount that cannot be formed) and its withdrawals worked out by
// withdrawals(a, na, ia, need, start), start the IRA balance before the year's interest; false when
// the Non-IRA balance passes the limit. Each working value is stored as soon as it is known (a stop
// leaves them so); later steps read the locals.
template <bool WithRoth, typename Budget, typename Withdrawals>
inline bool SavingsStep(Plan& plan, int a, const SavingsSetup& setup, Budget budget,
                        Withdrawals withdrawals) {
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
    if constexpr (WithRoth) {
        // Credited after the IRA's interest, untaxed, and held to the savings' limit.
        const float rothInterest = YearInterest(setup.growth, plan.RothBalance);
        const float ra = ToFloat(double(plan.RothBalance) + rothInterest);
        plan.RothInterest = rothInterest;
        plan.RothBalance = ra;
        if (ra > BalanceLimit) {
            return false;
        }
    }

    const double yearBudget = budget(a);
    const float otherIncome = ToFloat(plan.AnnualSocSec[a] + setup.pension12 + setup.nonTaxable12);
    const float need = ToFloat(yearBudget - otherIncome);
    plan.OtherIncome = otherIncome;
    plan.BudgetNeed = need;

    const auto w = withdrawals(a, na, ia, need, start);
    plan.NonIRAWithdraw[a] = w.nonIRA;
    if constexpr (WithRoth) {
        // The conversion moves from the IRA to the Roth; the Roth then gives what the need left
        // unmet. The IRA's whole outflow is the year's IRA withdrawal.
        const float iaLeft = ToFloat(double(ia) - w.conversion);
        const float roth = ToFloat(double(plan.RothBalance) + w.conversion);
        const float fromRoth = RothShare(need, w.nonIRA, w.ira, roth);
        plan.IRAWithdraw[a] = ToFloat(double(w.conversion) + w.ira);
        plan.RothConversion[a] = w.conversion;
        plan.RothWithdraw[a] = fromRoth;
        plan.NonIRABalance = std::max(na - w.nonIRA, 0.0f);
        plan.IRABalance = std::max(iaLeft - w.ira, 0.0f);
        plan.RothBalance = std::max(roth - fromRoth, 0.0f);
    } else {
        plan.IRAWithdraw[a] = w.ira;
        // In single precision (see Withdrawal); a difference below 0 stays below 0 in single.
        plan.NonIRABalance = std::max(na - w.nonIRA, 0.0f);
        plan.IRABalance = std::max(ia - w.ira, 0.0f);
    }
    return true;
}

// Clears the withdrawals of a year the run stopped in.
template <bool WithRoth> inline void ClearStoppedYear(Plan& plan, int a) {
    plan.NonIRAWithdraw[a] = 0;
    plan.IRAWithdraw[a] = 0;
    if constexpr (WithRoth) {
        plan.RothConversion[a] = 0;
        plan.RothWithdraw[a] = 0;
    }
}

// The years of the ages from `from` to `to`: the savings step with the given budget and
// withdrawals, the yearly tax of the law (tax(a)), then yearDone. Completed unless the run stops
// in one of them.
template <bool WithRoth, typename Budget, typename Withdrawals, typename Tax, typename YearDone>
RunEnd ProjectYears(Plan& plan, int from, int to, const SavingsSetup& savings, Budget budget,
                    Withdrawals withdrawals, Tax tax, YearDone& yearDone) {
    for (int a = from; a <= to; ++a) {
        try {
            if (!SavingsStep<WithRoth>(plan, a, savings, budget, withdrawals)) {
                return RunEnd::StoppedAtLimit;
            }
            tax(a);
        } catch (const IndexedAmountOutOfRange&) {
            // Inflation carried an amount past the range: a stop of its own, with its own message.
            ClearStoppedYear<WithRoth>(plan, a);
            return RunEnd::StoppedByInflation;
        } catch (const AmountOutOfRange&) {
            // An amount beyond the 32-bit range stops the run exactly as the balance limit does:
            // the stopping year keeps the withdrawals of the preparation, even when the year's
            // tax fails after the savings step has written them.
            ClearStoppedYear<WithRoth>(plan, a);
            return RunEnd::StoppedAtLimit;
        }
        yearDone(a);
    }
    return RunEnd::Completed;
}

// The years that take the planned withdrawals, up to the law's last year before required
// withdrawals, then those of the required ones. Each law's run is a loop of its own: the 1998
// tables' years test nothing of the other law.
template <typename Budget, typename Required, typename Tax, typename YearDone>
RunEnd ProjectAllYears(Plan& plan, const SavingsSetup& savings, Budget budget, Required required,
                       Tax tax, YearDone& yearDone) {
    const auto early = [&plan](int a, float na, float ia, float need, float) {
        return EarlyWithdrawals(plan.PlannedIRAWithdraw[a], na, ia, need);
    };
    const int first = plan.FirstAge;
    const int lastEarly = LastAdjustableAge(plan);
    const RunEnd end = ProjectYears<false>(plan, first, std::min(lastEarly, LastAge), savings,
                                           budget, early, tax, yearDone);
    if (end != RunEnd::Completed) {
        return end;
    }
    return ProjectYears<false>(plan, std::max(first, lastEarly + 1), LastAge, savings, budget,
                               required, tax, yearDone);
}

// The same with a Roth IRA: the planned amounts are conversions when they go to the Roth, and in
// every year the Roth gives what the Non-IRA savings and the IRA cannot.
template <typename Budget, typename Required, typename Tax, typename YearDone>
RunEnd ProjectAllYearsWithRoth(Plan& plan, const SavingsSetup& savings, Budget budget,
                               Required required, Tax tax, YearDone& yearDone) {
    const bool converts = ConvertsToRoth(plan);
    const auto early = [&plan, converts](int a, float na, float ia, float need, float) {
        RothWithdrawal w;
        const float planned = plan.PlannedIRAWithdraw[a];
        if (converts) {
            // The need is then met as in a year with nothing planned, from what the IRA has left.
            w.conversion = YearConversion(planned, ia);
            static_cast<Withdrawal&>(w) =
                EarlyWithdrawals(0, na, ToFloat(double(ia) - w.conversion), need);
        } else {
            static_cast<Withdrawal&>(w) = EarlyWithdrawals(planned, na, ia, need);
        }
        return w;
    };
    const auto requiredYear = [&required](int a, float na, float ia, float need, float start) {
        RothWithdrawal w;
        static_cast<Withdrawal&>(w) = required(a, na, ia, need, start);
        return w;
    };
    const int first = plan.FirstAge;
    const int lastEarly = LastAdjustableAge(plan);
    const RunEnd end = ProjectYears<true>(plan, first, std::min(lastEarly, LastAge), savings,
                                          budget, early, tax, yearDone);
    if (end != RunEnd::Completed) {
        return end;
    }
    return ProjectYears<true>(plan, std::max(first, lastEarly + 1), LastAge, savings, budget,
                              requiredYear, tax, yearDone);
}

template <typename Rules, typename YearDone> RunEnd RunUnder(Plan& plan, YearDone&& yearDone) {
    CheckFirstAge(plan);
    PrepareRun(plan);
    const SavingsSetup savings{double(plan.GrowthRate), 12.0 * plan.Pension, 12.0 * plan.NonTaxable,
                               12.0 * plan.MonthlyBudget};
    const typename Rules::Setup setup = Rules::Prepare(plan);
    const auto required = [&plan, &setup](int a, float na, float ia, float need, float start) {
        return RequiredWithdrawals(plan, Rules::Required(plan, setup, a, ia, start), na, ia, need);
    };
    const auto tax = [&plan, &setup](int a) { Rules::Tax(plan, a, setup); };
    const auto budget = [&plan, &setup, &savings](int a) {
        return Rules::Budget(plan, setup, savings, a);
    };
    if constexpr (KeepsRoth<Rules>) {
        return ProjectAllYearsWithRoth(plan, savings, budget, required, tax, yearDone);
    } else {
        return ProjectAllYears(plan, savings, budget, required, tax, yearDone);
    }
}

// The two forms a law's description holds.
template <typename Rules>
RunEnd RunWithCallback(Plan& plan, const std::function<void(int age)>& yearDone) {
    return RunUnder<Rules>(plan, [&](int age) {
        if (yearDone) {
            yearDone(age);
        }
    });
}

template <typename Rules> RunEnd RunWithoutCallback(Plan& plan) {
    return RunUnder<Rules>(plan, [](int) {});
}

} // namespace projection_detail
