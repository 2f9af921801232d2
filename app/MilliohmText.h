// Resistances as text, in whole milliohms so that every value is exact: the
// reader of values as people write them ("4700", "4,7k", "4k7", "R47", "47E",
// "4.7 kΩ", "1 000 Ω", "10 Ω ±5%"), which says why it refuses a text, and the
// writer of the colour code finder, whose every text the reader reads back to
// the same value in any locale.
#pragma once

#include "platform/LocaleFormat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varolis {

// Why a text is no resistance.
enum class MilliohmsRefusal : std::uint8_t {
    None,               // read
    Empty,              // nothing but blanks
    Negative,           // a leading minus sign
    NotANumber,         // no digit, a character out of place, or digits grouped wrongly ("4 7", "abc")
    NotAMultiplier,     // one letter after the digits that multiplies nothing ("1q5", "4k7x")
    Exponent,           // a power of ten written with e ("1e4", "4.7E3")
    TwoMultipliers,     // two of those letters
    TwoDecimalMarks,    // two decimal separators, or a separator and a letter inside the digits
    FinerThanMilliohm,  // a value that is not a whole number of milliohms ("1.23456")
    TooLarge,           // past the 64-bit range
    Ambiguous,          // "1,000" where ',' groups thousands in the locale: 1000 or 1?
    NotATolerance,      // "±" followed by anything but a percentage
};

struct MilliohmsReading {
    std::int64_t milliohms = 0;  // the value; for Ambiguous, the reading with the mark grouping thousands
    MilliohmsRefusal refusal = MilliohmsRefusal::None;
    char letter = 0;  // the offending letter of NotAMultiplier; the mark ('.' or ',') of Ambiguous
    // Ambiguous: the reading with the mark as the decimal mark.
    std::int64_t decimalReading = 0;
    // FinerThanMilliohm: the value in micro-ohms, rounded down when it is finer
    // still (microohmsExact false), when that fits 64 bits.
    std::optional<std::int64_t> microohms;
    bool microohmsExact = true;
    // The tolerance written after the value ("±5%", "+/- 0,5 %"), when there is one.
    std::optional<double> tolerancePercent;
    // The multiplier is a small m ("10m", "4m7", "1 mΩ"), which people write
    // for milli and for mega alike.
    bool smallM = false;
};

// How a small m multiplier is read: as milli (SI), or as mega (M).
enum class SmallM : std::uint8_t { Milli, Mega };

// Reads a resistance: digits with one decimal mark, which is '.' or ',', or a
// letter R/r (ohms), m (milli, or mega as `smallM` says), k/K, M or G that
// also multiplies ("4k7", "R47"); a letter may instead follow the number
// ("4.7k", "470R"), after blanks too. The
// locale's thousands separator groups digits by threes ("4,700.5" in English,
// "4.700,5" in German); blanks (also no-break spaces) group them in any
// locale. A single mark that could group thousands or be the decimal mark
// ("1,000" where ',' groups thousands) is refused as Ambiguous with both
// readings. A unit may end the text: "Ω" (U+03A9 or U+2126), "ohm(s)",
// "milliohm(s)", "kilohm(s)", "megohm(s)", "gigohm(s)" in any case, the E of
// schematics and parts lists after the number ("47E"), or the Symbol-font
// "W" ("4,7 kW"), whose κ and Μ are read as k and M ("4,7 κΩ"). A tolerance
// may follow ("±5%", "+/-5 %"). Blanks around the whole text are ignored.
MilliohmsReading ReadMilliohms(std::string_view text, const LocaleFormat& locale, SmallM smallM = SmallM::Milli);

// The length of the blank that starts the text: the space, TAB, CR, LF, or
// the no-break, narrow no-break or thin space that may group digits; 0 when
// it starts with none.
std::size_t BlankAt(std::string_view text);

// The units the finder writes, by power of a thousand: Ω, kΩ, MΩ, GΩ, with
// the ohm sign U+03A9 that the main window's copies use as well.
inline constexpr std::array<std::string_view, 4> ResistanceUnits{"\u03A9", "k\u03A9", "M\u03A9", "G\u03A9"};

// A value as the finder writes it: the number and the index of its unit in
// ResistanceUnits. The unit is the largest that leaves a whole part of 1 or
// more (ohms below 1 Ω, gigohms from 1 GΩ up); the decimals are as many as the
// value needs, at least one on the first decade of a unit as the main window
// writes it ("4,7", "47", "1,0", "4,75"); no thousands separators.
struct ResistanceParts {
    std::string number;
    std::size_t unit = 0;
};
ResistanceParts ResistanceTextParts(std::int64_t milliohms, const LocaleFormat& locale);

// "4,7 kΩ": the parts above with a blank between them.
std::string ResistanceText(std::int64_t milliohms, const LocaleFormat& locale);

// A value in micro-ohms written in a given unit of ResistanceUnits, with the
// decimals it needs and none more ("4,465" for 4 465 000 000 µΩ in kΩ,
// "0,0082" for 8 200 µΩ in Ω). For values finer than a milliohm (standard
// values below the milliohm, tolerance ranges).
std::string MicroohmsInUnit(std::int64_t microohms, std::size_t unit, const LocaleFormat& locale);

// A value in micro-ohms as the finder writes it: as ResistanceText when it is
// a whole number of milliohms, else in the unit its milliohms take, with the
// decimals it needs ("0,0082 Ω", "1,23456 Ω").
std::string MicroohmsText(std::int64_t microohms, const LocaleFormat& locale);

}  // namespace varolis
