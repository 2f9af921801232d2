#include "fileinfo/FileManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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
    return FixedPoint(count / DivisorOf(unit), decimals, locale.decimalSeparator) += units[static_cast<std::size_t>(unit)];
}

}  // namespace varolis
