/*
 * Turns whole numbers into text and back, with one strict reader behind both StrToInt functions,
 * which differ only in how they answer its nullopt.
 */
#include "platform/conversions.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/platform_error.h"

namespace {

std::optional<int> ReadWholeNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Stops "", blanks alone and a bare sign, which would otherwise read as 0.
    if (i == text.size()) {
        return std::nullopt;
    }
    // Accumulate in 64 bits and stop as soon as the value leaves the 32-bit range, so a long
    // run of digits cannot overflow.
    std::int64_t value = 0;
    // 2147483648, one above the largest int, because "-2147483648" is valid and its sign is
    // applied only after the loop. Without the minus the same digits pass the loop and are refused
    // by the range check below.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

std::string IntToStr(long long value) {
    return std::to_string(value);
}

int StrToIntDef(const std::string& text, int fallback) {
    return ReadWholeNumber(text).value_or(fallback);
}

int StrToInt(const std::string& text) {
    if (const auto value = ReadWholeNumber(text)) {
        return *value;
    }
    throw PlatformError("'" + text + "' is not a valid integer value");
}
