/*
 * Translates between a value in milliohms plus a tolerance percent and the index of each
 * main-window column. MainWindowCodeOf finds the tolerance cell first, then reduces the value to
 * two significant digits and a power of ten, then checks the multiplier against
 * SelectableMultipliers. MilliohmsOf goes the other way, rebuilding milliohms from the digit and
 * multiplier columns through their colours. The tolerance cell's position doubles as the band's
 * index.
 */
#include "app/MainWindowCode.h"

#include <cmath>
#include <cstddef>
#include <span>

namespace varolis {

MainWindowCode MainWindowCodeOf(std::int64_t milliohms, double tolerancePercent)
{
    MainWindowCode code;
    const std::span<const ColourCell> tolerances = CellsOf(BandColumn::Tolerance).cells;
    std::size_t tolerance = 0;
    while (tolerance < tolerances.size() &&
           std::fabs(TolerancePercentOf(tolerances[tolerance].colour).value_or(0) - tolerancePercent) > 1e-9) {
        ++tolerance;
    }
    if (tolerance == tolerances.size()) {
        code.refusal = MainWindowRefusal::Tolerance;
        return code;
    }
    // Zero and negative values would loop forever below, so they are refused as Range first.
    if (milliohms <= 0) {
        code.refusal = MainWindowRefusal::Range;
        return code;
    }
    // milliohms = significant × 10^exponent with two significant digits.
    std::int64_t significant = milliohms;
    int exponent = 0;
    // Trailing zeros move into the exponent; this terminates because milliohms is positive.
    while (significant % 10 == 0) {
        significant /= 10;
        ++exponent;
    }
    // A single significant digit is widened to two. For example, 5000 mΩ becomes 5 × 10³, then 50
    // × 10², giving multiplier −1 and Range.
    if (significant < 10) {
        significant *= 10;
        --exponent;
    }
    constexpr int MilliohmsPerOhmExponent = 3;
    const int multiplier = exponent - MilliohmsPerOhmExponent;
    // For example, 4 700 000 mΩ gives 47 × 10⁵, multiplier 2, bands 4, 7, 2. 4 750 000 gives 475,
    // which is refused as Digits.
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
    const std::optional<BandColour> first = ColourIn(BandColumn::FirstDigit, bands.FirstDigit);
    const std::optional<BandColour> second = ColourIn(BandColumn::SecondDigit, bands.SecondDigit);
    const std::optional<BandColour> multiplier = ColourIn(BandColumn::Multiplier, bands.Multiplier);
    if (!first || !second || !multiplier) {
        return std::nullopt;
    }
    // The multiplier cells run from black (×1) up: no exponent is negative.
    std::int64_t milliohms = (*DigitOf(*first) * 10 + *DigitOf(*second)) * std::int64_t{1000};
    for (int i = 0; i < *MultiplierExponentOf(*multiplier); ++i) {
        milliohms *= 10;
    }
    return milliohms;
}

}  // namespace varolis
