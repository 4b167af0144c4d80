/*
 * Turns what is typed into the input fields into numbers in the Plan, and checks the plan before
 * results are shown. Text passes through KeptEntry while it is edited, EntryNumber reads it,
 * CanStoreInput tests the range and StoreInput writes the member that the table names.
 * CheckShowResults only reports the first value to correct; ApplyShowResultsCheck makes that
 * correction.
 */
#include "model/plan_inputs.h"

#include "model/ages.h"
#include "model/amounts.h"
#include "model/plan.h"

#include <array>
#include <cstdint>
#include <limits>

namespace {

// Each row names at most one member, 16-bit or float. GrowthRate has neither, so StoreInput leaves
// the plan unchanged for it and its percent goes through GrowthRateFromPercent.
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
    {"MonthlyBudget", nullptr, &Plan::MonthlyBudget, true},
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

std::string DropAmountMarks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        // A pasted number often brings the tab or line end it was copied with.
        if (c != '$' && c != ',' && c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            kept += c;
        }
    }
    return kept;
}

namespace {

// True for empty text as well, so a caller that needs a number has to test for that itself.
bool IsDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

// Reads "$1,234" as 1234 and "-50" as -50. A decimal point, a letter or a second sign gives
// nullopt, as does a sign without digits.
std::optional<int> WholeNumberOfAmount(std::string_view text) {
    const std::string number = DropAmountMarks(text);
    std::string_view digits = number;
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    if (digits.empty() || !IsDigits(digits)) {
        return std::nullopt;
    }
    // Stops as soon as the value leaves the 32-bit range, so no run of digits overflows.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    // The value is at most 2147483648 before each multiplication, so ten times that plus a digit
    // fits in 64 bits.
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    // The limit in the loop is one above the largest int so that -2147483648 can be read; the same
    // digits without a minus are refused here.
    if (value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Returns the text to keep after an edit, without its marks, or nullopt to refuse the edit. Empty
// text and, where negatives may be typed, a lone "-" are kept, because a number being typed passes
// through them.
std::optional<std::string> KeptEntry(const PlanInput& input, std::string_view proposed) {
    std::string kept = DropAmountMarks(proposed);
    std::string_view digits = kept;
    if (input.MayBeNegative && digits.starts_with('-')) {
        digits.remove_prefix(1);
    }
    if (!IsDigits(digits)) {
        return std::nullopt;
    }
    return kept;
}

bool IsUnfinishedEntry(std::string_view entry) {
    return entry.empty() || entry == "-";
}

// Unfinished text counts as 0, and so does a number outside the int range.
int EntryNumber(std::string_view entry) {
    if (IsUnfinishedEntry(entry)) {
        return 0;
    }
    return WholeNumberOfAmount(entry).value_or(0);
}

bool IsStorableEntry(long long number) {
    return number >= 0;
}

// The bound is ten to the power of the field's digits: with 4 digits the limit is 10000, so 9999
// passes and 10000 does not.
bool CanStoreInput(const PlanInput& input, long long number) {
    long long limit = 1;
    for (int i = 0; i < InputDigits(input.Name); ++i) {
        limit *= 10;
    }
    return IsStorableEntry(number) && number < limit;
}

void StoreInput(Plan& plan, std::int16_t Plan::*member, int number) {
    // The cast keeps only the low 16 bits, so 40000 would be stored as -25536; the range has to be
    // checked before.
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
    // Rounded because a fraction such as 0.07 has no exact binary form, and cutting off the
    // product could lose a whole percent.
    return RoundNearest(static_cast<double>(growthRate) * 100);
}

// The birth years come first because Age derives from one of them, and the retirement check
// compares with Age. One call reports one correction, so a plan with several needs another call
// after each is applied.
ShowResultsCheck CheckShowResults(const Plan& plan) {
    const int currentYear = plan.CurrentYear;
    if (IsBirthYearOutside(plan.BirthYr, currentYear)) {
        return {ShowResultsOutcome::BirthYrReplaced, ReplacementBirthYr};
    }
    if (IsBirthYearOutside(plan.BirthYrSp, currentYear)) {
        return {ShowResultsOutcome::BirthYrSpReplaced, ReplacementBirthYr};
    }
    // With Age 55 and RetAge 50 this raises RetAge to 55; if YoungestFirstAge is 60, the next call
    // then raises it to 60.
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
        // Derived again at once, or the next check would compare RetAge with the age of the
        // replaced birth year.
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
