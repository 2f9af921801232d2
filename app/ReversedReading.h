// A banded code read from both ends. A resistor has no top: the colours a user
// reads from one end are decoded as they stand and from the other end too,
// and when one of the two readings is the likely one, it is said which and
// why. The colour code finder words the reason.
//
// The ends are judged as a technician judges a part. A gold or silver band at
// one end settles it: no code begins with one. Else, when only one reading is
// a code, that one. Else each reading is a usual part when its value belongs
// to a series that is made at its tolerance (±20 %: E6; ±10 %: E12; ±5 %: E24;
// ±2 %: E48 and E24; ±1 %: E96 and E24; ±0,5 % and finer: E192 and E24, each
// with its subsets), and usual parts are weighed by how common their
// tolerance colour is (brown and gold far more than red, red more than the
// finer ones). The likely reading is the only usual one, or the usual one
// whose tolerance is at least four times as common as the other's; otherwise
// either end may be the first. An everyday part is thus never called read
// from the wrong end: red-red-black-black-brown is 220 Ω ±1 % (E24, brown)
// from its first band and 10 kΩ ±2 % (red) from the other, and the first
// reading stands; brown-brown-black-violet-yellow is 1,1 GΩ ±0,02 % as read
// and 4,7 kΩ ±1 % reversed, the likely one.
#pragma once

#include "app/ColourCode.h"

#include <cstdint>
#include <optional>
#include <span>

namespace varolis {

// Which reading is the likely one.
enum class LikelyEnd : std::uint8_t { Neither, AsRead, Reversed };

// Why it is.
enum class LikelyEndReason : std::uint8_t {
    None,          // Neither: no reading stands out
    GoldOrSilver,  // the other reading begins with a gold or silver band
    OnlyCode,      // the other reading is no code
    OnlyUsual,     // only this reading is a value made at its tolerance
    MoreCommon,    // both are, and this one's tolerance is far more common
};

struct EndReading {
    std::optional<DecodedBands> code;         // nothing when the colours are no code this way round
    BandColour tolerance = BandColour::None;  // the code's tolerance colour
    bool usual = false;                       // its value is made at its tolerance
};

struct BothEnds {
    EndReading asRead;    // from the first band given
    EndReading reversed;  // from the last band given
    LikelyEnd likely = LikelyEnd::Neither;
    LikelyEndReason reason = LikelyEndReason::None;
};

// The series whose values are made at the tolerance of that colour, largest
// first (brown: E96, E24); empty for a colour that is no tolerance. A value of
// a series' subset (E12 of E24) belongs to it.
std::span<const int> SeriesMadeAt(BandColour tolerance);

// How common parts of that tolerance colour are, brown and gold 100, red 20,
// green 10, blue and violet 5, grey, orange and yellow 1; 0 for a colour that
// is no tolerance.
int Commonness(BandColour tolerance);

// Whether the value belongs to a series made at that tolerance.
bool IsUsualValue(std::int64_t milliohms, BandColour tolerance);

// The colours of a code of 3 to 6 bands (in the order of the code, without
// None) read as given and reversed; for another count both readings are no code.
BothEnds ReadBothEnds(std::span<const BandColour> bands);

}  // namespace varolis
