#pragma once

// The options of a law that takes them, as a person enters them: inflation in percent a year
// with at most one decimal, and the survivor's years of a joint plan.

#include <optional>
#include <string>
#include <string_view>

struct Plan;

// The tenths of a percent of an inflation text: digits with at most one digit after a point
// ("2", "2.5", "15.0"), 0 to 15 percent. Nothing for any other text.
std::optional<int> InflationTenthsOf(std::string_view text);
// The text of an inflation: "0", "2", "2.5".
std::string InflationText(int tenths);

// The age of the first death: an age of the taxpayer's rows, 60 to 110, or 0 for none.
inline constexpr int FirstDeathEarliest = 60;
inline constexpr int FirstDeathLatest = 110;
bool IsFirstDeathAge(int age);
// The survivor's budget in percent of the couple's: 1 to 100.
inline constexpr int SurvivorBudgetLowest = 1;
inline constexpr int SurvivorBudgetHighest = 100;
bool IsSurvivorBudget(int percent);

// Whether the plan's law takes inflation, and whether the survivor's years apply to the plan:
// a law that takes the options and a joint plan. The Data Input screen enables their inputs so.
bool InflationApplies(const Plan& plan);
bool SurvivorYearsApply(const Plan& plan);

// What a keystroke may leave in the options' edits, and the value it stores; nothing where the
// edit puts the stored value back. Inflation: an inflation text, or one ending in a point on
// the way to its decimal ("2."). First death: empty (none) or a whole number up to 110, as the
// digits of 60 to 110 are typed. Survivor's budget: a whole number from 1 to 100.
std::optional<int> InflationEntry(std::string_view text);
std::optional<int> FirstDeathEntry(std::string_view text);
std::optional<int> SurvivorBudgetEntry(std::string_view text);

// The first row of the survivor's years under the plan's law, 0 for none.
int FirstSurvivorAge(const Plan& plan);

// The law and its options in force, as the Results Table's caption and Copy Table name them:
// "2026 law, inflation 2.5 %, survivor: spouse from age 86" (the first row of the survivor's
// years), the law's name alone without options, and nothing for a law without a name (the 1998
// tables, which take no options).
std::string OptionsInForce(const Plan& plan);
