#pragma once

#include <array>
#include <cstdint>

// The 6-byte real in which growth and tax rates are stored: one exponent byte (bias 129, 0 means
// the value 0), then a 39-bit fraction with an implied leading 1, least significant byte first,
// the sign in the top bit of the last byte. Results in whole dollars depend on these stored values
// (0.05 is held slightly above 0.05), so every rate goes through this type.
class Real48 {
public:
    constexpr Real48() = default;
    // The nearest 6-byte real; a value exactly between two goes away from zero.
    explicit Real48(double value);

    // Exact: every 6-byte real is a double.
    operator double() const;

    const std::array<std::uint8_t, 6>& Bytes() const { return bytes_; }
    friend bool operator==(const Real48&, const Real48&) = default;

private:
    std::array<std::uint8_t, 6> bytes_{};
};
