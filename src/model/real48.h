#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The 6-byte real in which growth and tax rates are stored: one exponent byte (bias 129, 0 means
// the value 0), then a 39-bit fraction with an implied leading 1, least significant byte first,
// the sign in the top bit of the last byte. Results in whole dollars depend on these stored values
// (0.05 is held slightly above 0.05), so every rate goes through this type.
class Real48 {
public:
    constexpr Real48() = default;
    // The nearest 6-byte real; a value exactly between two goes away from zero.
    explicit Real48(double value);

    // Exact: every 6-byte real is a double. Inline: a run converts its rates when it starts.
    operator double() const {
        if (bytes_[0] == 0) {
            return 0.0;
        }
        std::uint64_t fraction = 0; // the fraction bytes 1 to 5, least significant first
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&fraction, &bytes_[1], 5);
        } else {
            for (std::size_t i = 5; i >= 1; --i) {
                fraction = (fraction << 8) | bytes_[i];
            }
        }
        fraction &= (std::uint64_t{1} << FractionBits) - 1;
        // The same number in the layout of a double: the 39 fraction bits at the top of its 52,
        // the exponent rebiased. Every 6-byte exponent is a normal double exponent.
        const std::uint64_t sign = std::uint64_t{bytes_[5] & 0x80u} << 56;
        const std::uint64_t exponent = std::uint64_t{bytes_[0]} + (1023 - ExponentBias);
        return std::bit_cast<double>(sign | (exponent << 52) | (fraction << (52 - FractionBits)));
    }

    const std::array<std::uint8_t, 6>& Bytes() const { return bytes_; }
    friend bool operator==(const Real48&, const Real48&) = default;

private:
    static constexpr int FractionBits = 39;
    static constexpr int ExponentBias = 129;
    std::array<std::uint8_t, 6> bytes_{};
};
