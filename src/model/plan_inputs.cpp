#include "model/plan_inputs.h"

#include "model/ages.h"
#include "model/amounts.h"
#include "model/plan.h"

#include <array>

namespace {

constexpr std::array<PlanInput, 14> Inputs = {{
    {"BirthYr", &Plan::BirthYr},
    {"BirthYrSp", &Plan::BirthYrSp},
    {"RetAge", &Plan::RetAge},
    {"SocSec", &Plan::SocSec},
    {"SocSecSp", &Plan::SocSecSp},
    {"StartSocSec", &Plan::StartSocSec},
    {"StartSocSecSp", &Plan::StartSocSecSp},
    {"IRA", nullptr, &Plan::IRA},
    {"NonIRA", nullptr, &Plan::NonIRA},
    {"Pension", nullptr, &Plan::Pension},
    {"NonTaxable", nullptr, &Plan::NonTaxable},
    {"MonthlyBudget", nullptr, &Plan::MonthlyBudget},
    {"GrowthRate"},
    {"Roth", nullptr, &Plan::Roth},
}};

constexpr const char* RetAgeBelowAgeMessage =
    "Your retirement age must not be less than your current age.";
constexpr const char* RetAgeBelowYoungestMessage = "Your retirement age cannot be less than 60.";

bool IsBirthYearOutside(int year, int currentYear) {
    return year < EarliestBirthYr || year > currentYear;
}

} // namespace

std::span<const PlanInput> PlanInputs() {
    return Inputs;
}

const PlanInput* FindPlanInput(std::string_view name) {
    for (const PlanInput& input : Inputs) {
        if (input.Name == name) {
            return &input;
        }
    }
    return nullptr;
}

bool IsStorableEntry(long long number) {
    return number >= 0;
}

bool CanStoreInput(const PlanInput& input, long long number) {
    long long limit = 1;
    for (int i = 0; i < InputDigits(input.Name); ++i) {
        limit *= 10;
    }
    return IsStorableEntry(number) && number < limit;
}

void StoreInput(Plan& plan, std::int16_t Plan::*member, int number) {
    plan.*member = static_cast<std::int16_t>(number);
}

void StoreInput(Plan& plan, float Plan::*member, int number) {
    plan.*member = static_cast<float>(number);
}

void StoreInput(Plan& plan, const PlanInput& input, int number) {
    if (input.Whole != nullptr) {
        StoreInput(plan, input.Whole, number);
    } else if (input.Amount != nullptr) {
        StoreInput(plan, input.Amount, number);
    }
}

Real48 GrowthRateFromPercent(int percent) {
    return Real48(percent / 100.0);
}

int GrowthRatePercent(Real48 growthRate) {
    return RoundNearest(static_cast<double>(growthRate) * 100);
}

ShowResultsCheck CheckShowResults(const Plan& plan) {
    const int currentYear = plan.CurrentYear;
    if (IsBirthYearOutside(plan.BirthYr, currentYear)) {
        return {ShowResultsOutcome::BirthYrReplaced, ReplacementBirthYr};
    }
    if (IsBirthYearOutside(plan.BirthYrSp, currentYear)) {
        return {ShowResultsOutcome::BirthYrSpReplaced, ReplacementBirthYr};
    }
    if (plan.RetAge < plan.Age) {
        return {ShowResultsOutcome::RetAgeRaised, plan.Age, RetAgeBelowAgeMessage};
    }
    // A table never starts before YoungestFirstAge, so neither does a retirement.
    if (plan.RetAge < YoungestFirstAge) {
        return {ShowResultsOutcome::RetAgeRaised, YoungestFirstAge, RetAgeBelowYoungestMessage};
    }
    return {};
}

void ApplyShowResultsCheck(Plan& plan, const ShowResultsCheck& check) {
    switch (check.Outcome) {
    case ShowResultsOutcome::GoOn:
        break;
    case ShowResultsOutcome::BirthYrReplaced:
        plan.BirthYr = check.Value;
        DeriveAge(plan);
        break;
    case ShowResultsOutcome::BirthYrSpReplaced:
        plan.BirthYrSp = check.Value;
        DeriveAgeSp(plan);
        break;
    case ShowResultsOutcome::RetAgeRaised:
        plan.RetAge = check.Value;
        break;
    }
}
