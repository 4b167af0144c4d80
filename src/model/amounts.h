#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// Raised by RoundNearest for a value that has no 32-bit whole-dollar result. A projection run
// turns it into a stop at the balance limit.
class AmountOutOfRange : public std::range_error {
public:
    AmountOutOfRange() : std::range_error("amount outside the 32-bit range") {}
};

// Nearest whole number, an exact half going to the even neighbour. Throws AmountOutOfRange when
// the result would not fit a 32-bit signed integer or the value is not finite.
std::int32_t RoundNearest(double value);

// The text of an amount: at most 15 significant digits, no separators, trailing zeros dropped,
// a decimal point only when a fraction remains; negative zero shows "0".
std::string FormatAmount(double value);
