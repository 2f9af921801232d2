/*
 * Reads pasted or typed colour names as the bands of a code. ReadColourWords drives it: it refuses
 * any text with a digit, splits the rest into words at blanks and marks, and names each word with
 * ColourNamed against ColourTable, the caller's names and the English aliases. It then checks the
 * band count and tries DecodeBands from the written end, then from the other.
 */
#include "app/ColourWords.h"

#include "app/MilliohmText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace varolis {
namespace {

// Separators between colour names besides blanks.
constexpr std::array<std::string_view, 5> Marks{",", ";", "/", "-", "\u2013"};

// English names besides the program's own.
struct Alias {
    std::string_view name;
    BandColour colour;
};
constexpr std::array<Alias, 2> Aliases{{{"gray", BandColour::Grey}, {"purple", BandColour::Violet}}};

// The length of the separator that starts the text, 0 for none.
std::size_t SeparatorAt(std::string_view text)
{
    // Blanks come before the marks. Whatever BlankAt measures counts as a separator of that
    // length.
    if (const std::size_t blank = BlankAt(text); blank > 0) {
        return blank;
    }
    const auto mark = std::ranges::find_if(Marks, [text](std::string_view m) { return text.starts_with(m); });
    // The length is in bytes, so the multi-byte en dash is skipped whole.
    return mark == Marks.end() ? 0 : mark->size();
}

// The word in small letters: ASCII, and the capitals of Latin-1 (À … Þ but ×)
// that French and German names may start with.
std::string Folded(std::string_view word)
{
    std::string folded(word);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        char& c = folded[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (c == '\xC3' && i + 1 < folded.size()) {
            char& next = folded[i + 1];
            const auto code = static_cast<unsigned char>(next);
            if (code >= 0x80 && code <= 0x9E && code != 0x97) {
                next = static_cast<char>(code + 0x20);
            }
        }
    }
    return folded;
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (const std::size_t separator = SeparatorAt(text.substr(at)); separator > 0) {
            // Runs of separators such as ", " or " - " yield no empty words, because a word is
            // only taken when it has at least one byte.
            if (at > start) {
                words.push_back(text.substr(start, at - start));
            }
            at += separator;
            start = at;
        } else {
            ++at;
        }
    }
    // The last word has no separator after it and is taken here.
    if (at > start) {
        words.push_back(text.substr(start, at - start));
    }
    return words;
}

std::optional<BandColour> ColourNamed(std::string_view word, std::span<const std::string> names)
{
    const std::string folded = Folded(word);
    // None is the name of a missing band, not a colour one can read.
    for (std::size_t i = 0; i + 1 < ColourTable.size(); ++i) {
        // Both sides are folded, so the user's names match in any case. An empty name is skipped
        // so that it can never match.
        if (folded == ColourTable[i].name || (i < names.size() && !names[i].empty() && folded == Folded(names[i]))) {
            return static_cast<BandColour>(i);
        }
    }
    const auto alias = std::ranges::find(Aliases, folded, &Alias::name);
    return alias == Aliases.end() ? std::nullopt : std::optional(alias->colour);
}

ColourWordsReading Refused(ColourWordsRefusal refusal, std::string_view word = {})
{
    ColourWordsReading reading;
    reading.refusal = refusal;
    reading.word = word;
    return reading;
}

}  // namespace

ColourWordsReading ReadColourWords(std::string_view text, std::span<const std::string> names)
{
    // A digit marks a value or marking, so "4k7" is refused as NotColours rather than reported as
    // an unknown word.
    if (std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return Refused(ColourWordsRefusal::NotColours);
    }
    ColourWordsReading reading;
    std::optional<std::string_view> unknown;
    for (const std::string_view word : Words(text)) {
        if (const std::optional<BandColour> colour = ColourNamed(word, names)) {
            reading.colours.push_back(*colour);
        } else if (!unknown) {
            unknown = word;
        }
    }
    // NotColours comes before UnknownWord: a text with no colour word at all is treated as
    // something other than colours.
    if (reading.colours.empty()) {
        return Refused(ColourWordsRefusal::NotColours);
    }
    if (unknown) {
        return Refused(ColourWordsRefusal::UnknownWord, *unknown);
    }
    const std::size_t count = reading.colours.size();
    if (count == 1 && reading.colours.front() == BandColour::Black) {
        return reading;  // the one black band of a zero-ohm link
    }
    if (count < 3 || count > 6) {
        return Refused(ColourWordsRefusal::BandCount);
    }
    // The written order is tried first, so a code that reads from both ends keeps its order. Only
    // when it fails are the colours left reversed and marked so.
    if (!DecodeBands(reading.colours)) {
        std::ranges::reverse(reading.colours);
        if (!DecodeBands(reading.colours)) {
            return Refused(ColourWordsRefusal::NoCode);
        }
        reading.reversed = true;
    }
    return reading;
}

}  // namespace varolis
