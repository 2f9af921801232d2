// The finder's field: values, markings, colour names and the texts that are
// several of them, each distinct reading once, the likeliest first.
#include "app/EntryReading.h"
#include "tests/app/LanguageColourNames.h"
#include "tests/support/Locales.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace varolis {

// Failures name the readings: "4700000 mΩ as 0".
void PrintTo(const EntryReading& reading, std::ostream* out)
{
    *out << reading.milliohms << " m\u03A9 as " << static_cast<int>(reading.kind);
    if (reading.finer) {
        *out << " (" << reading.finer->microohms << " \u00B5\u03A9)";
    }
    if (reading.tolerancePercent) {
        *out << " \u00B1" << *reading.tolerancePercent << '%';
    }
}

namespace {

using enum ReadAs;

EntryReading R(std::int64_t milliohms, ReadAs kind, std::optional<double> tolerance = {},
               std::vector<BandColour> colours = {})
{
    return {milliohms, kind, tolerance, std::move(colours), {}};
}

EntryReading Finer(std::int64_t microohms, ReadAs kind)
{
    return {0, kind, {}, {}, FinerValue{microohms, true}};
}

TEST(EntryReadingTest, ReadsWhatTheTextMostLikelyMeansFirst)
{
    struct Row {
        const char* text;
        std::vector<EntryReading> readings;
    };
    const Row rows[] = {
        // A plain number is ohms, then its SMD code…
        {"4700", {R(4'700'000, Value), R(470'000, FourDigit)}},
        {"470", {R(470'000, Value), R(47'000, ThreeDigit)}},
        {"100", {R(100'000, Value), R(10'000, ThreeDigit)}},
        {"1000", {R(1'000'000, Value), R(100'000, FourDigit)}},
        {"102", {R(102'000, Value), R(1'000'000, ThreeDigit)}},  // 102 Ω is an E96 value
        // … unless only the code is a standard value.
        {"103", {R(10'000'000, ThreeDigit), R(103'000, Value)}},
        {"472", {R(4'700'000, ThreeDigit), R(472'000, Value)}},
        {"4701", {R(4'700'000, FourDigit), R(4'701'000, Value)}},
        {"000", {R(0, ThreeDigit)}},  // no value starts with 0: the marking, read once
        {"47", {R(47'000, Value)}},   // no marking: the value alone
        // A small m is milli, then mega; the letter code reads mega too, once.
        {"10m", {R(10, Milliohms), R(10'000'000'000, Megohms)}},
        {"1m5", {Finer(1'500, Milliohms), R(1'500'000'000, Megohms)}},
        {"4m7", {Finer(4'700, Milliohms), R(4'700'000'000, Megohms)}},
        {"2.2 m\u03A9", {Finer(2'200, Milliohms), R(2'200'000'000, Megohms)}},
        {"10 milliohms", {R(10, Value)}},
        // E for the ohm, then the EIA-96 code; a leading 0 is the code's.
        {"47E", {R(47'000, Value), R(3'010'000'000, Eia96)}},
        {"01E", {R(1'000'000'000, Eia96), R(1'000, Value)}},
        // Texts with the letters of a marking: the markings first.
        {"01C", {R(10'000'000, Eia96)}},
        {"68X", {R(49'900, Eia96)}},
        {"4R7", {R(4'700, ThreeDigit)}},  // the value reads the same: once
        {"R47", {R(470, ThreeDigit)}},
        {"4K7J", {R(4'700'000, Letters, 5.0)}},
        {"68R", {R(68'000, ThreeDigit), R(4'990, Eia96)}},
        {"4k7", {R(4'700'000, Letters)}},
        {"4,7 k\u03A9 \u00B15%", {R(4'700'000, Value, 5.0)}},
        {"1,23456", {Finer(1'234'560, Value)}},
        // Colour names: the code they name.
        {"yellow violet red gold",
         {R(4'700'000, Colours, 5.0, {BandColour::Yellow, BandColour::Violet, BandColour::Red, BandColour::Gold})}},
        {"black", {R(0, Colours, {}, {BandColour::Black})}},
        {"4k7x", {}},
        {"yellow violet purpel gold", {}},
        {"", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ReadEntry(row.text, CommaDecimal()).readings, row.readings);
    }
}

TEST(EntryReadingTest, SaysWhyATextHasNoReading)
{
    const Entry value = ReadEntry("4k7x", CommaDecimal());
    EXPECT_EQ(value.value.refusal, MilliohmsRefusal::NotAMultiplier);
    EXPECT_EQ(value.colourWords.refusal, ColourWordsRefusal::NotColours);

    const Entry colours = ReadEntry("yellow violet purpel gold", CommaDecimal());
    EXPECT_TRUE(colours.readings.empty());
    EXPECT_EQ(colours.colourWords.refusal, ColourWordsRefusal::UnknownWord);
    EXPECT_EQ(colours.colourWords.word, "purpel");
}

// What the program copies reads back: the main window's colours in the
// user's language, the finder's list of colours, a code given from its far end.
TEST(EntryReadingTest, ReadsColourNamesInEnglishAndTheUsersLanguage)
{
    const std::vector<std::string> french = ColourNamesIn("fr");
    struct Row {
        const char* text;
        std::vector<BandColour> colours;
        std::int64_t milliohms;
        double tolerance;
    };
    using enum BandColour;
    const Row rows[] = {
        {"jaune violet rouge or", {Yellow, Violet, Red, Gold}, 4'700'000, 5},
        {"Marron, Noir, Noir, Rouge, Marron", {Brown, Black, Black, Red, Brown}, 10'000'000, 1},
        {"red-red-brown", {Red, Red, Brown}, 220'000, 20},
        {"Gray gray black silver", {Grey, Grey, Black, Silver}, 88'000, 10},
        {"gold red violet yellow", {Yellow, Violet, Red, Gold}, 4'700'000, 5},  // given from its far end
        {"brown black black red brown red", {Brown, Black, Black, Red, Brown, Red}, 10'000'000, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Entry entry = ReadEntry(row.text, CommaDecimal(), french);
        ASSERT_EQ(entry.readings.size(), 1u);
        const EntryReading& reading = entry.readings.front();
        EXPECT_EQ(reading.kind, Colours);
        EXPECT_EQ(reading.colours, row.colours);
        EXPECT_EQ(reading.milliohms, row.milliohms);
        EXPECT_EQ(reading.tolerancePercent, row.tolerance);
    }
}

}  // namespace
}  // namespace varolis
