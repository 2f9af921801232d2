// The calculator's selection told in other words than the value display's:
// the value as it is copied to the clipboard (with the ohm sign and Latin unit
// prefixes, or in whole ohms), the value as a screen reader says it, the
// colours by name, and what each colour cell means for the tool tips. The main
// window's copy actions, accessible names and tool tips take their texts from
// here.
#pragma once

#include "app/ResistorBands.h"
#include "platform/LocaleFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace varolis {

// The four columns of cells, in the order of the bands on the resistor.
enum class BandColumn : std::uint8_t { FirstDigit, SecondDigit, Multiplier, Tolerance };

// "4,7 kΩ ±5%": the displayed value with the ohm sign, k and M kept Latin.
std::string ValueWithOhmSign(const ResistorBands& bands, const LocaleFormat& locale);

// "4700": the value in whole ohms, without separators.
std::string ValueInOhms(const ResistorBands& bands);

// "4.7 kilohms, plus or minus 5 percent" (the locale's decimal separator).
std::string ValueInWords(const ResistorBands& bands, const LocaleFormat& locale);

// "yellow violet red gold": the four bands' colour names, first band first.
std::string ColourNamesOf(const ResistorBands& bands);

// The colour name of a column's cell ("yellow"); empty for an index without a cell.
std::string_view ColourNameIn(BandColumn column, std::uint8_t index);

// What selecting a cell means: "1" for a digit, "×10 k" for a multiplier,
// "±5 %" for a tolerance; empty for an index that means nothing there.
std::string MeaningIn(BandColumn column, std::uint8_t index);

// A cell's tool tip, its colour and meaning: "Yellow — ×10 k"; a cell the user
// cannot select reads "Grey — not used here".
std::string CellToolTip(BandColumn column, std::uint8_t index, bool selectable);

}  // namespace varolis
