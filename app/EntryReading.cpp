/*
 * Turns one field text into a list of candidate readings. Accepted colour words give a single
 * reading; otherwise the value reader's readings and the marking reader's are joined in an order
 * chosen by the rules for plain numbers and small m. Readings that repeat an earlier value and
 * tolerance are then dropped. The helpers convert each reader's result into an EntryReading and
 * judge whether a reading is a standard E-series value.
 */
#include "app/EntryReading.h"

#include "app/ESeries.h"
#include "app/Marking.h"
#include "platform/Blanks.h"

#include <algorithm>

namespace varolis {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits alone, perhaps with the E that stands for Ω after them ("4700", "47E").
bool IsPlainNumber(std::string_view text)
{
    // A lone E leaves nothing behind and is not a plain number.
    if (!text.empty() && (text.back() == 'E' || text.back() == 'e')) {
        text.remove_suffix(1);
    }
    return !text.empty() && std::ranges::all_of(text, IsDigit);
}

bool IsStandard(const EntryReading& reading)
{
    // A value finer than a milliohm never counts as standard.
    return !reading.finer && SmallestSeriesHolding(reading.milliohms) != 0;
}

std::optional<EntryReading> ValueReading(const MilliohmsReading& value, ReadAs kind)
{
    EntryReading reading{value.milliohms, kind, value.tolerancePercent, {}, {}};
    // A refused finer value that still reports micro-ohms becomes a reading with milliohms 0 and
    // finer set; any other refusal gives no reading.
    if (value.refusal == MilliohmsRefusal::FinerThanMilliohm && value.microohms) {
        reading.milliohms = 0;
        reading.finer = FinerValue{*value.microohms, value.microohmsExact};
        return reading;
    }
    return value.refusal == MilliohmsRefusal::None ? std::optional(reading) : std::nullopt;
}

EntryReading ColoursReading(const std::vector<BandColour>& colours)
{
    EntryReading reading{0, ReadAs::Colours, {}, colours, {}};
    // If the colours do not decode, the reading keeps milliohms 0 and no tolerance.
    if (const std::optional<DecodedBands> code = DecodeBands(colours)) {
        reading.milliohms = code->milliohms;
        reading.tolerancePercent = code->tolerancePercent;
    }
    return reading;
}

ReadAs KindOf(MarkingKind kind)
{
    // Maps MarkingKind by its numeric value onto the ReadAs entries from ThreeDigit on, so both
    // enumerations must keep the same order.
    return static_cast<ReadAs>(static_cast<int>(ReadAs::ThreeDigit) + static_cast<int>(kind));
}

// Whether two readings give the same value with the same tolerance.
bool SameValue(const EntryReading& a, const EntryReading& b)
{
    // Kind and colours are ignored, so of two readings with the same value the earlier, likelier
    // one survives the deduplication in ReadEntry.
    return a.milliohms == b.milliohms && a.finer == b.finer && a.tolerancePercent == b.tolerancePercent;
}

}  // namespace

Entry ReadEntry(std::string_view text, const LocaleFormat& locale, std::span<const std::string> colourNames)
{
    Entry entry;
    entry.colourWords = ReadColourWords(text, colourNames);
    // Accepted colour words end the reading: no value or marking reading is added.
    if (entry.colourWords.refusal == ColourWordsRefusal::None) {
        entry.readings.push_back(ColoursReading(entry.colourWords.colours));
        return entry;
    }

    entry.value = ReadMilliohms(text, locale);
    std::vector<EntryReading> values;
    const auto addValue = [&values](const std::optional<EntryReading>& reading) {
        if (reading) {
            values.push_back(*reading);
        }
    };
    addValue(ValueReading(entry.value, entry.value.smallM ? ReadAs::Milliohms : ReadAs::Value));
    if (entry.value.smallM) {
        addValue(ValueReading(ReadMilliohms(text, locale, SmallM::Mega), ReadAs::Megohms));
    }
    std::vector<EntryReading> markings;
    for (const MarkingReading& marking : ReadMarking(text)) {
        markings.push_back({marking.milliohms, KindOf(marking.kind), marking.tolerancePercent, {}, {}});
    }

    const std::string_view trimmed = Trim(text);
    // Outside plain numbers, values come first only for a small m, so a lettered marking such as
    // 4K7 puts its markings first.
    bool valuesFirst = entry.value.smallM;
    if (IsPlainNumber(trimmed) && !values.empty()) {
        // A lone "0" is not a leading zero. "103" puts markings first because 103 Ω is in no
        // series while the marking's 10 kΩ is.
        const bool leadingZero = trimmed.size() > 1 && trimmed.front() == '0';
        const bool onlyMarkingStandard = !IsStandard(values.front()) && std::ranges::any_of(markings, IsStandard);
        valuesFirst = !leadingZero && !onlyMarkingStandard;
    }
    std::vector<EntryReading> ordered = valuesFirst ? values : markings;
    ordered.insert(ordered.end(), valuesFirst ? markings.begin() : values.begin(),
                   valuesFirst ? markings.end() : values.end());
    for (const EntryReading& reading : ordered) {
        if (std::ranges::none_of(entry.readings,
                                 [&reading](const EntryReading& known) { return SameValue(known, reading); })) {
            entry.readings.push_back(reading);
        }
    }
    return entry;
}

}  // namespace varolis
