#include "app/MainWindowCode.h"

#include <cmath>
#include <cstddef>

namespace varolis {

MainWindowCode MainWindowCodeOf(std::int64_t milliohms, double tolerancePercent)
{
    MainWindowCode code;
    std::size_t tolerance = 0;
    while (tolerance < TolerancePercents.size() && std::fabs(TolerancePercents[tolerance] - tolerancePercent) > 1e-9) {
        ++tolerance;
    }
    if (tolerance == TolerancePercents.size()) {
        code.refusal = MainWindowRefusal::Tolerance;
        return code;
    }
    if (milliohms <= 0) {
        code.refusal = MainWindowRefusal::Range;
        return code;
    }
    // milliohms = significant × 10^exponent with two significant digits.
    std::int64_t significant = milliohms;
    int exponent = 0;
    while (significant % 10 == 0) {
        significant /= 10;
        ++exponent;
    }
    if (significant < 10) {
        significant *= 10;
        --exponent;
    }
    constexpr int MilliohmsPerOhmExponent = 3;
    const int multiplier = exponent - MilliohmsPerOhmExponent;
    if (significant >= 100) {
        code.refusal = MainWindowRefusal::Digits;
    } else if (multiplier < 0 || multiplier >= SelectableMultipliers) {
        code.refusal = MainWindowRefusal::Range;
    } else {
        code.bands = {static_cast<std::uint8_t>(significant / 10), static_cast<std::uint8_t>(significant % 10),
                      static_cast<std::uint8_t>(multiplier), static_cast<std::uint8_t>(tolerance)};
    }
    return code;
}

std::optional<std::int64_t> MilliohmsOf(const ResistorBands& bands)
{
    constexpr std::uint8_t LargestMultiplier = 9;
    if (bands.FirstDigit > 9 || bands.SecondDigit > 9 || bands.Multiplier > LargestMultiplier) {
        return std::nullopt;
    }
    std::int64_t milliohms = (bands.FirstDigit * 10 + bands.SecondDigit) * std::int64_t{1000};
    for (std::uint8_t i = 0; i < bands.Multiplier; ++i) {
        milliohms *= 10;
    }
    return milliohms;
}

}  // namespace varolis
