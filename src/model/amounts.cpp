#include "model/amounts.h"

#include <cmath>
#include <cstdio>
#include <limits>

std::int32_t RoundNearest(double value) {
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    const double rounded = std::nearbyint(value);
    if (!std::isfinite(rounded) ||
        rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        throw AmountOutOfRange();
    }
    return static_cast<std::int32_t>(rounded);
}

std::string FormatAmount(double value) {
    if (value == 0) {
        return "0"; // also for negative zero
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}
