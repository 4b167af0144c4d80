#include "platform/conversions.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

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
    if (i == text.size()) {
        return std::nullopt;
    }
    // Accumulate in 64 bits and stop as soon as the value leaves the 32-bit range, so a long
    // run of digits cannot overflow.
    std::int64_t value = 0;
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

double StrToFloat(const std::string& text) {
    std::size_t begin = text.find_first_not_of(' ');
    std::size_t end = text.find_last_not_of(' ');
    const auto fail = [&]() -> double {
        throw PlatformError("'" + text + "' is not a valid floating point value");
    };
    if (begin == std::string::npos) {
        return fail();
    }
    std::string_view body(text.data() + begin, end - begin + 1);
    // from_chars takes no "+" and would also read "inf" and "nan"; allow only plain decimals.
    if (!body.empty() && body.front() == '+') {
        body.remove_prefix(1);
        if (!body.empty() && body.front() == '-') {
            return fail();
        }
    }
    for (char c : body) {
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+';
        if (!allowed) {
            return fail();
        }
    }
    double value = 0;
    const auto [ptr, ec] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (ec != std::errc{} || ptr != body.data() + body.size()) {
        return fail();
    }
    return value;
}
