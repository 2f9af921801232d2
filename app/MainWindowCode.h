// Which values the main window can show, decided in one place: its columns
// offer two digits (the first may be black), the multipliers black (×1) to
// violet (×10⁷) and the tolerances gold and silver. The colour code finder
// asks before it offers "Show in main window" (a colour code's first band is
// never black, so it offers 10 Ω to 990 MΩ), and opens with the main window's
// value; the main window lays out its selectable cells from the same numbers.
#pragma once

#include "app/ResistorBands.h"

#include <cstdint>
#include <optional>

namespace varolis {

// The multiplier cells that can be selected: black (×1) to violet (×10⁷).
inline constexpr std::uint8_t SelectableMultipliers = CellsOf(BandColumn::Multiplier).selectable;

// Why the main window cannot show a value with a tolerance.
enum class MainWindowRefusal : std::uint8_t {
    None,
    Tolerance,  // neither gold (±5 %) nor silver (±10 %)
    Digits,     // more than two significant digits
    Range,      // below 10 Ω or above 990 MΩ (0 included)
};

struct MainWindowCode {
    ResistorBands bands;  // the four columns' indices; all 0 unless refusal is None
    MainWindowRefusal refusal = MainWindowRefusal::None;
};

// The main window's bands for a value in whole milliohms and a tolerance in
// percent (matched within 1e-9), or why there are none; the tolerance is
// judged first.
MainWindowCode MainWindowCodeOf(std::int64_t milliohms, double tolerancePercent);

// The value of bands in whole milliohms, for multipliers up to white (×10⁹);
// nothing for larger ones or digits past 9.
std::optional<std::int64_t> MilliohmsOf(const ResistorBands& bands);

}  // namespace varolis
