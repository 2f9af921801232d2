// Unsigned integers of 512 bits, for the exact values of networks of parts.
// A network of four parts of up to 1 TΩ, in milliohms, is a fraction whose
// numerator and denominator take about 200 bits, and comparing two such
// fractions multiplies them: 64-bit and 128-bit integers are too small, and
// doubles would rank near ties by their rounding. The standard-parts search
// and the divider use them through Fraction (app/Fraction.h).
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

namespace varolis {

class WideUnsigned {
public:
    static constexpr std::size_t Limbs = 8;

    constexpr WideUnsigned() = default;
    constexpr WideUnsigned(std::uint64_t value)  // NOLINT: a small number is a wide one
        : limbs_{value}
    {
    }

    // Arithmetic modulo 2^512: the callers' bounds keep every result below it
    // (a difference is taken only from the larger of two numbers).
    friend WideUnsigned operator+(const WideUnsigned& a, const WideUnsigned& b);
    friend WideUnsigned operator-(const WideUnsigned& a, const WideUnsigned& b);
    friend WideUnsigned operator*(const WideUnsigned& a, const WideUnsigned& b);

    friend std::strong_ordering operator<=>(const WideUnsigned& a, const WideUnsigned& b);
    friend bool operator==(const WideUnsigned& a, const WideUnsigned& b) = default;

    // The nearest double (within a few units in the last place).
    double ToDouble() const;

    // The whole part of this / divisor, which the caller knows to be below
    // 2^64, for a divisor below 2^448 other than 0.
    std::uint64_t Quotient(const WideUnsigned& divisor) const;

private:
    std::array<std::uint64_t, Limbs> limbs_{};  // lowest first
};

}  // namespace varolis
