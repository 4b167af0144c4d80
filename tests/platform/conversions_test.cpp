/*
 * Pins down which texts count as whole numbers, what happens to the others, and how numbers are
 * written back as text.
 */
#include "platform/conversions.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/platform_error.h"

namespace {

struct IntCase {
    std::string text;
    int expected; // -1 = not a whole number
};

TEST(PlatformConversions, StrToIntDefReadsOnlyPlainWholeNumbers) {
    // Leading spaces pass, but a leading tab or a trailing space does not. The lowest int is
    // written as a subtraction because 2147483648 does not fit an int literal.
    const IntCase cases[] = {
        {"0", 0},
        {"1935", 1935},
        {"+42", 42},
        {"-200", -200},
        {"   65", 65},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", -1},
        {"-2147483649", -1},
        {"99999999999999999999999", -1},
        {"", -1},
        {" ", -1},
        {"-", -1},
        {"+", -1},
        {"65 ", -1},
        {"6 5", -1},
        {"1.5", -1},
        {"1e3", -1},
        {"0x10", -1},
        {"$10", -1},
        {"+-1", -1},
        {"abc", -1},
        {"\t5", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrToIntDef(c.text, -1), c.expected) << '"' << c.text << '"';
    }
    // A second default shows that the fallback is the argument passed in.
    EXPECT_EQ(StrToIntDef("x", 77), 77);
}

TEST(PlatformConversions, StrToIntThrowsOnBadText) {
    EXPECT_EQ(StrToInt(" -12"), -12);
    try {
        StrToInt("12a");
        FAIL() << "no error";
    } catch (const PlatformError& e) {
        EXPECT_STREQ(e.what(), "'12a' is not a valid integer value");
    }
}

TEST(PlatformConversions, IntToStr) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-200), "-200");
    // This value is one past the largest 32-bit int, so the parameter has to be wider.
    EXPECT_EQ(IntToStr(2147483648LL), "2147483648");
}

} // namespace
