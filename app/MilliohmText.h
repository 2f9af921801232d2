// Resistances as text, in whole milliohms so that every value is exact: the
// reader of values as people write them ("4700", "4,7k", "4k7", "R47",
// "4.7 kΩ"), which says why it refuses a text, and the writer that shows a
// value as the main window does, with the decimals the value needs.
#pragma once

#include "platform/LocaleFormat.h"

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
    NotANumber,         // no digit, or a character out of place
    NotAMultiplier,     // a letter other than R r k K M G ("1m5")
    TwoMultipliers,     // two of those letters
    TwoDecimalMarks,    // two decimal separators, or a separator and a letter inside the digits
    FinerThanMilliohm,  // a value that is not a whole number of milliohms
    TooLarge,           // past the 64-bit range
};

struct MilliohmsReading {
    std::int64_t milliohms = 0;
    MilliohmsRefusal refusal = MilliohmsRefusal::None;
    char letter = 0;  // the offending letter of NotAMultiplier
};

// Reads a resistance: digits with one decimal mark, which is '.' or ',' (never
// a thousands separator: "4,700" is 4.7 Ω) or a letter R/r (ohms), k/K, M or
// G that also multiplies ("4k7", "R47"); a letter may instead follow the
// number ("4.7k", "470R"), after blanks too. A unit may end the text: "Ω"
// (U+03A9 or U+2126), "ohm" or "ohms" in any case. Blanks around the whole
// text are ignored.
MilliohmsReading ReadMilliohms(std::string_view text);

// The value of ReadMilliohms, or nullopt when it refuses the text.
std::optional<std::int64_t> ParseMilliohms(std::string_view text);

// The value as FormatOhms writes it (same unit, same least number of
// decimals, the locale's separators), with as many more decimals as the value
// needs to be exact: 4 700 000 gives "4,7 kW" and 4 750 000 "4,75 kW" where
// FormatOhms would round to "4,8 kW". W, k and M are the plain letters that
// the value display draws as Ω, κ and Μ.
std::string FormatMilliohms(std::int64_t milliohms, const LocaleFormat& locale);

}  // namespace varolis
