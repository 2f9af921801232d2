/*
 * Reads and writes resistor colour codes from ColourTable. The lookups take a colour's row from
 * the table. The band lists fix which colours each place accepts and the order the lists show them
 * in. DecodeBands turns 3 to 6 bands into milliohms, tolerance and coefficient.
 * EncodeBandsExplained does the reverse, or names the first check that fails. Values stay whole
 * milliohms in 64-bit integers, and only tolerances pass through a double percent.
 */
#include "app/ColourCode.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace varolis {
namespace {

constexpr std::array<BandColour, 10> Digits{BandColour::Black,  BandColour::Brown, BandColour::Red,  BandColour::Orange,
                                            BandColour::Yellow, BandColour::Green, BandColour::Blue, BandColour::Violet,
                                            BandColour::Grey,   BandColour::White};
// Ordered by exponent, from pink (-3) to white (9). Every exponent in that range has exactly one
// colour here.
constexpr std::array<BandColour, 13> Multipliers{
    BandColour::Pink,   BandColour::Silver, BandColour::Gold,   BandColour::Black, BandColour::Brown,
    BandColour::Red,    BandColour::Orange, BandColour::Yellow, BandColour::Green, BandColour::Blue,
    BandColour::Violet, BandColour::Grey,   BandColour::White};
// A 3-band code has no tolerance band, so only None (±20 %) stands in its place.
constexpr std::array<BandColour, 1> ThreeBandTolerances{BandColour::None};
constexpr std::array<BandColour, 10> Tolerances{
    BandColour::Brown, BandColour::Red,    BandColour::Orange, BandColour::Yellow, BandColour::Green,
    BandColour::Blue,  BandColour::Violet, BandColour::Grey,   BandColour::Gold,   BandColour::Silver};
constexpr std::array<BandColour, 9> Coefficients{BandColour::Black,  BandColour::Brown,  BandColour::Red,
                                                 BandColour::Orange, BandColour::Yellow, BandColour::Green,
                                                 BandColour::Blue,   BandColour::Violet, BandColour::Grey};

// Enum values below this are the digit colours, black 0 to white 9.
constexpr int FirstDigitColours = 10;
// Ohms times 10^3 are milliohms, so a multiplier exponent e scales the significand by 10^(e+3)
// milliohms.
constexpr int MilliohmsPerOhmExponent = 3;
constexpr int SmallestMultiplier = -3;  // pink
constexpr int LargestMultiplier = 9;    // white

// The significant digits a code of that many bands carries; 0 for other counts.
int SignificantDigits(int bandCount)
{
    if (bandCount < 3 || bandCount > 6) {
        return 0;
    }
    // 3 and 4 bands carry two digits, 5 and 6 carry three.
    return bandCount <= 4 ? 2 : 3;
}

bool Holds(std::span<const BandColour> colours, BandColour c)
{
    for (const BandColour candidate : colours) {
        if (candidate == c) {
            return true;
        }
    }
    return false;
}

BandColour DigitColour(std::int64_t digit)
{
    // Relies on the enum listing black to white as 0 to 9. The only caller passes a single decimal
    // digit.
    return static_cast<BandColour>(digit);
}

std::optional<BandColour> MultiplierColour(int exponent)
{
    for (const BandColour c : Multipliers) {
        if (MultiplierExponentOf(c) == exponent) {
            return c;
        }
    }
    return std::nullopt;
}

std::optional<BandColour> ToleranceColour(int bandCount, std::optional<double> tolerancePercent)
{
    // On 3 bands an absent tolerance gives None. An explicit 20 also matches None, whose row holds
    // 2000 hundredths.
    return tolerancePercent ? ToleranceColourOf(*tolerancePercent, bandCount) : DefaultTolerance(bandCount);
}

std::optional<BandColour> CoefficientColour(int ppmPerKelvin)
{
    for (const BandColour c : Coefficients) {
        if (PpmPerKelvinOf(c) == ppmPerKelvin) {
            return c;
        }
    }
    return std::nullopt;
}

BandCode Refused(CodeRefusal refusal)
{
    return {{}, refusal};
}

}  // namespace

std::optional<Colour> BandColourValue(BandColour c)
{
    const ColourFacts* facts = FactsOf(c);
    return facts != nullptr ? facts->paint : std::nullopt;
}

std::optional<int> DigitOf(BandColour c)
{
    const int index = static_cast<int>(c);
    return index < FirstDigitColours ? std::optional<int>(index) : std::nullopt;
}

std::optional<int> MultiplierExponentOf(BandColour c)
{
    const ColourFacts* facts = FactsOf(c);
    return facts != nullptr ? facts->multiplierExponent : std::nullopt;
}

std::optional<double> TolerancePercentOf(BandColour c)
{
    const ColourFacts* facts = FactsOf(c);
    if (facts == nullptr || !facts->toleranceHundredths) {
        return std::nullopt;
    }
    // Hundredths over 100: gold's 500 gives 5.0, orange's 5 gives 0.05, None's 2000 gives 20.
    return *facts->toleranceHundredths / 100.0;
}

std::optional<int> PpmPerKelvinOf(BandColour c)
{
    const ColourFacts* facts = FactsOf(c);
    return facts != nullptr ? facts->ppmPerKelvin : std::nullopt;
}

std::span<const BandColour> ToleranceBands(int bandCount)
{
    switch (bandCount) {
    case 3:
        return ThreeBandTolerances;
    case 4:
    case 5:
    case 6:
        return Tolerances;
    default:
        return {};
    }
}

std::span<const BandColour> DigitBands()
{
    return Digits;
}

std::span<const BandColour> MultiplierBands()
{
    return Multipliers;
}

BandColour DefaultTolerance(int bandCount)
{
    switch (bandCount) {
    case 3:
        return BandColour::None;
    case 4:
        return BandColour::Gold;
    default:
        return BandColour::Brown;
    }
}

std::span<const BandColour> CoefficientBands()
{
    return Coefficients;
}

std::string ToleranceText(BandColour c, const LocaleFormat& locale)
{
    const ColourFacts* facts = FactsOf(c);
    if (facts == nullptr || !facts->toleranceHundredths) {
        return {};
    }
    const int hundredths = *facts->toleranceHundredths;
    // Whole percent first, then the fraction. For 500 this gives "±5%". For 5 it gives "±0", then
    // 105 cut to "05", so "±0,05%" with a comma separator. For 50, 150 gives "50", trimmed to "5",
    // so "±0,5%". Only one trailing zero can occur, since a remainder of 0 adds no fraction.
    std::string text = "\u00B1" + std::to_string(hundredths / 100);
    if (hundredths % 100 != 0) {
        std::string fraction = std::to_string(100 + hundredths % 100).substr(1);
        if (fraction.back() == '0') {
            fraction.pop_back();
        }
        text += locale.decimalSeparator + fraction;
    }
    return text + "%";
}

std::optional<BandColour> ToleranceColourOf(double tolerancePercent, int bandCount)
{
    for (const BandColour c : ToleranceBands(bandCount)) {
        // Every colour of ToleranceBands has a tolerance, so the dereference holds. The 1e-9
        // margin lets a computed 0.05 match orange despite binary rounding.
        if (std::fabs(*TolerancePercentOf(c) - tolerancePercent) <= 1e-9) {
            return c;
        }
    }
    return std::nullopt;
}

std::optional<ToleranceRange> RangeOf(std::int64_t milliohms, BandColour tolerance)
{
    constexpr std::int64_t LargestValue = 999'000'000'000'000;  // 999 GΩ
    const ColourFacts* facts = FactsOf(tolerance);
    if (facts == nullptr || !facts->toleranceHundredths || milliohms < 0 || milliohms > LargestValue) {
        return std::nullopt;
    }
    // milliohms × (10000 ± hundredths) / 10000 in micro-ohms is
    // milliohms × factor / 10; split so that no product leaves 64 bits.
    const auto microohms = [milliohms](std::int64_t factor) {
        // For 4.7 kΩ (4 700 000 mΩ) and gold, the low factor is 9500: 470 000 × 9500 = 4 465 000
        // 000 µΩ, 4,465 kΩ. For 15 mΩ, units 5 adds (47 500 + 5) / 10 = 4 750, rounding half up.
        // The unsplit product 999e12 × 12 000 (None's high factor) would pass 2^63, but a tenth of
        // it does not.
        const std::int64_t tens = milliohms / 10;
        const std::int64_t units = milliohms % 10;
        return tens * factor + (units * factor + 5) / 10;
    };
    const std::int64_t hundredths = *facts->toleranceHundredths;
    return ToleranceRange{microohms(10'000 - hundredths), microohms(10'000 + hundredths)};
}

std::optional<DecodedBands> DecodeBands(std::span<const BandColour> bands)
{
    const int bandCount = static_cast<int>(bands.size());
    const int digitBands = SignificantDigits(bandCount);
    // A count outside 3 to 6 gives 0 digit bands and is refused, as is a black first band.
    if (digitBands == 0 || bands[0] == BandColour::Black) {
        return std::nullopt;
    }
    std::int64_t milliohms = 0;
    for (int i = 0; i < digitBands; ++i) {
        const std::optional<int> digit = DigitOf(bands[static_cast<std::size_t>(i)]);
        if (!digit) {
            return std::nullopt;
        }
        // Digits fold most significant first, so yellow then violet gives 47.
        milliohms = milliohms * 10 + *digit;
    }
    const std::optional<int> exponent = MultiplierExponentOf(bands[static_cast<std::size_t>(digitBands)]);
    if (!exponent) {
        return std::nullopt;
    }
    // Multiplies by 10, exponent + 3 times. Red (2) turns 47 into 4 700 000 mΩ. Pink (-3) leaves
    // the digits as milliohms. The largest, 999 with white, is 999 × 10^12 and fits in 64 bits.
    for (int i = 0; i < *exponent + MilliohmsPerOhmExponent; ++i) {
        milliohms *= 10;
    }

    // The tolerance follows the multiplier: index 3 on 4 bands, index 4 on 5 and 6. A 3-band code
    // reads no band and takes None.
    const BandColour tolerance = bandCount == 3 ? BandColour::None : bands[static_cast<std::size_t>(digitBands) + 1];
    if (!Holds(ToleranceBands(bandCount), tolerance)) {
        return std::nullopt;
    }
    std::optional<int> ppmPerKelvin;
    if (bandCount == 6) {
        // On 6 bands the coefficient is the last band, after the tolerance.
        ppmPerKelvin = PpmPerKelvinOf(bands[5]);
        if (!ppmPerKelvin) {
            return std::nullopt;
        }
    }
    // The tolerance passed Holds, so its row has a percentage.
    return DecodedBands{milliohms, *TolerancePercentOf(tolerance), ppmPerKelvin};
}

BandCode EncodeBandsExplained(std::int64_t milliohms, int bandCount, std::optional<double> tolerancePercent,
                              std::optional<int> ppmPerKelvin)
{
    // The checks run in a fixed order, and the refusal names the first that fails: count, sign,
    // digits, size, tolerance, then coefficient.
    const int digitBands = SignificantDigits(bandCount);
    if (digitBands == 0) {
        return Refused(CodeRefusal::BandCount);
    }
    // Checked before the stripping loop below, which would never end on 0.
    if (milliohms <= 0) {
        return Refused(CodeRefusal::NotPositive);
    }
    // milliohms = significand × 10^exponent with exactly digitBands digits in the significand.
    std::int64_t significand = milliohms;
    int exponent = 0;
    // Worked example for 4 700 000 mΩ on 4 bands: stripping trailing zeros leaves 47 with exponent
    // 5. Smallest is 10 and 47 fits, so the multiplier is 5 − 3 = 2 (red), giving yellow, violet,
    // red, gold. On 5 bands 47 is padded to 470 with exponent 4, giving a brown multiplier.
    while (significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    std::int64_t smallest = 1;  // the least significand of digitBands digits, 10 or 100
    for (int i = 1; i < digitBands; ++i) {
        smallest *= 10;
    }
    // 4 750 000 on 4 bands strips to 475, more than two digits, so it is refused rather than
    // rounded.
    if (significand >= smallest * 10) {
        return Refused(CodeRefusal::TooManyDigits);
    }
    while (significand < smallest) {
        significand *= 10;
        --exponent;
    }
    // 1 mΩ on 4 bands pads to 10 with exponent −1, so the multiplier is −4, below pink.
    const int multiplier = exponent - MilliohmsPerOhmExponent;
    if (multiplier < SmallestMultiplier) {
        return Refused(CodeRefusal::TooSmall);
    }
    if (multiplier > LargestMultiplier) {
        return Refused(CodeRefusal::TooLarge);
    }

    const std::optional<BandColour> tolerance = ToleranceColour(bandCount, tolerancePercent);
    if (!tolerance) {
        return Refused(CodeRefusal::Tolerance);
    }
    std::optional<BandColour> coefficient;
    if (bandCount == 6) {
        // On 6 bands a coefficient must be given and be one of the table's values. On fewer bands,
        // giving one is refused.
        coefficient = ppmPerKelvin ? CoefficientColour(*ppmPerKelvin) : std::nullopt;
        if (!coefficient) {
            return Refused(CodeRefusal::Coefficient);
        }
    } else if (ppmPerKelvin) {
        return Refused(CodeRefusal::Coefficient);
    }

    BandCode code;
    // place runs from smallest down to 1, so digits come out most significant first: 470 with
    // place 100 gives 4, 7, 0.
    for (std::int64_t place = smallest; place > 0; place /= 10) {
        code.colours.push_back(DigitColour(significand / place % 10));
    }
    // The multiplier was range-checked above, so MultiplierColour always finds it.
    code.colours.push_back(*MultiplierColour(multiplier));
    if (bandCount > 3) {
        // A 3-band code paints no tolerance band, so None is never pushed.
        code.colours.push_back(*tolerance);
    }
    if (coefficient) {
        code.colours.push_back(*coefficient);
    }
    return code;
}

}  // namespace varolis
