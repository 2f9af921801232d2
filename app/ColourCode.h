// The resistor colour code of IEC 60062, the one model of it in the program:
// a table of what each colour is (its name, the paint of its band) and means
// (a digit, a multiplier, a tolerance, a temperature coefficient), and codes
// of 3 to 6 bands read and written with it. The main window's four columns
// (ResistorBands.h) take their colours and tolerances from this table, and so
// does the colour code finder. Values are whole milliohms (0.47 Ω is 470, 4k7
// is 4 700 000), so decoding and encoding are exact.
//
// Codes: 3 bands are two digits and a multiplier (±20 %); 4 bands two digits,
// multiplier and tolerance; 5 bands three digits, multiplier and tolerance;
// 6 bands as 5, then the temperature coefficient. The first band is never black.
#pragma once

#include "platform/LocaleFormat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varolis {

using Colour = std::uint32_t;  // 0x00BBGGRR

// Black .. White in the order of the digits they stand for, then the colours
// that are no digit; None is the missing tolerance band of a 3-band code.
enum class BandColour : std::uint8_t {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White,
    Gold,
    Silver,
    Pink,
    None
};

// What a colour is and means, in the order of BandColour.
struct ColourFacts {
    std::string_view name;                   // as the program writes it in English: "black"
    std::optional<Colour> paint;             // the band's fill; nothing for None
    std::optional<int> multiplierExponent;   // ohms × 10^exponent
    std::optional<int> toleranceHundredths;  // ±5 % is 500
    std::optional<int> ppmPerKelvin;
};
inline constexpr std::array<ColourFacts, 14> ColourTable{{
    {"black", 0x000000, 0, {}, 250},
    {"brown", 0x000080, 1, 100, 100},
    {"red", 0x0000FF, 2, 200, 50},
    {"orange", 0x0080FF, 3, 5, 15},
    {"yellow", 0x00FFFF, 4, 2, 25},
    {"green", 0x008000, 5, 50, 20},
    {"blue", 0xFF0000, 6, 25, 10},
    {"violet", 0x800080, 7, 10, 5},
    {"grey", 0x808080, 8, 1, 1},
    {"white", 0xFFFFFF, 9, {}, {}},
    {"gold", 0x01CDF1, -1, 500, {}},
    {"silver", 0xC0C0C0, -2, 1000, {}},
    {"pink", 0xB469FF, -3, {}, {}},
    {"none", {}, {}, 2000, {}},  // the missing tolerance band of a 3-band code: ±20 %
}};

// The row of ColourTable for a colour; null for a value outside the enumeration.
constexpr const ColourFacts* FactsOf(BandColour c)
{
    const auto index = static_cast<std::size_t>(c);
    return index < ColourTable.size() ? &ColourTable[index] : nullptr;
}

// The fill of a colour that has one; for tables built from this one.
constexpr Colour PaintOf(BandColour c)
{
    const auto index = static_cast<std::size_t>(c);
    return index < ColourTable.size() ? ColourTable[index].paint.value_or(Colour{}) : Colour{};
}

// The colour the band is painted with; nothing for None.
std::optional<Colour> BandColourValue(BandColour c);

// What a band of that colour means in each place; nothing where it has no meaning.
std::optional<int> DigitOf(BandColour c);
std::optional<int> MultiplierExponentOf(BandColour c);   // in ohms: pink -3 … white 9
std::optional<double> TolerancePercentOf(BandColour c);  // None gives 20
std::optional<int> PpmPerKelvinOf(BandColour c);

// The colours of the digits, black (0) … white (9).
std::span<const BandColour> DigitBands();
// The colours of the multiplier, smallest first: pink (×0.001), silver, gold,
// black (×1) … white (×10^9).
std::span<const BandColour> MultiplierBands();

// The tolerance colours a code of that many bands may carry: None alone for 3
// bands; brown, red, orange, yellow, green, blue, violet, grey, gold and silver
// for 4 to 6; nothing for other counts.
std::span<const BandColour> ToleranceBands(int bandCount);
// The tolerance of a code that names none: None (±20 %) on 3 bands, gold on 4,
// brown on 5 and 6 (and on other counts, which have no code).
BandColour DefaultTolerance(int bandCount);
// The colours of the temperature coefficient, black (250 ppm/K) … grey (1 ppm/K).
std::span<const BandColour> CoefficientBands();

// The tolerance of a tolerance colour as "±5%" or "±0,05%", with the
// locale's decimal separator ("±20%" for None); empty for the other colours.
std::string ToleranceText(BandColour c, const LocaleFormat& locale);

// The tolerance colour of a code of that many bands for a tolerance in
// percent (matched within 1e-9); nothing when that count has none.
std::optional<BandColour> ToleranceColourOf(double tolerancePercent, int bandCount);

// The values a part of that value and tolerance colour may have, in whole
// micro-ohms (rounded to the nearest): 4,7 kΩ gold gives 4,465 … 4,935 kΩ.
// Nothing for a colour without a tolerance, or a value below 0 or above 999 GΩ.
struct ToleranceRange {
    std::int64_t lowMicroohms;
    std::int64_t highMicroohms;
};
std::optional<ToleranceRange> RangeOf(std::int64_t milliohms, BandColour tolerance);

struct DecodedBands {
    std::int64_t milliohms;
    double tolerancePercent;
    std::optional<int> ppmPerKelvin;
};

// The value of 3 to 6 bands; nullopt for another count or when a band holds a
// colour that has no meaning in its place.
std::optional<DecodedBands> DecodeBands(std::span<const BandColour> bands);

// Why a value has no code of the asked kind.
enum class CodeRefusal : std::uint8_t {
    None,
    BandCount,      // not 3 to 6 bands
    NotPositive,    // 0 or less: the first band would be black
    TooManyDigits,  // more significant digits than the code carries
    TooSmall,       // would need a multiplier below pink (×0.001)
    TooLarge,       // would need a multiplier above white (×10^9)
    Tolerance,      // no tolerance colour of that value for that many bands
    Coefficient,    // missing on 6 bands, or given for fewer, or without colour
};

struct BandCode {
    std::vector<BandColour> colours;  // empty unless refusal is None
    CodeRefusal refusal = CodeRefusal::None;
};

// The colours of a value for 3 to 6 bands, or why there are none. An absent
// tolerance is gold on 4 bands, brown on 5 and 6; on 3 bands it must be absent
// or 20. The coefficient is required on 6 bands and refused on fewer.
// Tolerances match the table's values within 1e-9.
BandCode EncodeBandsExplained(std::int64_t milliohms, int bandCount, std::optional<double> tolerancePercent = {},
                              std::optional<int> ppmPerKelvin = {});

}  // namespace varolis
