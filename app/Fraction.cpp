/*
 * Exact arithmetic on non-negative fractions held as WideUnsigned numerator and denominator.
 * Nothing is ever reduced, so Scaled and Distance grow both parts, and equality is by value.
 */
#include "app/Fraction.h"

namespace varolis {

std::strong_ordering operator<=>(const Fraction& a, const Fraction& b)
{
    // a/b is compared to c/d as a·d against c·b, which holds because denominators are positive.
    return a.numerator * b.denominator <=> b.numerator * a.denominator;
}

bool operator==(const Fraction& a, const Fraction& b)
{
    return (a <=> b) == 0;
}

Fraction Distance(const Fraction& a, const Fraction& b)
{
    const WideUnsigned left = a.numerator * b.denominator;
    const WideUnsigned right = b.numerator * a.denominator;
    // The smaller cross product is subtracted from the larger, as the type is unsigned.
    return {left < right ? right - left : left - right, a.denominator * b.denominator};
}

Fraction Scaled(const Fraction& value, std::uint64_t numerator, std::uint64_t denominator)
{
    return {value.numerator * numerator, value.denominator * denominator};
}

std::int64_t Rounded(const Fraction& value)
{
    const WideUnsigned twice = value.denominator + value.denominator;
    // (2n + d) / 2d rounds halves up: 5/2 gives 12/4 = 3.
    return static_cast<std::int64_t>((value.numerator + value.numerator + value.denominator).Quotient(twice));
}

std::int64_t RoundedDown(const Fraction& value)
{
    return static_cast<std::int64_t>(value.numerator.Quotient(value.denominator));
}

std::int64_t RoundedUp(const Fraction& value)
{
    // (n + d − 1) / d: 5/2 gives 6/2 = 3, and 4/2 stays 2.
    return static_cast<std::int64_t>((value.numerator + value.denominator - 1).Quotient(value.denominator));
}

double ToDouble(const Fraction& value)
{
    return value.numerator.ToDouble() / value.denominator.ToDouble();
}

}  // namespace varolis
