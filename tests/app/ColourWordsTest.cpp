// Colour names read as the bands of a code: separators, case, the user's
// language, aliases, a code given from its far end, and what is refused.
#include "app/ColourWords.h"
#include "tests/app/LanguageColourNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varolis {
namespace {

using enum BandColour;

// Reads every row against the German names from ColourNamesIn("de"), so English and German words
// both count as colours. In the "silver ... brown" row the code is read from its far end: the
// colours come back as Brown, Violet, Yellow, Silver, and reversed is set.
TEST(ColourWordsTest, ReadsNamesAsTheProgramAndPeopleWriteThem)
{
    const std::vector<std::string> german = ColourNamesIn("de");
    struct Row {
        const char* text;
        std::vector<BandColour> colours;
        bool reversed;
    };
    // Each row holds the text and the colours expected in reading order. An empty colour list
    // means the text is expected to be refused.
    const Row rows[] = {
        {"yellow violet red gold", {Yellow, Violet, Red, Gold}, false},
        {"  yellow,violet ;red / gold ", {Yellow, Violet, Red, Gold}, false},
        {"YELLOW\u00A0Purple\u2013red-GOLD", {Yellow, Violet, Red, Gold}, false},
        {"gelb violett rot gold", {Yellow, Violet, Red, Gold}, false},
        {"Grün Blau Schwarz Rot Braun", {Green, Blue, Black, Red, Brown}, false},
        {"braun schwarz WEISS silber", {}, false},  // ß has no capital here: an unknown word
        {"braun schwarz Weiß silber", {Brown, Black, White, Silver}, false},
        {"silver yellow violet brown", {Brown, Violet, Yellow, Silver}, true},
        {"black", {Black}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const ColourWordsReading reading = ReadColourWords(row.text, german);
        EXPECT_EQ(reading.colours, row.colours);
        EXPECT_EQ(reading.reversed, row.reversed);
        // The refusal is None exactly when colours are expected. A refused reading therefore never
        // carries colours, and an accepted one always does.
        EXPECT_EQ(reading.refusal == ColourWordsRefusal::None, !row.colours.empty());
    }
}

// Reads with no language list, so a German word such as "violett" is an unknown word. Only the
// UnknownWord rows name a word; every other refusal leaves word empty.
TEST(ColourWordsTest, SaysWhyATextIsNoCode)
{
    struct Row {
        const char* text;
        ColourWordsRefusal refusal;
        const char* word;
    };
    const Row rows[] = {
        {"", ColourWordsRefusal::NotColours, ""},
        {"4k7", ColourWordsRefusal::NotColours, ""},
        {"abc def", ColourWordsRefusal::NotColours, ""},
        {"red 2 red", ColourWordsRefusal::NotColours, ""},                        // digits: a value, not colours
        {"yellow violett red gold", ColourWordsRefusal::UnknownWord, "violett"},  // German, unknown in English
        {"red red", ColourWordsRefusal::BandCount, ""},
        {"brown", ColourWordsRefusal::BandCount, ""},
        {"red red red red red red red", ColourWordsRefusal::BandCount, ""},
        {"gold red gold", ColourWordsRefusal::NoCode, ""},
        {"none red red", ColourWordsRefusal::UnknownWord, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const ColourWordsReading reading = ReadColourWords(row.text);
        EXPECT_EQ(reading.refusal, row.refusal);
        EXPECT_EQ(reading.word, row.word);
        EXPECT_TRUE(reading.colours.empty());
    }
}

}  // namespace
}  // namespace varolis
