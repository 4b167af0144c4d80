#include "model/amounts.h"

#include <cstdio>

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
