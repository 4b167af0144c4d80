#pragma once

// The rules of the Data Input screen: what each input can hold, storing it in its member, the
// growth rate of a whole percent and the checks of "Show Results Table".

#include "model/real48.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct Plan;

// The most digits the Data Input screen's edit of each input holds, by the input's member name;
// its layout and the stored-value rule below both take them from here.
struct InputDigitsRow {
    std::string_view Name;
    int Digits;
};
inline constexpr InputDigitsRow InputDigitsTable[] = {
    {"BirthYr", 4},     {"BirthYrSp", 4},     {"RetAge", 3},     {"SocSec", 4}, {"SocSecSp", 4},
    {"StartSocSec", 3}, {"StartSocSecSp", 3}, {"IRA", 7},        {"NonIRA", 7}, {"Pension", 5},
    {"NonTaxable", 5},  {"MonthlyBudget", 5}, {"GrowthRate", 3}, {"Roth", 7},
};
// A name that is no input does not compile where this is evaluated at compile time.
constexpr int InputDigits(std::string_view name) {
    for (const InputDigitsRow& row : InputDigitsTable) {
        if (row.Name == name) {
            return row.Digits;
        }
    }
    throw "no input has this name";
}

// An input a person types as a whole number, by its member's name (its digits: InputDigits).
// Exactly one of the member pointers is set, except for the growth rate, which the edit
// keeps as a whole percent until "Show Results Table" applies it (GrowthRateFromPercent).
struct PlanInput {
    std::string_view Name;
    std::int16_t Plan::*Whole = nullptr;
    float Plan::*Amount = nullptr;
    // The Results Table's budget box can make the input negative, so its edit takes a minus.
    bool MayBeNegative = false;
};

// The fourteen inputs of the Data Input screen, in the order of its edits' table.
std::span<const PlanInput> PlanInputs();
// The input of that name, or nullptr.
const PlanInput* FindPlanInput(std::string_view name);

// What a number typed as amounts are written means: "$", "," and blanks dropped.
std::string DropAmountMarks(std::string_view text);
// The whole number of such a text: an optional sign and decimal digits, within 32 bits, once
// the marks are dropped ("$8,000" is 8000); std::nullopt for any other text.
std::optional<int> WholeNumberOfAmount(std::string_view text);

// What a person's change may leave in the input's edit, judged before it reaches the edit: the
// marks dropped, the rest must be decimal digits (after a leading "-" for an input that may be
// negative), or nothing while the person is still typing; std::nullopt refuses the change whole.
// The edit's own limit (InputDigits) counts what is kept.
std::optional<std::string> KeptEntry(const PlanInput& input, std::string_view proposed);
// The whole number a kept entry stands for: nothing typed (or a lone "-") is 0.
int EntryNumber(std::string_view entry);
// Whether the entry is still being typed (empty, or a lone "-"): leaving it shows "0".
bool IsUnfinishedEntry(std::string_view entry);

// What a keystroke may leave in a numeric edit for it to be stored: a whole number of at least 0.
bool IsStorableEntry(long long number);
// What the Data Input screen can store in the input: a whole number of at least 0 with no more
// digits than the edit holds.
bool CanStoreInput(const PlanInput& input, long long number);

// Stores a whole number read from an edit into the member, converted to the member's type.
void StoreInput(Plan& plan, std::int16_t Plan::*member, int number);
void StoreInput(Plan& plan, float Plan::*member, int number);
// The same for an input with a member (not the growth rate).
void StoreInput(Plan& plan, const PlanInput& input, int number);

// The growth rate of a whole percent: percent / 100, held as the nearest 6-byte real.
Real48 GrowthRateFromPercent(int percent);
// The whole percent the growth-rate edit shows for a growth rate: GrowthRate × 100, rounded.
int GrowthRatePercent(Real48 growthRate);

// "Show Results Table" checks, in this order, the first that fails stopping the click: a birth
// year outside 1900 to CurrentYear is replaced by ReplacementBirthYr without a message (the
// spouse's too, whatever the filing status); a retirement age below the current age is raised to
// it, and then one below YoungestFirstAge to that, each after its message.
inline constexpr int EarliestBirthYr = 1900;
inline constexpr int ReplacementBirthYr = 1932;

enum class ShowResultsOutcome {
    GoOn,              // show the Results Table
    BirthYrReplaced,   // stop; BirthYr becomes Value, shown in its edit
    BirthYrSpReplaced, // stop; BirthYrSp becomes Value, shown in its edit
    RetAgeRaised,      // stop; show Message, then RetAge becomes Value, shown in its edit
};

struct ShowResultsCheck {
    ShowResultsOutcome Outcome = ShowResultsOutcome::GoOn;
    std::int16_t Value = 0;
    const char* Message = nullptr; // only for RetAgeRaised
};

// What a click would do; changes nothing (the growth rate is applied before, on every click).
ShowResultsCheck CheckShowResults(const Plan& plan);
// Makes the change of a stopping check. The screen shows the message before calling this.
void ApplyShowResultsCheck(Plan& plan, const ShowResultsCheck& check);
