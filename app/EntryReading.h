// What the colour code finder's one value field can hold: a resistance as
// people write it (MilliohmText.h) or a printed marking (Marking.h). A text
// may be both ("102": 1 kΩ as an SMD code, 102 Ω as a value) or several
// markings at once ("68R"); the finder shows each distinct reading and lets
// the user pick one, the first being its first choice.
#pragma once

#include "app/Marking.h"
#include "platform/LocaleFormat.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace varolis {

struct EntryReading {
    std::int64_t milliohms = 0;
    std::optional<MarkingKind> marking;      // the marking read; nothing for a value
    std::optional<double> tolerancePercent;  // from a letter code's letter or a "±5%"
    bool operator==(const EntryReading&) const = default;
};

// The distinct readings of the text: its markings in the order of ReadMarking,
// then the value, unless a marking has already read that value. A text that
// has the form of a marking thus puts the marking first, and a value comes
// first otherwise. Empty when the text is neither; ReadMilliohms then says why.
std::vector<EntryReading> ReadEntry(std::string_view text, const LocaleFormat& locale);

}  // namespace varolis
