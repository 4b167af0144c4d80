#pragma once

#include "model/amounts.h"

#include <functional>

struct Plan;

// A year's interest on a balance at the start of the year: whole dollars, held in single
// precision. Throws AmountOutOfRange when it has no 32-bit result.
inline float YearInterest(double growth, float balance) {
    return static_cast<float>(RoundNearest(growth * balance));
}

// How a run ended: every year projected, stopped at the balance limit (or an amount with no
// 32-bit result), or stopped where inflation carried an amount beyond the 32-bit range.
enum class RunEnd { Completed, StoppedAtLimit, StoppedByInflation };

// What the screen shows when a run ends with StoppedAtLimit.
inline constexpr const char* LimitMessage =
    "Calculation stopped when your savings balance exceeded program limits. Check your interest "
    "rate data.";

// Non-IRA balances above this stop the run.
inline constexpr double BalanceLimit = 2'000'000'000.0;

// One projection run: the preparation, then for each age from FirstAge to 110 the savings step
// and the yearly tax, calling yearDone(age) after each completed year. Stops with StoppedAtLimit
// when the Non-IRA balance passes BalanceLimit or an amount to be rounded has no 32-bit result,
// with StoppedByInflation when that amount was formed by inflation; the stopping year gets no
// callback and later years are not projected.
RunEnd RunProjection(Plan& plan, const std::function<void(int age)>& yearDone);
RunEnd RunProjection(Plan& plan);

// The message of a stopped run (StopMessage of Completed is none).
const char* StopMessage(RunEnd end);

// A run needs a FirstAge of at least 60, where the schedules begin; below it throws
// std::invalid_argument before anything changes.
void CheckFirstAge(const Plan& plan);

// The number of years a run projects: FirstAge to 110, none when FirstAge is above 110.
int ProjectedYears(const Plan& plan);
