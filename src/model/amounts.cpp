/*
 * Turns amounts into text, either plain or as grouped whole dollars, and holds the out-of-line
 * throw used by the inline rounding.
 */
#include "model/amounts.h"

#include <cmath>
#include <cstdio>
#include <cstring>

void ThrowAmountOutOfRange() {
    throw AmountOutOfRange();
}

std::string FormatAmount(double value) {
    if (value == 0) {
        return "0"; // also for negative zero
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

std::string FormatDollars(double value) {
    // Infinities and NaN have no digits to group.
    if (!std::isfinite(value)) {
        return std::string("$").append(FormatAmount(value));
    }
    const double whole = std::nearbyint(value);
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", std::fabs(whole));
    // A value that rounds to zero has no sign.
    std::string dollars(whole < 0 ? "-$" : "$");
    const std::size_t n = std::strlen(text);
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes where a multiple of three digits remains: 10184 has n = 5, so it falls at i
        // = 2.
        if (i > 0 && (n - i) % 3 == 0) {
            dollars.push_back(',');
        }
        dollars.push_back(text[i]);
    }
    return dollars;
}
