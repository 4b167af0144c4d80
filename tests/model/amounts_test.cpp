#include "model/amounts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

TEST(RoundNearest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        std::int32_t rounded;
    };
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, 0},
        {2.4999999999999996, 2},
        {3802.5, 3802},
        {27562.5, 27562},
        {2.6, 3},
        {-2.6, -3},
        {0.0, 0},
        {-0.0, 0},
        {2147483647.0, 2147483647},
        {2147483646.5, 2147483646},
        {2147483647.4, 2147483647},
        {-2147483648.0, std::numeric_limits<std::int32_t>::min()},
        {-2147483648.5, std::numeric_limits<std::int32_t>::min()}, // the even neighbour fits
        {-2147483647.5, std::numeric_limits<std::int32_t>::min()}, // to even
        {-2147483647.75, std::numeric_limits<std::int32_t>::min()},
        {-2147483647.25, -2147483647},
        {-2147483647.0, -2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundNearest(c.value), c.rounded) << std::fixed << c.value;
    }
}

TEST(RoundNearest, NoResultOutsideThe32BitRange) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const double value : {
             2147483647.5, // to even: 2147483648
             2147483648.0,
             -2147483648.75,
             -2147483648.5000005, // just below the half that still fits
             4294967296.0,        // would wrap to 0 through a 64-bit conversion
             -2147483649.0,
             1e300,
             inf,
             -inf,
             std::numeric_limits<double>::quiet_NaN(),
         }) {
        EXPECT_THROW(RoundNearest(value), AmountOutOfRange) << std::fixed << value;
    }
}

// Both forms of the rounding (the SSE2 conversion and the portable one) give what nearbyint gives
// in the default rounding mode: random values of every size in the range, exact halves among them,
// and the values just inside the ends of the range.
TEST(RoundNearest, AgreesWithNearbyintAcrossTheRange) {
    std::mt19937_64 random(20260101);
    std::uniform_real_distribution<double> exponent(-3.0, 31.0);
    std::uniform_int_distribution<std::int64_t> whole(-2147483647, 2147483646);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        const double magnitude = std::exp2(exponent(random));
        values.push_back(i % 2 == 0 ? magnitude : -magnitude);
        values.push_back(double(whole(random)) + 0.5);
        values.push_back(double(whole(random)) + 0.25 * double(i % 4));
    }
    values.push_back(-2147483648.5);
    for (double end : {2147483647.5, -2147483648.5}) {
        for (int i = 0; i < 8; ++i) {
            end = std::nextafter(end, 0.0);
            values.push_back(end);
        }
    }
    for (const double value : values) {
        const double expected = std::nearbyint(value);
        ASSERT_EQ(RoundNearest(value), static_cast<std::int32_t>(expected)) << std::fixed << value;
    }
}

TEST(FormatAmount, GeneralFormatOf15Digits) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {5000, "5000"},
        {-834, "-834"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {2000000000, "2000000000"},
        {123456789012345, "123456789012345"},
        {1e15, "1e+15"},
        {123456789012345678.0, "1.23456789012346e+17"},
        {0.1, "0.1"},
        // A single-precision amount with cents shows the digits of its stored value.
        {1234.56f, "1234.56005859375"},
        {0.1f, "0.100000001490116"},
        {45185.28125f, "45185.28125"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatAmount(c.value), c.text);
    }
}

TEST(FormatDollars, GroupsOfThreeAfterTheNearestDollar) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "$0"},
        {-0.0, "$0"},
        {-0.4, "$0"},
        {7, "$7"},
        {999, "$999"},
        {1000, "$1,000"},
        {10184, "$10,184"},
        {203495, "$203,495"},
        {1234567, "$1,234,567"},
        {-834, "-$834"},
        {-1234567, "-$1,234,567"},
        // Halves go to the even dollar, as the table's own rounding does.
        {2.5, "$2"},
        {3.5, "$4"},
        {999.5, "$1,000"},
        {2147483647, "$2,147,483,647"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDollars(c.value), c.text) << c.value;
    }
}

} // namespace
