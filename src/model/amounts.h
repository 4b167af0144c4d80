#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

// The SSE2 conversion where the machine has it; PELLADON_PORTABLE_ROUNDING builds the portable
// form on any machine, so it is tested where SSE2 is there too.
#if defined(__SSE2__) && !defined(PELLADON_PORTABLE_ROUNDING)
#define PELLADON_ROUND_WITH_SSE2 1
#include <emmintrin.h>
#endif

// Raised by RoundNearest for a value that has no 32-bit whole-dollar result. A projection run
// turns it into a stop at the balance limit.
class AmountOutOfRange : public std::range_error {
public:
    AmountOutOfRange() : std::range_error("amount outside the 32-bit range") {}
};

[[noreturn]] void ThrowAmountOutOfRange();

// Nearest whole number, an exact half going to the even neighbour. Throws AmountOutOfRange when
// the result would not fit a 32-bit signed integer or the value is not finite. Inline: a run
// rounds about ten amounts a year.
inline std::int32_t RoundNearest(double value) {
#if defined(PELLADON_ROUND_WITH_SSE2)
    // The conversion rounds in the current mode, to nearest with halves to even (the default, as
    // nearbyint uses), and gives INT32_MIN for every value without a 32-bit result, NaN too. So
    // only that one result needs a second look: it is also the true result of the values from
    // -2^31 - 0.5 (the half going to the even -2^31) to just above -2^31 + 0.5.
    const std::int32_t rounded = _mm_cvtsd_si32(_mm_set_sd(value));
    if (rounded == std::numeric_limits<std::int32_t>::min() &&
        !(value >= -2147483648.5 && value < 0)) [[unlikely]] {
        ThrowAmountOutOfRange();
    }
    return rounded;
#else
    // The values whose nearest whole number fits; the half at the top goes to the even 2^31, the
    // one at the bottom to the even -2^31. NaN fails both tests.
    if (!(value >= -2147483648.5 && value < 2147483647.5)) {
        ThrowAmountOutOfRange();
    }
    // Below 2^51 in magnitude, adding and taking away 1.5 * 2^52 leaves the nearest whole number,
    // halves to even (the default rounding mode, as nearbyint uses) without a call into libm.
    constexpr double shift = 0x1.8p52;
    return static_cast<std::int32_t>((value + shift) - shift);
#endif
}

// The text of an amount: at most 15 significant digits, no separators, trailing zeros dropped,
// a decimal point only when a fraction remains; negative zero shows "0".
std::string FormatAmount(double value);

// Whole dollars as a person reads them: a dollar sign and a comma between each group of three
// digits ("$10,184", "-$834"), rounded to the nearest dollar first (halves to even). Every text
// of an amount in dollars says it this way; FormatAmount stays the plain number of the grid.
std::string FormatDollars(double value);
