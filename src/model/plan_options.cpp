/*
 * Turns the text of the options' edits into the numbers a plan holds, and stored options back into
 * text. Inflation travels as whole tenths of a percent, so 2.5 is the integer 25 and no rounding
 * enters. The entry readers build on stricter parsers and range checks, loosening them where a
 * half-typed value must pass. Questions about a plan go through LawOf, so the law decides whether
 * the options count.
 */
#include "model/plan_options.h"

#include "model/ages.h"
#include "model/inflation.h"
#include "model/law.h"
#include "model/medicare_year.h"
#include "model/plan.h"
#include "model/roth.h"

#include <algorithm>

#include <cstddef>

std::optional<int> InflationTenthsOf(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view tenth =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Without a point, find gives npos and whole is the entire text. ".5" fails for its empty
    // whole part, "2." and "2.55" for not having exactly one digit after the point.
    if (whole.empty() || (point != std::string_view::npos && tenth.size() != 1)) {
        return std::nullopt;
    }
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    int percent = 0;
    for (const char c : whole) {
        if (!digit(c)) {
            return std::nullopt;
        }
        percent = percent * 10 + (c - '0');
        if (percent > MaxInflationTenths / 10) { // stops long texts before they overflow
            return std::nullopt;
        }
    }
    int tenths = percent * 10;
    if (!tenth.empty()) {
        if (!digit(tenth[0])) {
            return std::nullopt;
        }
        tenths += tenth[0] - '0';
    }
    // The loop limits only the whole percent, so a decimal can still pass the maximum: "15.1"
    // leaves the loop with 15 and is refused here as 151 tenths.
    if (tenths > MaxInflationTenths) {
        return std::nullopt;
    }
    return tenths;
}

// Expects tenths of at least 0, as a negative remainder would not give a digit. 25 becomes "2.5",
// and 20 becomes "2" without a decimal.
std::string InflationText(int tenths) {
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + tenths % 10);
    }
    return text;
}

bool IsFirstDeathAge(int age) {
    return age == 0 || (age >= FirstDeathEarliest && age <= FirstDeathLatest);
}

bool IsSurvivorBudget(int percent) {
    return percent >= SurvivorBudgetLowest && percent <= SurvivorBudgetHighest;
}

bool InflationApplies(const Plan& plan) {
    return LawOf(plan).TakesOptions;
}

bool SurvivorYearsApply(const Plan& plan) {
    return LawOf(plan).TakesOptions && plan.FilingStatus == "MFJ";
}

std::optional<int> InflationEntry(std::string_view text) {
    // "2." is read as "2" and gives 20; a lone "." becomes empty and is refused.
    if (text.ends_with('.') && !text.ends_with("..")) {
        text.remove_suffix(1);
    }
    return InflationTenthsOf(text);
}

namespace {
// Plain digits, at most `digits` of them, as a number; nothing for any other text.
std::optional<int> Digits(std::string_view text, std::size_t digits) {
    // The length limit also keeps value from overflowing: both callers pass 3, so it is at most
    // 999. Leading zeros count towards it.
    if (text.empty() || text.size() > digits) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}
} // namespace

std::optional<int> FirstDeathEntry(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const std::optional<int> age = Digits(text, 3);
    // No lower limit applies here: 60 is typed by way of 6, which is returned although
    // IsFirstDeathAge refuses it.
    if (!age || *age > FirstDeathLatest) {
        return std::nullopt;
    }
    return age;
}

std::optional<int> SurvivorBudgetEntry(std::string_view text) {
    const std::optional<int> percent = Digits(text, 3);
    if (!percent || !IsSurvivorBudget(*percent)) {
        return std::nullopt;
    }
    return percent;
}

// Asks the law about one age after another, from the table's first row to LastAge. The scan starts
// no lower than YoungestFirstAge, so 0 cannot be mistaken for a row.
int FirstSurvivorAge(const Plan& plan) {
    const Law& law = LawOf(plan);
    for (int age = std::max<int>(plan.FirstAge, YoungestFirstAge); age <= LastAge; ++age) {
        if (law.SurvivorYear(plan, age)) {
            return age;
        }
    }
    return 0;
}

std::string OptionsInForce(const Plan& plan) {
    const Law& law = LawOf(plan);
    std::string text(law.Name);
    if (text.empty() || !law.TakesOptions) {
        return text;
    }
    if (plan.Inflation != 0) {
        text += ", inflation " + InflationText(plan.Inflation) + " %";
    }
    if (const int age = FirstSurvivorAge(plan); age != 0) {
        text += plan.Survives == Survivor::Spouse ? ", survivor: spouse" : ", survivor: self";
        text += " from age " + std::to_string(age);
    }
    // Conversions are tested first, so a plan that converts gets the longer wording and never
    // both.
    if (ConvertsToRoth(plan)) {
        text += ", conversions to a Roth IRA";
    } else if (ShowsRoth(plan)) {
        text += ", Roth IRA";
    }
    if (CountsMedicare(plan)) {
        text += ", Medicare surcharges";
    }
    return text;
}
