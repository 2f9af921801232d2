// The calculator's band model: the four selected band indices of a four-band
// resistor, the cells of the main window's four columns that give each index
// its colour (from the colour code of ColourCode.h, the one the finder uses
// too), the value in ohms that the indices encode and the text that shows it.
// The main window holds one ResistorBands and turns every click on a colour
// cell into one band change; everything here is plain data and arithmetic,
// usable without a window.
#pragma once

#include "app/ColourCode.h"
#include "platform/LocaleFormat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace varolis {

struct ResistorBands {
    std::uint8_t FirstDigit = 0, SecondDigit = 0, Multiplier = 0, Tolerance = 0;
    bool operator==(const ResistorBands&) const = default;
};

// The four columns of cells, in the order of the bands on the resistor.
enum class BandColumn : std::uint8_t { FirstDigit, SecondDigit, Multiplier, Tolerance };

// A colour cell of the main window: the colour it selects and its caption.
struct ColourCell {
    BandColour colour;
    std::string_view caption;
};

// A column's cells, index 0 at the top; the first `selectable` can be chosen.
struct ColumnCells {
    std::span<const ColourCell> cells;
    std::uint8_t selectable;
};

inline constexpr std::array<ColourCell, 10> DigitCells{{
    {BandColour::Black, "0"},
    {BandColour::Brown, "1"},
    {BandColour::Red, "2"},
    {BandColour::Orange, "3"},
    {BandColour::Yellow, "4"},
    {BandColour::Green, "5"},
    {BandColour::Blue, "6"},
    {BandColour::Violet, "7"},
    {BandColour::Grey, "8"},
    {BandColour::White, "9"},
}};
// ×1 to ×10 M; grey and white complete the code on screen, uncaptioned.
inline constexpr std::array<ColourCell, 10> MultiplierCells{{
    {BandColour::Black, " x 1"},
    {BandColour::Brown, " x 10"},
    {BandColour::Red, " x 100"},
    {BandColour::Orange, " x 1k"},
    {BandColour::Yellow, " x 10k"},
    {BandColour::Green, " x 100k"},
    {BandColour::Blue, "x 1M"},
    {BandColour::Violet, "x 10M"},
    {BandColour::Grey, ""},
    {BandColour::White, ""},
}};
inline constexpr std::array<ColourCell, 2> ToleranceCells{{
    {BandColour::Gold, "Or"},
    {BandColour::Silver, "Ag"},
}};

// The cells of a column: the digits black .. white, the multipliers black
// (×1) .. white of which black .. violet can be chosen, the tolerances gold
// and silver.
constexpr ColumnCells CellsOf(BandColumn column)
{
    switch (column) {
    case BandColumn::FirstDigit:
    case BandColumn::SecondDigit:
        return {DigitCells, static_cast<std::uint8_t>(DigitCells.size())};
    case BandColumn::Multiplier:
        return {MultiplierCells, 8};
    case BandColumn::Tolerance:
        return {ToleranceCells, static_cast<std::uint8_t>(ToleranceCells.size())};
    }
    return {};
}

// The colour of a column's cell (yellow); nothing for an index without a cell.
std::optional<BandColour> ColourIn(BandColumn column, std::uint8_t index);

// The cells' colours as the layout gives them: the digits and multipliers,
// black .. white; the tolerances, gold and silver.
extern const std::array<Colour, 10> BandColours;
extern const std::array<Colour, 2> ToleranceColours;
// " W", " kW", " MW": W stands for the ohm sign, which the value display draws.
extern const std::array<std::string_view, 3> OhmUnits;

// The tolerance of each tolerance cell in percent: gold 5, silver 10.
extern const std::array<std::uint8_t, 2> TolerancePercents;

// " ±5%" for gold, " ±10%" for silver, empty for any other index: the
// tolerance of the cell's colour after " ±".
std::string ToleranceSuffix(std::uint8_t tolerance);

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
