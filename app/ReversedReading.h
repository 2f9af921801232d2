// A banded code read from both ends. A resistor has no top: the colours a user
// reads from one end are decoded as they stand and from the other end too,
// and when one of the two readings is the likely one, it is said which and
// why. The colour code finder words the reason.
//
// A gold or silver band at one end settles it: no code begins with one. Else,
// when only one reading is a code, that one; else, when both are codes and
// only one is a standard value of the series its tolerance implies (E24 for
// ±5 % and looser, E48 for ±2 %, E96 for ±1 %, E192 for tighter), that one.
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
    OnlyStandard,  // only this reading is a standard value of the series its tolerance implies
};

struct EndReading {
    std::optional<DecodedBands> code;  // nothing when the colours are no code this way round
    int series = 0;                    // the series the code's tolerance implies; 0 without a code
    bool standard = false;             // the value is a member of that series
};

struct BothEnds {
    EndReading asRead;    // from the first band given
    EndReading reversed;  // from the last band given
    LikelyEnd likely = LikelyEnd::Neither;
    LikelyEndReason reason = LikelyEndReason::None;
};

// The series a tolerance implies: 24 for 5 % and more, 48 for 2 % and more,
// 96 for 1 % and more, 192 below.
int SeriesForTolerance(double tolerancePercent);

// The colours of a code of 3 to 6 bands (in the order of the code, without
// None) read as given and reversed; for another count both readings are no code.
BothEnds ReadBothEnds(std::span<const BandColour> bands);

}  // namespace varolis
