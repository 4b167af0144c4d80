#include "model/inflation.h"

#include <cmath>
#include <limits>

double InflationFactor(int tenths, int years) {
    if (years <= 0) {
        return 1.0;
    }
    const double rate = tenths / 1000.0;
    return std::pow(1.0 + rate, static_cast<double>(years));
}

void ThrowIndexedAmountOutOfRange() {
    throw IndexedAmountOutOfRange();
}

bool IndexedFigure(std::int32_t figure, double factor, std::int32_t step, std::int32_t& result) {
    const double indexed = double(figure) * factor;
    // The remainder is exact, and so is the multiple it leaves: no division to round.
    const double down = indexed - std::fmod(indexed, double(step));
    if (!(down >= 0 && down <= std::numeric_limits<std::int32_t>::max())) {
        return false;
    }
    result = static_cast<std::int32_t>(down);
    return true;
}
