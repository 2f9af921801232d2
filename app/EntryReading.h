// What the colour code finder's one value field can hold, and what the user
// most likely means by it: a resistance as people write it (MilliohmText.h),
// a printed marking (Marking.h) or colour names (ColourWords.h). A text may
// mean several things ("4700": 4,7 kΩ, or 470 Ω as an SMD code; "10m": 10 mΩ
// or 10 MΩ; "47E": 47 Ω, or 3,01 MΩ as EIA-96); every distinct reading is
// offered, the likeliest first, never one silently:
//
// - a plain number, digits only (perhaps with an E for Ω: "47E"), is ohms
//   first and its marking second, unless only the marking is a standard
//   value of an E-series or the number starts with 0 ("103": 10 kΩ, then
//   103 Ω; "01E": 1 MΩ, then 1 Ω);
// - a small m is milli first, then mega;
// - a text with the form of a marking with letters ("4K7", "68R", "01C") is
//   its markings first, in the order of MarkingKind, then the value;
// - colour names are the code they name.
#pragma once

#include "app/ColourCode.h"
#include "app/ColourWords.h"
#include "app/MilliohmText.h"
#include "platform/LocaleFormat.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varolis {

// What a reading took the text for.
enum class ReadAs : std::uint8_t {
    Value,       // a resistance as written
    Milliohms,   // a value with a small m read as milli
    Megohms,     // the same with the m read as mega
    ThreeDigit,  // the markings of MarkingKind, in its order
    FourDigit,
    Eia96,
    Letters,
    Colours,  // colour names
};

// A value finer than a milliohm, which no code holds ("1,5 mΩ").
struct FinerValue {
    std::int64_t microohms = 0;
    bool exact = true;  // else rounded down, finer still
    bool operator==(const FinerValue&) const = default;
};

struct EntryReading {
    std::int64_t milliohms = 0;  // 0 for a finer value
    ReadAs kind = ReadAs::Value;
    std::optional<double> tolerancePercent;  // from a letter code's letter, a "±5%", or the colours
    std::vector<BandColour> colours;         // Colours: the code read, in its order
    std::optional<FinerValue> finer;         // the value when it is finer than a milliohm
    bool operator==(const EntryReading&) const = default;
};

// The field read: its readings, the likeliest first, and, when there are
// none, why (the value reader's refusal and, for a text of colour names,
// theirs).
struct Entry {
    std::vector<EntryReading> readings;
    MilliohmsReading value;
    ColourWordsReading colourWords;
};

// Reads the field's text; `colourNames` are the colour names of the user's
// language, by BandColour (see ReadColourWords).
Entry ReadEntry(std::string_view text, const LocaleFormat& locale, std::span<const std::string> colourNames = {});

}  // namespace varolis
