#include "model/projection.h"

#include "model/amounts.h"
#include "model/plan.h"
#include "model/yearly_tax.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr int LastAge = 110;
constexpr int LastAdjustableAge = 70;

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
    for (int a = plan.FirstAge; a <= LastAge; ++a) {
        plan.SocSecByAge[a] = a >= plan.StartSocSec ? plan.SocSec : 0;
        plan.SocSecSpByAge[a] = a >= plan.StartSocSecSp ? plan.SocSecSp : 0;
        plan.AnnualSocSec[a] = 12.0 * (double(plan.SocSecByAge[a]) + plan.SocSecSpByAge[a]);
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

// Up to 70: other income first, then the Non-IRA savings, then the IRA; a planned withdrawal
// makes the IRA give first and the Non-IRA savings give the rest or take the surplus.
void EarlyWithdrawals(Plan& plan, int a, double na, double ia, double need) {
    float& nonIRA = plan.NonIRAWithdraw[a];
    float& ira = plan.IRAWithdraw[a];
    ira = plan.PlannedIRAWithdraw[a] > 0 ? plan.PlannedIRAWithdraw[a] : 0.0f;
    nonIRA = ToFloat(need - ira);
    if (nonIRA > na) {
        nonIRA = ToFloat(na);
        ira = ToFloat(need - na);
    }
    if (ira > ia) {
        ira = ToFloat(ia);
        nonIRA = ToFloat(std::min(need - ia, na));
    }
}

// From 71: the required withdrawal, more from the IRA when the Non-IRA savings are empty, and the
// required amount beyond the need deposited into the Non-IRA savings.
void RequiredWithdrawals(Plan& plan, int a, double na, double ia, double need) {
    float& nonIRA = plan.NonIRAWithdraw[a];
    float& ira = plan.IRAWithdraw[a];
    plan.RequiredWithdrawal = RoundNearest(ia / plan.MinDivisor);
    plan.MinDivisor -= 1.0;
    if (plan.MinDivisor == 0) {
        plan.MinDivisor = 1.0;
    }
    ira = ToFloat(std::min(plan.RequiredWithdrawal, ia));
    if (ira < need) {
        if (na > 0) {
            nonIRA = ToFloat(need - ira);
            if (nonIRA > na) {
                nonIRA = ToFloat(na);
                ira = ToFloat(need - na);
            }
        } else {
            ira = ToFloat(need);
        }
        if (ira > ia) {
            ira = ToFloat(ia);
        }
    } else {
        nonIRA = ToFloat(need - ira);
    }
}

// The savings step of one year; false when the Non-IRA balance passes the limit.
bool SavingsStep(Plan& plan, int a) {
    const double growth = plan.GrowthRate;
    plan.NonIRAInterest = ToFloat(RoundNearest(growth * plan.NonIRABalance));
    plan.NonIRABalance = ToFloat(double(plan.NonIRABalance) + plan.NonIRAInterest);
    if (plan.NonIRABalance > BalanceLimit) {
        return false;
    }
    plan.IRAInterest = ToFloat(RoundNearest(growth * plan.IRABalance));
    plan.IRABalance = ToFloat(double(plan.IRABalance) + plan.IRAInterest);

    plan.OtherIncome = ToFloat(plan.AnnualSocSec[a] + 12.0 * plan.Pension + 12.0 * plan.NonTaxable);
    plan.BudgetNeed = ToFloat(12.0 * plan.MonthlyBudget - plan.OtherIncome);

    const double na = plan.NonIRABalance;
    const double ia = plan.IRABalance;
    if (a <= LastAdjustableAge) {
        EarlyWithdrawals(plan, a, na, ia, plan.BudgetNeed);
    } else {
        RequiredWithdrawals(plan, a, na, ia, plan.BudgetNeed);
    }
    plan.NonIRABalance = ToFloat(std::max(na - plan.NonIRAWithdraw[a], 0.0));
    plan.IRABalance = ToFloat(std::max(ia - plan.IRAWithdraw[a], 0.0));
    return true;
}

template <typename YearDone> RunEnd Run(Plan& plan, YearDone&& yearDone) {
    if (plan.FirstAge < AgeSchedule<float>::FirstAge) {
        throw std::invalid_argument("a projection starts at age 60 or later");
    }
    Prepare(plan);
    const double growthLog = GrowthLog(plan);
    try {
        for (int a = plan.FirstAge; a <= LastAge; ++a) {
            if (!SavingsStep(plan, a)) {
                return RunEnd::StoppedAtLimit;
            }
            ComputeYearlyTax(plan, a, growthLog);
            yearDone(a);
        }
    } catch (const AmountOutOfRange&) {
        // An amount beyond the 32-bit range stops the run exactly as the balance limit does.
        return RunEnd::StoppedAtLimit;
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
