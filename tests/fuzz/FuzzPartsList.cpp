// libFuzzer target: the reader of pasted lists of parts on any text, under a
// locale that groups with ',' and one with a comma for decimals and a
// no-break space between thousands. Its values are parts, ascending and
// distinct; each refused piece is a non-empty piece of the text on a line of
// it, refused for the reason its reading gives; and the values written one a
// line as the combinations write parts read back to the same list.
#include "app/Combinations.h"
#include "app/PartsList.h"
#include "app/PartsNetwork.h"
#include "tests/support/Locales.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(std::string_view text, const varolis::LocaleFormat& locale)
{
    const varolis::PartsListReading list = varolis::ReadPartsList(text, locale);
    if (!std::is_sorted(list.values.begin(), list.values.end()) ||
        std::adjacent_find(list.values.begin(), list.values.end()) != list.values.end() ||
        std::any_of(list.values.begin(), list.values.end(),
                    [](std::int64_t value) { return value <= 0 || value > varolis::LargestPartMilliohms; })) {
        std::abort();
    }
    if (list.tolerancePercent && !(*list.tolerancePercent >= 0.0)) {
        std::abort();
    }
    const std::size_t lines = 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
                              static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
    for (const varolis::RefusedPiece& piece : list.refused) {
        const bool unread = piece.reading.refusal != varolis::MilliohmsRefusal::None;
        if (piece.text.empty() || text.find(piece.text) == std::string_view::npos || piece.line < 1 ||
            piece.line > lines || unread != (piece.refusal == varolis::PieceRefusal::NotAValue) ||
            (piece.refusal == varolis::PieceRefusal::NoResistance && piece.reading.milliohms > 0) ||
            (piece.refusal == varolis::PieceRefusal::PastLargestPart &&
             piece.reading.milliohms <= varolis::LargestPartMilliohms)) {
            std::abort();
        }
    }
    std::string written;
    for (const std::int64_t value : list.values) {
        written += varolis::PartCode(value) + "\n";
    }
    const varolis::PartsListReading again = varolis::ReadPartsList(written, locale);
    if (again.values != list.values || !again.refused.empty()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text, varolis::LocaleWith(".", ","));
    Check(text, varolis::LocaleWith(",", "\u00A0"));
    return 0;
}
