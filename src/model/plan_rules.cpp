#include "model/plan_rules.h"

#include "model/ages.h"
#include "model/plan.h"
#include "model/roth.h"
#include "model/tax_law.h"

#include <algorithm>
#include <cstdint>

void ActivateResults(Plan& plan) {
    if (plan.BirthYr < EarliestTableBirthYr) {
        plan.BirthYr = EarliestTableBirthYr;
    }
    if (plan.BirthYrSp < EarliestTableBirthYrSp) {
        plan.BirthYrSp = EarliestTableBirthYrSp;
    }
    DeriveAges(plan);
    if (plan.RetAge < plan.Age) {
        plan.RetAge = plan.Age;
    }
    SetFirstAge(plan);
}

void SetFirstAge(Plan& plan) {
    plan.FirstAge = std::max<std::int16_t>({plan.RetAge, YoungestFirstAge, plan.Age});
}

int FirstRequiredWithdrawalAge(const Plan& plan) {
    return RequiredWithdrawalStartAge(plan.Law, plan.BirthYr);
}

int LastAdjustableAge(const Plan& plan) {
    return FirstRequiredWithdrawalAge(plan) - 1;
}

bool HasAdjustableYear(const Plan& plan) {
    return plan.FirstAge <= LastAdjustableAge(plan);
}

bool IsAdjustableAge(const Plan& plan, int age) {
    return age >= plan.FirstAge && age <= LastAdjustableAge(plan);
}

float RaisedPlan(float planned, float shown, float step) {
    const float start = shown > 0 ? shown : planned;
    return static_cast<float>(double(start) + step);
}

float LoweredPlan(float planned, float step) {
    const float lowered = static_cast<float>(double(planned) - step);
    return lowered < 0 ? 0.0f : lowered;
}

float ShownForUp(const Plan& plan, int age) {
    return ConvertsToRoth(plan) ? plan.PlannedIRAWithdraw[age] : plan.IRAWithdraw[age];
}

void RaisePlannedWithdrawal(Plan& plan, int age, float step) {
    plan.PlannedIRAWithdraw[age] =
        RaisedPlan(plan.PlannedIRAWithdraw[age], ShownForUp(plan, age), step);
}

void LowerPlannedWithdrawal(Plan& plan, int age, float step) {
    plan.PlannedIRAWithdraw[age] = LoweredPlan(plan.PlannedIRAWithdraw[age], step);
}

BudgetBoxAnswer ReadBudgetBox(int number) {
    if (number == -1) {
        return {};
    }
    BudgetBoxAnswer answer{.Rerun = true, .Budget = std::nullopt};
    if (number < BudgetBoxLimit) {
        answer.Budget = static_cast<float>(number);
    }
    return answer;
}

bool ApplyBudgetBox(Plan& plan, int number) {
    const BudgetBoxAnswer answer = ReadBudgetBox(number);
    if (answer.Budget) {
        plan.MonthlyBudget = *answer.Budget;
    }
    return answer.Rerun;
}
