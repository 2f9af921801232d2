#include "fileinfo/FileManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace varolis {

const UnitTable TransferSizeUnits = {" Ko", " Ko", " Mo", " Go", " To"};

namespace {

constexpr int LastDecade = 12;

// The decade of a count: the smallest i (0..12) with count < 10^(i+1). Counts of
// 10^13 and more stay in the last decade, so they are written in the last unit
// with its two decimals and as many integer digits as they need.
int DecadeOf(double count)
{
    double limit = 10.0;
    for (int i = 0; i < LastDecade; ++i) {
        if (count < limit) {
            return i;
        }
        limit *= 10.0;
    }
    return LastDecade;
}

double DivisorOf(int unit)
{
    double divisor = 1024.0;
    for (int u = 2; u <= unit; ++u) {
        divisor *= 1024.0;
    }
    return divisor;
}

// Increments the decimal digits of `digits` (no sign, no separator) by one in
// the last place, carrying to the left and growing by a digit when needed.
void IncrementLastPlace(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The number of decimal places that write a double exactly: as many as its
// lowest binary digit lies below the point (2^-k takes k places), at most 1074
// for the smallest subnormal, and at least `atLeast`.
int ExactPlaces(double value, int atLeast)
{
    constexpr int MantissaBits = std::numeric_limits<double>::digits - 1;  // 52
    constexpr int MostPlaces = 1074;
    if (value == 0.0) {
        return atLeast;
    }
    return std::clamp(MantissaBits - std::ilogb(value), atLeast, MostPlaces);
}

// The value in fixed-point form with `decimals` places, rounded half away from
// zero on its exact decimal value: the value is printed exactly, with every
// place its binary fraction needs, so the digit after the kept places then
// decides the rounding alone. (The progress line writes two sizes per block,
// so the places are counted rather than always printing the most a double
// can need.)
std::string FixedPoint(double value, int decimals, const std::string& separator)
{
    std::array<char, std::numeric_limits<double>::max_exponent10 + 1074 + 8> buffer{};
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::fixed, ExactPlaces(magnitude, decimals + 1));
    const std::string exact(buffer.data(), written.ptr);
    const auto point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
    if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        IncrementLastPlace(digits);
    }
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string text = negative && !zero ? "-" : "";
    text += digits.substr(0, integerDigits);
    text += separator;
    text += digits.substr(integerDigits);
    return text;
}

// The same text as FixedPoint for a whole count of at most 2^53 divided by
// 1024^unit, without printing its binary fraction: the quotient and its
// rounding come from integer division, which is all the progress line needs
// for every block of a transfer.
std::string WholeCountFixedPoint(std::uint64_t count, int unit, int decimals, const std::string& separator)
{
    const unsigned shift = 10u * static_cast<unsigned>(std::max(unit, 1));  // as DivisorOf
    const std::uint64_t scale = decimals == 1 ? 10u : 100u;
    // count < 2^53 and scale <= 100 < 2^7: the product stays below 2^60.
    const std::uint64_t scaled = count * scale;
    std::uint64_t places = scaled >> shift;
    const std::uint64_t remainder = scaled - (places << shift);
    if (shift > 0 && remainder >= (std::uint64_t{1} << (shift - 1))) {
        ++places;  // half away from zero, on the exact quotient
    }
    std::string text = std::to_string(places / scale);
    text += separator;
    const std::string fraction = std::to_string(places % scale);
    text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
    text += fraction;
    return text;
}

}  // namespace

std::string FormatByteSize(double count, const UnitTable& units, const LocaleFormat& locale)
{
    // No caller passes a count that is not a number; such a count writes as 0
    // and an infinite one as the largest finite count of its sign.
    if (std::isnan(count)) {
        count = 0.0;
    }
    count = std::clamp(count, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    const int decade = DecadeOf(count);
    const int unit = decade / 3;
    const int decimals = decade % 3 == 2 ? 1 : 2;
    constexpr double LargestWholeCount = 9007199254740992.0;  // 2^53: every whole count below is exact
    if (count >= 0.0 && count <= LargestWholeCount && std::floor(count) == count) {
        return WholeCountFixedPoint(static_cast<std::uint64_t>(count), unit, decimals, locale.decimalSeparator) +=
               units[static_cast<std::size_t>(unit)];
    }
    return FixedPoint(count / DivisorOf(unit), decimals, locale.decimalSeparator) +=
           units[static_cast<std::size_t>(unit)];
}

}  // namespace varolis
