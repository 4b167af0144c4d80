#include "platform/chart.h"

#include <cmath>

// Built into the control layer and into the chart module, which both write amounts this way.
std::string ThousandsText(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) {
        return std::to_string(value);
    }
    const long long whole = std::llround(value);
    const std::string digits = std::to_string(whole < 0 ? -whole : whole);
    std::string text;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return whole < 0 ? "-" + text : text;
}
