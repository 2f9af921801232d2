// The selection told in other forms: the copied value, whole ohms, and the
// colour and meaning of each cell (the words are SelectionWordsTest's).

#include "app/SelectionText.h"

#include "tests/support/Locales.h"

#include <gtest/gtest.h>

namespace varolis {
namespace {

TEST(SelectionTextTest, ValueCopiedAndInOhms)
{
    struct Row {
        ResistorBands bands;
        const char* copied;  // comma settings
        const char* ohms;
    };
    const Row rows[] = {
        {{4, 7, 2, 0}, "4,7 k\u03A9 \u00B15%", "4700"},
        {{1, 0, 0, 0}, "10 \u03A9 \u00B15%", "10"},
        {{0, 0, 7, 1}, "0,0 \u03A9 \u00B110%", "0"},
        {{4, 7, 5, 1}, "4,7 M\u03A9 \u00B110%", "4700000"},
        {{9, 9, 7, 0}, "990 M\u03A9 \u00B15%", "990000000"},
        {{1, 0, 5, 0}, "1,0 M\u03A9 \u00B15%", "1000000"},
        // Past the window's choices: the unit stays MΩ, and indices outside a
        // table have no suffix.
        {{1, 0, 9, 0}, "10.000 M\u03A9 \u00B15%", "10000000000"},
        {{4, 7, 12, 2}, "47.000.000 M\u03A9", "47000000000000"},
    };
    const LocaleFormat comma = CommaDecimal();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ohms);
        EXPECT_EQ(ValueWithOhmSign(row.bands, comma), row.copied);
        EXPECT_EQ(ValueInOhms(row.bands), row.ohms);
    }
}

TEST(SelectionTextTest, CellsHaveColourAndMeaning)
{
    struct Row {
        BandColumn column;
        std::uint8_t index;
        std::optional<BandColour> colour;
        const char* meaning;
    };
    const Row rows[] = {
        {BandColumn::FirstDigit, 1, BandColour::Brown, "1"},
        {BandColumn::FirstDigit, 0, BandColour::Black, "0"},
        {BandColumn::SecondDigit, 9, BandColour::White, "9"},
        {BandColumn::Multiplier, 0, BandColour::Black, "\u00D71"},
        {BandColumn::Multiplier, 2, BandColour::Red, "\u00D7100"},
        {BandColumn::Multiplier, 3, BandColour::Orange, "\u00D71 k"},
        {BandColumn::Multiplier, 4, BandColour::Yellow, "\u00D710 k"},
        {BandColumn::Multiplier, 7, BandColour::Violet, "\u00D710 M"},
        {BandColumn::Multiplier, 8, BandColour::Grey, "\u00D7100 M"},
        {BandColumn::Multiplier, 9, BandColour::White, ""},
        {BandColumn::Tolerance, 0, BandColour::Gold, "\u00B15 %"},
        {BandColumn::Tolerance, 1, BandColour::Silver, "\u00B110 %"},
        // No cell: no colour, no meaning.
        {BandColumn::Tolerance, 2, std::nullopt, ""},
        {BandColumn::SecondDigit, 10, std::nullopt, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.column) << ' ' << int(row.index));
        EXPECT_EQ(ColourIn(row.column, row.index), row.colour);
        EXPECT_EQ(MeaningIn(row.column, row.index), row.meaning);
    }
}

}  // namespace
}  // namespace varolis
