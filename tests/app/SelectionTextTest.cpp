// The selection told in other words: the copied value, whole ohms, words for a
// screen reader, colour names, and the cells' tool tips.

#include "app/SelectionText.h"

#include "tests/support/Locales.h"

#include <gtest/gtest.h>

namespace varolis {
namespace {

TEST(SelectionTextTest, ValueCopiedSpokenAndInOhms)
{
    struct Row {
        ResistorBands bands;
        const char* copied;  // comma settings
        const char* spoken;  // point settings
        const char* ohms;
        const char* colours;
    };
    const Row rows[] = {
        {{4, 7, 2, 0},
         "4,7 k\u03A9 \u00B15%",
         "4.7 kilohms, plus or minus 5 percent",
         "4700",
         "yellow violet red gold"},
        {{1, 0, 0, 0}, "10 \u03A9 \u00B15%", "10 ohms, plus or minus 5 percent", "10", "brown black black gold"},
        {{0, 0, 7, 1}, "0,0 \u03A9 \u00B110%", "0.0 ohms, plus or minus 10 percent", "0", "black black violet silver"},
        {{4, 7, 5, 1},
         "4,7 M\u03A9 \u00B110%",
         "4.7 megohms, plus or minus 10 percent",
         "4700000",
         "yellow violet green silver"},
        {{9, 9, 7, 0},
         "990 M\u03A9 \u00B15%",
         "990 megohms, plus or minus 5 percent",
         "990000000",
         "white white violet gold"},
        {{1, 0, 5, 0},
         "1,0 M\u03A9 \u00B15%",
         "1.0 megohms, plus or minus 5 percent",
         "1000000",
         "brown black green gold"},
        // Past the window's choices: the unit stays MΩ, and indices outside a
        // table have no suffix, no words and no colour name.
        {{1, 0, 9, 0},
         "10.000 M\u03A9 \u00B15%",
         "10,000 megohms, plus or minus 5 percent",
         "10000000000",
         "brown black white gold"},
        {{4, 7, 12, 2}, "47.000.000 M\u03A9", "47,000,000 megohms", "47000000000000", "yellow violet"},
    };
    const LocaleFormat comma = CommaDecimal();
    const LocaleFormat point = PointDecimal();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ohms);
        EXPECT_EQ(ValueWithOhmSign(row.bands, comma), row.copied);
        EXPECT_EQ(ValueInWords(row.bands, point), row.spoken);
        EXPECT_EQ(ValueInOhms(row.bands), row.ohms);
        EXPECT_EQ(ColourNamesOf(row.bands), row.colours);
    }
    // The spoken decimal separator is the locale's as well.
    EXPECT_EQ(ValueInWords({4, 7, 2, 0}, comma), "4,7 kilohms, plus or minus 5 percent");
}

TEST(SelectionTextTest, CellToolTipsNameColourAndMeaning)
{
    struct Row {
        BandColumn column;
        std::uint8_t index;
        bool selectable;
        const char* tip;
    };
    const Row rows[] = {
        {BandColumn::FirstDigit, 1, true, "Brown \u2014 1"},
        {BandColumn::FirstDigit, 0, true, "Black \u2014 0"},
        {BandColumn::SecondDigit, 9, true, "White \u2014 9"},
        {BandColumn::Multiplier, 0, true, "Black \u2014 \u00D71"},
        {BandColumn::Multiplier, 2, true, "Red \u2014 \u00D7100"},
        {BandColumn::Multiplier, 3, true, "Orange \u2014 \u00D71 k"},
        {BandColumn::Multiplier, 4, true, "Yellow \u2014 \u00D710 k"},
        {BandColumn::Multiplier, 7, true, "Violet \u2014 \u00D710 M"},
        {BandColumn::Multiplier, 8, false, "Grey \u2014 not used here"},
        {BandColumn::Multiplier, 9, false, "White \u2014 not used here"},
        {BandColumn::Tolerance, 0, true, "Gold \u2014 \u00B15 %"},
        {BandColumn::Tolerance, 1, true, "Silver \u2014 \u00B110 %"},
        // No cell: no tip.
        {BandColumn::Tolerance, 2, true, ""},
        {BandColumn::SecondDigit, 10, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tip);
        EXPECT_EQ(CellToolTip(row.column, row.index, row.selectable), row.tip);
    }
}

}  // namespace
}  // namespace varolis
