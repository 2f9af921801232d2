// The calculator's band model: the four selected band indices of a four-band
// resistor, the colour code that gives each index its colour, the value in ohms
// that the indices encode and the text that shows it. The main window holds one
// ResistorBands and turns every click on a colour cell into one band change;
// everything here is plain data and arithmetic, usable without a window.
#pragma once

#include "platform/LocaleFormat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace varolis {

struct ResistorBands {
    std::uint8_t FirstDigit = 0, SecondDigit = 0, Multiplier = 0, Tolerance = 0;
    bool operator==(const ResistorBands&) const = default;
};

using Colour = std::uint32_t;  // 0x00BBGGRR

// The colour code shared by the two digit bands and the multiplier, black .. white.
extern const std::array<Colour, 10> BandColours;
extern const std::array<std::string_view, 10> BandColourNames;
// The tolerance band: gold (5 %), silver (10 %).
extern const std::array<Colour, 2> ToleranceColours;
extern const std::array<std::string_view, 2> ToleranceColourNames;
// " W", " kW", " MW": W stands for the ohm sign, which the value display draws.
extern const std::array<std::string_view, 3> OhmUnits;

// The tolerance of each tolerance cell in percent: gold 5, silver 10.
extern const std::array<std::uint8_t, 2> TolerancePercents;

// " ±5%" for gold, " ±10%" for silver, empty for any other index: the
// percent of TolerancePercents after " ±".
std::string_view ToleranceSuffix(std::uint8_t tolerance);

// base^exponent by repeated squaring; exact for powers of ten up to 10^22.
double IntegerPower(double base, unsigned exponent);

// (FirstDigit × 10 + SecondDigit) × 10^Multiplier ohms.
double OhmsOf(const ResistorBands& bands);

// The digits of an integer part with the separator between groups of three
// ("1234567", "." gives "1.234.567").
std::string GroupThousands(std::string_view digits, std::string_view separator);

// The value as a number in ohms, kilo-ohms or mega-ohms with the unit of
// OhmUnits: one decimal below 10 of the unit, none from 10 up ("4,7 kW", "47 kW").
// Values of 10^9 and above stay in mega-ohms without decimals, their integer
// part grouped by threes ("1 000 MW", "99 000 MW").
std::string FormatOhms(double value, const LocaleFormat& locale);

// FormatOhms in its two parts: the number ("4,7") and the unit's index in OhmUnits.
struct OhmsText {
    std::string number;
    std::size_t unit = 0;
};
OhmsText FormatOhmsParts(double value, const LocaleFormat& locale);

}  // namespace varolis
