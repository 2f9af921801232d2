#include "app/EntryReading.h"

#include "app/MilliohmText.h"

#include <algorithm>

namespace varolis {

std::vector<EntryReading> ReadEntry(std::string_view text, const LocaleFormat& locale)
{
    std::vector<EntryReading> readings;
    for (const MarkingReading& marking : ReadMarking(text)) {
        readings.push_back({marking.milliohms, marking.kind, marking.tolerancePercent});
    }
    const MilliohmsReading value = ReadMilliohms(text, locale);
    const bool read = value.refusal == MilliohmsRefusal::None;
    if (read && std::ranges::none_of(
                    readings, [&value](const EntryReading& reading) { return reading.milliohms == value.milliohms; })) {
        readings.push_back({value.milliohms, std::nullopt, value.tolerancePercent});
    }
    return readings;
}

}  // namespace varolis
