#pragma once

// Inflation as a law with the option indexes by it: a rate in whole tenths of a percent a year,
// and the factor of a number of years, (1 + rate)^years.

#include "model/amounts.h"

#include <cstdint>

inline constexpr int MaxInflationTenths = 150;

// (1 + tenths / 1000)^years, every step in double and the power by the C library's pow; 1 for
// years of 0 or fewer.
double InflationFactor(int tenths, int years);

// What the screen shows when a run ends with StoppedByInflation.
inline constexpr const char* InflationMessage =
    "Calculation stopped: inflation carried an amount beyond the program's limits.";

// Raised for an amount formed by inflation that has no 32-bit whole-dollar result. It is an
// AmountOutOfRange, so whatever treats those as a plan that cannot be run does so with these too;
// the run tells them apart and stops with its own message.
class IndexedAmountOutOfRange : public AmountOutOfRange {};

[[noreturn]] void ThrowIndexedAmountOutOfRange();

// The nearest whole dollar of an indexed amount; throws IndexedAmountOutOfRange where it has no
// 32-bit result.
inline std::int32_t RoundIndexed(double amount) {
    if (!(amount >= -2147483648.5 && amount < 2147483647.5)) [[unlikely]] {
        ThrowIndexedAmountOutOfRange();
    }
    return RoundNearest(amount);
}

// An indexed figure rounded down to a multiple of step (whole dollars, at least 0): the figure ×
// factor less what lies above the multiple. Nothing when the result passes 2,147,483,647.
bool IndexedFigure(std::int32_t figure, double factor, std::int32_t step, std::int32_t& result);
