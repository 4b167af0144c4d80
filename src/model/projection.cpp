#include "model/projection.h"

#include "model/ages.h"
#include "model/amounts.h"
#include "model/federal_2026.h"
#include "model/law_yearly_tax.h"
#include "model/plan.h"
#include "model/plan_rules.h"
#include "model/tax_law.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// The joint divisor of the required withdrawal by the spouse's age today, 55 to 74.
constexpr std::array<double, 20> JointDivisor = {
    29.9, 29.1, 28.4, 27.6, 26.9, 26.2, 25.6, 24.9, 24.3, 23.7,
    23.1, 22.5, 22.0, 21.5, 21.1, 20.6, 20.2, 19.8, 19.2, 19.1,
};

// The divisor starts as the 6-byte real of its table value; from the nearest double of the
// decimal some required withdrawals would round the other way.
double StartingDivisor(const Plan& plan) {
    if (plan.FilingStatus != "MFJ") {
        return double(Real48(16.0));
    }
    const int index = std::clamp(plan.AgeSp - 55, 0, static_cast<int>(JointDivisor.size()) - 1);
    return double(Real48(JointDivisor[static_cast<std::size_t>(index)]));
}

std::int16_t ClampStartAge(std::int16_t age) {
    return std::clamp<std::int16_t>(age, 62, 70);
}

void Prepare(Plan& plan) {
    plan.StartSocSec = ClampStartAge(plan.StartSocSec);
    plan.StartSocSecSp = ClampStartAge(plan.StartSocSecSp);
    if (plan.FilingStatus == "Single") {
        plan.SocSecSp = 0;
    }
    const int start = plan.StartSocSec;
    const int startSp = plan.StartSocSecSp;
    const float socSec = plan.SocSec;
    const float socSecSp = plan.SocSecSp;
    for (int a = plan.FirstAge; a <= LastAge; ++a) {
        const float own = a >= start ? socSec : 0.0f;
        const float spouse = a >= startSp ? socSecSp : 0.0f;
        plan.SocSecByAge[a] = own;
        plan.SocSecSpByAge[a] = spouse;
        plan.AnnualSocSec[a] = 12.0 * (double(own) + spouse);
    }
    plan.MinDivisor = StartingDivisor(plan);
    plan.NonIRABalance = plan.NonIRA;
    plan.IRABalance = plan.IRA;
    plan.PrevTotalFedTax = plan.TotalFedTax;
    plan.TotalFedTax = 0;
    for (int a = plan.FirstAge; a <= LastAge; ++a) {
        plan.NonIRAWithdraw[a] = 0;
        plan.IRAWithdraw[a] = 0;
    }
}

float ToFloat(double value) {
    return static_cast<float>(value);
}

// The inputs every savings step reads, taken once per run.
struct SavingsSetup {
    TaxLaw law;
    int lastEarlyAge; // the last year before required withdrawals
    double growth;
    double pension12;    // 12 × Pension
    double nonTaxable12; // 12 × NonTaxable
    double budget12;     // 12 × MonthlyBudget
};

// The year's two withdrawals, worked out in locals and stored by the caller.
struct Withdrawal {
    float nonIRA = 0;
    float ira = 0;
};

// Up to the last early year: other income first, then the Non-IRA savings, then the IRA; a planned
// withdrawal makes the IRA give first and the Non-IRA savings give the rest or take the surplus.
Withdrawal EarlyWithdrawals(float planned, double na, double ia, double need) {
    Withdrawal w;
    w.ira = planned > 0 ? planned : 0.0f;
    w.nonIRA = ToFloat(need - w.ira);
    if (w.nonIRA > na) {
        w.nonIRA = ToFloat(na);
        w.ira = ToFloat(need - na);
    }
    if (w.ira > ia) {
        w.ira = ToFloat(ia);
        w.nonIRA = ToFloat(std::min(need - ia, na));
    }
    return w;
}

// The year's required amount. The 1998 tables divide the balance after this year's interest by a
// divisor one lower each year; 2026 law divides the balance at the start of the year by the
// divisor of the taxpayer's age.
double RequiredAmount(Plan& plan, TaxLaw law, int a, double startBalance, double ia) {
    if (law == TaxLaw::Federal2026) {
        plan.MinDivisor = federal2026::UniformLifetimeDivisor(a);
        return federal2026::RequiredWithdrawal(startBalance, a);
    }
    const double required = RoundNearest(ia / plan.MinDivisor);
    plan.MinDivisor -= 1.0;
    if (plan.MinDivisor == 0) {
        plan.MinDivisor = 1.0;
    }
    return required;
}

// From the first required year: the required withdrawal, more from the IRA when the Non-IRA
// savings are empty, and the required amount beyond the need deposited into the Non-IRA savings.
Withdrawal RequiredWithdrawals(Plan& plan, double required, double na, double ia, double need) {
    plan.RequiredWithdrawal = required;
    Withdrawal w; // the Non-IRA withdrawal stays at the 0 of the preparation unless set below
    w.ira = ToFloat(std::min(required, ia));
    if (w.ira < need) {
        if (na > 0) {
            w.nonIRA = ToFloat(need - w.ira);
            if (w.nonIRA > na) {
                w.nonIRA = ToFloat(na);
                w.ira = ToFloat(need - na);
            }
        } else {
            w.ira = ToFloat(need);
        }
        if (w.ira > ia) {
            w.ira = ToFloat(ia);
        }
    } else {
        w.nonIRA = ToFloat(need - w.ira);
    }
    return w;
}

// The savings step of one year; false when the Non-IRA balance passes the limit. Each working
// value is stored as soon as it is known (a stop leaves them so); later steps read the locals.
bool SavingsStep(Plan& plan, int a, const SavingsSetup& setup) {
    const float nonIRAInterest = ToFloat(RoundNearest(setup.growth * plan.NonIRABalance));
    const float na = ToFloat(double(plan.NonIRABalance) + nonIRAInterest);
    plan.NonIRAInterest = nonIRAInterest;
    plan.NonIRABalance = na;
    if (na > BalanceLimit) {
        return false;
    }
    const float startBalance = plan.IRABalance;
    const float iraInterest = ToFloat(RoundNearest(setup.growth * startBalance));
    const float ia = ToFloat(double(startBalance) + iraInterest);
    plan.IRAInterest = iraInterest;
    plan.IRABalance = ia;

    const float otherIncome = ToFloat(plan.AnnualSocSec[a] + setup.pension12 + setup.nonTaxable12);
    const float need = ToFloat(setup.budget12 - otherIncome);
    plan.OtherIncome = otherIncome;
    plan.BudgetNeed = need;

    const Withdrawal w =
        a <= setup.lastEarlyAge
            ? EarlyWithdrawals(plan.PlannedIRAWithdraw[a], na, ia, need)
            : RequiredWithdrawals(plan, RequiredAmount(plan, setup.law, a, startBalance, ia), na,
                                  ia, need);
    plan.NonIRAWithdraw[a] = w.nonIRA;
    plan.IRAWithdraw[a] = w.ira;
    plan.NonIRABalance = ToFloat(std::max(double(na) - w.nonIRA, 0.0));
    plan.IRABalance = ToFloat(std::max(double(ia) - w.ira, 0.0));
    return true;
}

template <typename YearDone> RunEnd Run(Plan& plan, YearDone&& yearDone) {
    if (plan.FirstAge < AgeSchedule<float>::FirstAge) {
        throw std::invalid_argument("a projection starts at age 60 or later");
    }
    Prepare(plan);
    const SavingsSetup savings{plan.Law,
                               LastAdjustableAge(plan),
                               double(plan.GrowthRate),
                               12.0 * plan.Pension,
                               12.0 * plan.NonTaxable,
                               12.0 * plan.MonthlyBudget};
    const LawYearlyTaxSetup tax = PrepareLawYearlyTax(plan);
    for (int a = plan.FirstAge; a <= LastAge; ++a) {
        try {
            if (!SavingsStep(plan, a, savings)) {
                return RunEnd::StoppedAtLimit;
            }
            ComputeLawYearlyTax(plan, a, tax);
        } catch (const AmountOutOfRange&) {
            // An amount beyond the 32-bit range stops the run exactly as the balance limit does:
            // the stopping year keeps the withdrawals of the preparation, even when the year's
            // tax fails after the savings step has written them.
            plan.NonIRAWithdraw[a] = 0;
            plan.IRAWithdraw[a] = 0;
            return RunEnd::StoppedAtLimit;
        }
        yearDone(a);
    }
    return RunEnd::Completed;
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

int ProjectedYears(const Plan& plan) {
    return plan.FirstAge > LastAge ? 0 : LastAge + 1 - plan.FirstAge;
}
