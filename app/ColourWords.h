// Colour names as people paste or type them ("yellow violet red gold",
// "jaune, violet, rouge, or", "gelb-violett-rot-gold"), read as the bands of a
// code. The finder's value field takes them, so that what the main window's
// "Copy colours" and the finder's own list of colours write reads back to the
// same code. Names are read in English and in one language more (the user's,
// whose words the Qt layer hands in), in any case.
#pragma once

#include "app/ColourCode.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varolis {

// Why a text is no code of colour names.
enum class ColourWordsRefusal : std::uint8_t {
    None,         // read
    NotColours,   // no word of the text is a colour: it is something else
    UnknownWord,  // some words are colours, this one is not
    BandCount,    // colours, but not 1 (a zero-ohm link) or 3 to 6 of them
    NoCode,       // 3 to 6 colours that are no code from either end
};

struct ColourWordsReading {
    // The bands in the order of the code: as written, or reversed when only
    // the other end is a code; {Black} for a zero-ohm link.
    std::vector<BandColour> colours;
    bool reversed = false;
    ColourWordsRefusal refusal = ColourWordsRefusal::None;
    std::string word;  // the word that is no colour (UnknownWord)
};

// Reads the words of the text, separated by blanks, commas, semicolons,
// slashes or hyphens, as colour names: English ones ("grey" or "gray",
// "violet" or "purple") or those of `names` (a name for each BandColour in
// its order, as the program writes them in the user's language; it may be
// empty). A text with a digit is no colour text.
ColourWordsReading ReadColourWords(std::string_view text, std::span<const std::string> names = {});

}  // namespace varolis
