// The calculator's selection told in other forms than the value display's:
// the value as it is copied to the clipboard (with the ohm sign and Latin unit
// prefixes, or in whole ohms), and what each cell means for the tool tips. The main window's copy actions take their texts
// from here; SelectionWords.h words the rest in the user's language.
#pragma once

#include "app/ResistorBands.h"
#include "platform/LocaleFormat.h"

#include <cstdint>
#include <string>

namespace varolis {

// "4,7 kΩ ±5%": the displayed value with the ohm sign, k and M kept Latin.
std::string ValueWithOhmSign(const ResistorBands& bands, const LocaleFormat& locale);

// "4700": the value in whole ohms, without separators.
std::string ValueInOhms(const ResistorBands& bands);

// What selecting a cell means, from its colour: "1" for a digit, "×10 k" for a
// multiplier up to ×100 M, "±5 %" for a tolerance; empty for an index that
// means nothing there.
std::string MeaningIn(BandColumn column, std::uint8_t index);

}  // namespace varolis
