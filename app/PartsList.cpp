/*
 * Reads a pasted parts list: Pieces cuts the text into trimmed pieces tagged with their line, and
 * ReadPartsList reads each piece whole, falls back to WordReadings only when the reader refuses
 * it, and sends any piece that gives no part to the refused list with its reason. The values taken
 * are sorted and made distinct at the end, and the largest tolerance seen is kept.
 */
#include "app/PartsList.h"

#include "app/Combinations.h"

#include <algorithm>

namespace varolis {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

struct Piece {
    std::string_view text;
    std::size_t line;
};

// The text cut at line breaks (LF, CR LF or CR), tabs, semicolons and commas
// followed by a blank.
std::vector<Piece> Pieces(std::string_view text)
{
    std::vector<Piece> pieces;
    std::size_t line = 1;
    std::size_t start = 0;
    // The step past the end acts as a line break, so the last piece is pushed even without a final
    // newline; `next` is false there, so nothing past the end is read.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '\n';
        const bool next = i + 1 < text.size();
        if (c != '\n' && c != '\r' && c != '\t' && c != ';' && !(c == ',' && next && IsBlank(text[i + 1]))) {
            continue;
        }
        pieces.push_back({Trimmed(text.substr(start, i - start)), line});
        start = i + 1;
        if (c == '\n' || (c == '\r' && !(next && text[i + 1] == '\n'))) {
            ++line;
        }
    }
    return pieces;
}

bool IsPart(const MilliohmsReading& reading)
{
    return reading.refusal == MilliohmsRefusal::None && !reading.smallM && reading.milliohms > 0 &&
           reading.milliohms <= LargestPartMilliohms;
}

// The readings of a piece's words, split at blanks and commas, when every one is a part.
std::optional<std::vector<MilliohmsReading>> WordReadings(std::string_view piece, const LocaleFormat& locale)
{
    std::vector<MilliohmsReading> readings;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= piece.size(); ++i) {
        if (i < piece.size() && !IsBlank(piece[i]) && piece[i] != ',') {
            continue;
        }
        const std::string_view word = piece.substr(start, i - start);
        start = i + 1;
        if (word.empty()) {
            continue;
        }
        readings.push_back(ReadMilliohms(word, locale));
        // One word that is not a part refuses the whole piece, so none of its words are taken.
        if (!IsPart(readings.back())) {
            return std::nullopt;
        }
    }
    return readings;
}

}  // namespace

PartsListReading ReadPartsList(std::string_view text, const LocaleFormat& locale)
{
    PartsListReading list;
    const auto take = [&list](const MilliohmsReading& reading) {
        list.values.push_back(reading.milliohms);
        if (reading.tolerancePercent) {
            list.tolerancePercent = std::max(list.tolerancePercent.value_or(0.0), *reading.tolerancePercent);
        }
    };
    for (const Piece& piece : Pieces(text)) {
        if (piece.text.empty()) {
            continue;
        }
        const MilliohmsReading reading = ReadMilliohms(piece.text, locale);
        if (IsPart(reading)) {
            take(reading);
            continue;
        }
        // Only a piece the reader refuses is split; one that reads as 0 Ω or past the largest part
        // is refused as it stands, and one with a small m is never split.
        if (reading.refusal != MilliohmsRefusal::None && !reading.smallM) {
            if (const auto words = WordReadings(piece.text, locale)) {
                std::for_each(words->begin(), words->end(), take);
                continue;
            }
        }
        const PieceRefusal refusal = reading.smallM                              ? PieceRefusal::MilliOrMega
                                     : reading.refusal != MilliohmsRefusal::None ? PieceRefusal::NotAValue
                                     : reading.milliohms <= 0                    ? PieceRefusal::NoResistance
                                                                                 : PieceRefusal::PastLargestPart;
        list.refused.push_back({std::string(piece.text), piece.line, refusal, reading});
    }
    // std::unique drops only adjacent repeats, so the sort must come first.
    std::sort(list.values.begin(), list.values.end());
    list.values.erase(std::unique(list.values.begin(), list.values.end()), list.values.end());
    return list;
}

}  // namespace varolis
