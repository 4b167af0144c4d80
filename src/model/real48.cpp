/*
 * Rounds a double to 40 significant bits and packs sign, exponent and fraction into six bytes;
 * zero and anything too small leave all six at zero.
 */
#include "model/real48.h"

#include <cmath>
#include <stdexcept>

Real48::Real48(double value) {
    if (value == 0) {
        return;
    }
    if (!std::isfinite(value)) {
        throw std::overflow_error("value cannot be held as a 6-byte real");
    }
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent); // in [0.5, 1)
    // 40 significant bits; exact in double, and so is adding the half before the floor.
    double significand = std::floor(std::ldexp(fraction, FractionBits + 1) + 0.5);
    // Rounding can carry into a 41st bit: the double just below 1 gives 2^40, so it is halved and
    // stored as 1.0.
    if (significand == std::ldexp(1.0, FractionBits + 1)) {
        significand = std::ldexp(1.0, FractionBits);
        ++exponent;
    }
    // frexp splits 1.0 into 0.5 * 2^1, so its stored exponent is 1 - 1 + 129 = 129.
    const int biased = exponent - 1 + ExponentBias;
    if (biased < 1) {
        return; // below the smallest 6-byte real: zero
    }
    if (biased > 255) {
        throw std::overflow_error("value cannot be held as a 6-byte real");
    }
    auto bits = static_cast<std::uint64_t>(significand) - (std::uint64_t{1} << FractionBits);
    bytes_[0] = static_cast<std::uint8_t>(biased);
    for (std::size_t i = 1; i < bytes_.size(); ++i) {
        bytes_[i] = static_cast<std::uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
    if (value < 0) {
        bytes_[5] |= 0x80;
    }
}
