// Exact non-negative fractions of wide integers: the value of a network of
// parts in milliohms, its distance from a target, a divider's ratio. The
// standard-parts search ranks its answers by them, so two answers whose errors
// differ in the twentieth digit still come in the right order, and equal ones
// are equal.
#pragma once

#include "app/WideUnsigned.h"

#include <compare>
#include <cstdint>

namespace varolis {

struct Fraction {
    WideUnsigned numerator = 0;
    WideUnsigned denominator = 1;  // never 0
};

// By value: 1/2 equals 2/4.
std::strong_ordering operator<=>(const Fraction& a, const Fraction& b);
bool operator==(const Fraction& a, const Fraction& b);

// |a − b|.
Fraction Distance(const Fraction& a, const Fraction& b);

// The value × numerator / denominator.
Fraction Scaled(const Fraction& value, std::uint64_t numerator, std::uint64_t denominator);

// The nearest whole number (halves up), the whole number below or equal and
// the one above or equal, for values the caller knows to stay below 2^63.
std::int64_t Rounded(const Fraction& value);
std::int64_t RoundedDown(const Fraction& value);
std::int64_t RoundedUp(const Fraction& value);

double ToDouble(const Fraction& value);

}  // namespace varolis
