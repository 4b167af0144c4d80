#include "model/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

// The stored value as significand × 2^exponent, read from the bytes themselves.
struct Parts {
    std::uint64_t significand; // 40 bits, the leading 1 included
    int exponent;
};

Parts Decode(const Real48& r) {
    const auto& b = r.Bytes();
    std::uint64_t fraction = b[5] & 0x7F;
    for (int i = 4; i >= 1; --i) {
        fraction = (fraction << 8) | b[static_cast<std::size_t>(i)];
    }
    return {fraction | (std::uint64_t{1} << 39), b[0] - 129 - 39};
}

TEST(Real48, HoldsTheStatedValuesExactly) {
    // 0.05000000000001136868377216160297393798828125 and 39.599999999976716935634613037109375.
    EXPECT_EQ(double(Real48(0.05)), 0x1.999999999ap-5);
    EXPECT_EQ(double(Real48(39.6)), 0x1.3ccccccccc000p+5);
    EXPECT_LT(double(Real48(39.6)), 39.6);
    for (const double whole : {1.0, 15.0, 16.0, 28.0, 31.0, 36.0, 100.0}) {
        EXPECT_EQ(double(Real48(whole)), whole);
    }
}

TEST(Real48, WholePercentsLieJustAboveTheirDecimalFraction) {
    for (std::uint64_t p = 1; p <= 25; ++p) {
        const Real48 rate(static_cast<double>(p) / 100.0);
        const Parts parts = Decode(rate);
        ASSERT_LT(parts.exponent, 0);
        // stored = significand / 2^k and decimal = p / 100, compared as 100 × significand
        // against p × 2^k in integers (both below 2^52 for these rates).
        const std::uint64_t stored = 100 * parts.significand;
        const std::uint64_t decimal = p << -parts.exponent;
        if (p == 25) {
            EXPECT_EQ(stored, decimal) << "25 percent is exact";
        } else {
            EXPECT_GT(stored, decimal) << p << " percent";
            // Still the nearest: within half a unit of the last place.
            EXPECT_LE(stored - decimal, 50u) << p << " percent";
        }
        EXPECT_EQ(double(rate), std::ldexp(static_cast<double>(parts.significand), parts.exponent));
    }
}

TEST(Real48, RoundsToNearestWithHalvesAwayFromZero) {
    const double ulp = 0x1p-39; // of values in [1, 2)
    struct Case {
        double value;
        double stored;
    };
    const Case cases[] = {
        {1 + ulp / 2, 1 + ulp},           // half: away from zero, although 1 is the even neighbour
        {-(1 + ulp / 2), -(1 + ulp)},     // the same below zero
        {1 + ulp / 4, 1},                 // below the half
        {1 + 3 * ulp / 4, 1 + ulp},       // above the half
        {2 - ulp / 4, 2},                 // carries into the exponent
        {1 + ulp + ulp / 2, 1 + 2 * ulp}, // half again, the odd neighbour below
    };
    for (const Case& c : cases) {
        EXPECT_EQ(double(Real48(c.value)), c.stored) << std::hexfloat << c.value;
    }
}

TEST(Real48, ZeroAndNegatives) {
    EXPECT_EQ(Real48(0.0).Bytes(), (std::array<std::uint8_t, 6>{}));
    EXPECT_EQ(Real48(-0.0).Bytes(), (std::array<std::uint8_t, 6>{}));
    EXPECT_EQ(Real48(), Real48(0.0));
    EXPECT_EQ(double(Real48()), 0.0);
    EXPECT_EQ(double(Real48(-39.6)), -double(Real48(39.6)));
    EXPECT_EQ(double(Real48(-0.05)), -double(Real48(0.05)));
    EXPECT_EQ(double(Real48(-16.0)), -16.0);
}

TEST(Real48, ByteLayout) {
    using Bytes = std::array<std::uint8_t, 6>;
    struct Case {
        double value;
        Bytes bytes; // exponent first, then the fraction from its least significant byte
    };
    const Case cases[] = {
        {1.0, {0x81, 0, 0, 0, 0, 0}},
        {-1.5, {0x81, 0, 0, 0, 0, 0xC0}},
        {0.5, {0x80, 0, 0, 0, 0, 0}},
        {0.05, {0x7C, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
        {39.6, {0x86, 0x66, 0x66, 0x66, 0x66, 0x1E}},
        {-39.6, {0x86, 0x66, 0x66, 0x66, 0x66, 0x9E}},
        {23.1, {0x85, 0xCD, 0xCC, 0xCC, 0xCC, 0x38}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Real48(c.value).Bytes(), c.bytes) << c.value;
    }
}

TEST(Real48, OutsideItsRange) {
    EXPECT_EQ(double(Real48(1e-300)), 0.0); // below the smallest 6-byte real
    // Cast to void: a bare Real48(std::numeric_limits<double>::infinity()) reads as a declaration.
    EXPECT_THROW(static_cast<void>(Real48(1e300)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(Real48(std::numeric_limits<double>::infinity())),
                 std::overflow_error);
    EXPECT_THROW(static_cast<void>(Real48(std::numeric_limits<double>::quiet_NaN())),
                 std::overflow_error);
}

} // namespace
