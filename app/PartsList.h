// The user's own parts, "in my drawer", pasted as text into the
// standard-parts window: the values it reads, for the combinations and the
// divider to choose from, and the pieces it cannot read, each with its line
// and why, so that the window can show them rather than drop them.
//
// Pieces are separated by line breaks, tabs, semicolons and a comma followed
// by a blank ("10k, 22k"); a comma inside a number stays a decimal mark
// ("4,7 kΩ"). Each piece is read as the finder reads a value (ReadMilliohms:
// "4k7", "4,7 kΩ", "470R ±1%"); a piece that does not read whole is tried
// word by word, split at blanks and commas ("10k 22k 47k", "10k,22k"), and
// taken so when every word reads. A piece with a small m ("10m", "4m7") is
// refused: people write it for milli and for mega alike, and a list is no
// place to guess which.
#pragma once

#include "app/MilliohmText.h"
#include "platform/LocaleFormat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varolis {

// Why a piece gives no part.
enum class PieceRefusal : std::uint8_t {
    NotAValue,        // the value reader refuses it; `reading` says why
    NoResistance,     // 0 Ω: a wire, not a part to combine
    PastLargestPart,  // above LargestPartMilliohms (app/Combinations.h)
    MilliOrMega,      // a small m multiplier: milliohms or megohms?
};

struct RefusedPiece {
    std::string text;      // as written, without the blanks around it
    std::size_t line = 0;  // 1 for the first line
    PieceRefusal refusal = PieceRefusal::NotAValue;
    MilliohmsReading reading;  // the value reader's answer for the whole piece
};

struct PartsListReading {
    std::vector<std::int64_t> values;   // milliohms, ascending and distinct
    std::vector<RefusedPiece> refused;  // in the order of the text
    // The largest tolerance written after a value ("4k7 ±1%"), for the worst cases.
    std::optional<double> tolerancePercent;
};

PartsListReading ReadPartsList(std::string_view text, const LocaleFormat& locale);

}  // namespace varolis
