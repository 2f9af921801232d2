// The colour code of 3 to 6 bands both ways: a table of codes that decode to a
// value and encode back to the same colours, the refusals of each direction,
// every decodable code of 3 to 5 bands encoding back to itself, and the names
// and texts the finder shows.
#include "app/ColourCode.h"
#include "app/ResistorBands.h"
#include "tests/support/CoreShortcuts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace varolis {

using test::BandColourName;
using test::EncodeBands;

namespace {

using enum BandColour;

// Joins the colours' names, each followed by a space, into the trace text that shows which row
// failed; {Brown, Black, Gold} gives "brown black gold ".
std::string Names(const std::vector<BandColour>& colours)
{
    std::ostringstream names;
    for (const BandColour c : colours) {
        names << BandColourName(c) << ' ';
    }
    return names.str();
}

TEST(ColourCodeTest, CodesDecodeToTheirValueAndEncodeBack)
{
    // One code and what it means: the value in milliohms, the tolerance in percent and the
    // temperature coefficient in ppm per kelvin, which only the 6-band rows carry.
    struct Row {
        std::vector<BandColour> colours;
        std::int64_t milliohms;
        double tolerance;
        std::optional<int> ppm;
        bool defaultTolerance;  // the code's tolerance is the one an absent tolerance gives
    };
    // Values are in milliohms, so {Brown, Black, Gold} reads digits 1 and 0 times gold's 0.1: 10 ×
    // 0.1 Ω = 1 Ω = 1'000 mΩ. Pink's ×0.001 makes {Brown, Black, Pink} 10 mΩ.
    const Row rows[] = {
        // 3 bands: two digits and a multiplier, ±20 %.
        {{Brown, Black, Gold}, 1'000, 20, {}, true},
        {{Yellow, Violet, Red}, 4'700'000, 20, {}, true},
        {{Brown, Black, Pink}, 10, 20, {}, true},
        {{White, White, White}, 99'000'000'000'000, 20, {}, true},
        // 4 bands.
        {{Yellow, Violet, Red, Gold}, 4'700'000, 5, {}, true},
        {{Yellow, Violet, Gold, Gold}, 4'700, 5, {}, true},    // 4.7 Ω
        {{Brown, Black, Silver, Silver}, 100, 10, {}, false},  // 0.1 Ω
        {{Brown, Black, Gold, Brown}, 1'000, 1, {}, false},    // 1 Ω
        {{Brown, Black, Pink, Gold}, 10, 5, {}, true},         // 10 mΩ, the smallest
        {{Red, Red, Black, Red}, 22'000, 2, {}, false},
        {{Brown, Black, Grey, Gold}, 1'000'000'000'000, 5, {}, true},        // 1 GΩ
        {{Brown, Black, White, Silver}, 10'000'000'000'000, 10, {}, false},  // 10 GΩ
        {{Grey, Red, Blue, Orange}, 82'000'000'000, 0.05, {}, false},
        // 5 bands: three digits.
        {{Brown, Black, Black, Pink, Brown}, 100, 1, {}, true},  // 0.1 Ω
        {{Brown, Black, Black, Gold, Green}, 10'000, 0.5, {}, false},
        {{Yellow, Violet, Green, Brown, Brown}, 4'750'000, 1, {}, true},  // a third digit
        {{Red, Red, Black, Black, Blue}, 220'000, 0.25, {}, false},
        {{Brown, Black, Black, Violet, Violet}, 1'000'000'000'000, 0.1, {}, false},
        {{White, White, White, White, Grey}, 999'000'000'000'000, 0.01, {}, false},  // 999 GΩ
        {{Brown, Black, Brown, Silver, Yellow}, 1'010, 0.02, {}, false},
        // 6 bands: as 5, then the temperature coefficient.
        {{Brown, Black, Black, Brown, Brown, Brown}, 1'000'000, 1, 100, true},
        {{Red, Red, Black, Black, Orange, Black}, 220'000, 0.05, 250, false},
        {{Yellow, Violet, Green, Brown, Gold, Grey}, 4'750'000, 5, 1, false},
        {{Brown, Black, Black, Pink, Silver, Violet}, 100, 10, 5, false},
        {{Orange, Orange, Black, Brown, Red, Red}, 3'300'000, 2, 50, false},
        {{Blue, Grey, Black, Red, Brown, Orange}, 68'000'000, 1, 15, true},
        {{Blue, Grey, Black, Red, Brown, Yellow}, 68'000'000, 1, 25, true},
        {{Blue, Grey, Black, Red, Brown, Green}, 68'000'000, 1, 20, true},
        {{Blue, Grey, Black, Red, Brown, Blue}, 68'000'000, 1, 10, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Names(row.colours));
        // ASSERT rather than EXPECT because the lines below dereference the result, so a failed
        // decode ends the test at that row.
        const std::optional<DecodedBands> decoded = DecodeBands(row.colours);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->milliohms, row.milliohms);
        // Tolerances are compared exactly, so the decoder must give back the very double listed,
        // e.g. 0.05 for orange.
        EXPECT_EQ(decoded->tolerancePercent, row.tolerance);
        EXPECT_EQ(decoded->ppmPerKelvin, row.ppm);

        // The band count comes from the row, so encoding must choose the same layout of digit,
        // multiplier, tolerance and coefficient places that the row's colours use.
        const int bands = static_cast<int>(row.colours.size());
        EXPECT_EQ(EncodeBands(row.milliohms, bands, row.tolerance, row.ppm), row.colours);
        // A tolerance a little off, as arithmetic leaves it, still finds its colour.
        EXPECT_EQ(EncodeBands(row.milliohms, bands, row.tolerance + 1e-12, row.ppm), row.colours);
        // Only flagged rows leave out the tolerance. For the others, such as brown black silver
        // silver, an absent tolerance gives another tolerance colour, so the colours would not
        // match.
        if (row.defaultTolerance) {
            EXPECT_EQ(EncodeBands(row.milliohms, bands, std::nullopt, row.ppm), row.colours);
        }
    }
}

TEST(ColourCodeTest, ValuesWithoutACodeOfThatKindAreRefusedWithTheReason)
{
    // A request to encode and the one reason it must be refused for.
    struct Row {
        std::int64_t milliohms;
        int bands;
        std::optional<double> tolerance;
        std::optional<int> ppm;
        CodeRefusal refusal;
    };
    // Examples in milliohms: 4'750'000 mΩ is 475 × 10 Ω, three significant digits, too many for 3
    // or 4 bands. 100 GΩ on 4 bands would be 10 × 10^10 Ω, one step past white's ×10^9, hence
    // TooLarge. 999 GΩ on 4 bands is refused for its three digits rather than for its size.
    const Row rows[] = {
        {4'700'000, 2, {}, {}, CodeRefusal::BandCount},
        {4'700'000, 7, {}, {}, CodeRefusal::BandCount},
        {0, 4, {}, {}, CodeRefusal::NotPositive},  // the first band would be black
        {-4'700, 4, {}, {}, CodeRefusal::NotPositive},
        {4'750'000, 4, {}, {}, CodeRefusal::TooManyDigits},
        {4'750'000, 3, {}, {}, CodeRefusal::TooManyDigits},
        {4'753'000, 5, {}, {}, CodeRefusal::TooManyDigits},
        {1, 4, {}, {}, CodeRefusal::TooSmall},                      // 1 mΩ would be brown black ×0.0001
        {10, 5, {}, {}, CodeRefusal::TooSmall},                     // 10 mΩ needs ×0.0001 with three digits
        {100'000'000'000'000, 4, {}, {}, CodeRefusal::TooLarge},    // 100 GΩ
        {1'000'000'000'000'000, 5, {}, {}, CodeRefusal::TooLarge},  // 1 TΩ
        {999'000'000'000'000, 4, {}, {}, CodeRefusal::TooManyDigits},
        {4'700'000, 4, 20.0, {}, CodeRefusal::Tolerance},  // ±20 % is the 3-band code's only
        {4'700'000, 3, 5.0, {}, CodeRefusal::Tolerance},
        {4'700'000, 5, 3.0, {}, CodeRefusal::Tolerance},
        {4'700'000, 4, 5.0 + 1e-6, {}, CodeRefusal::Tolerance},
        {4'700'000, 4, std::nan(""), {}, CodeRefusal::Tolerance},
        {4'700'000, 6, 1.0, {}, CodeRefusal::Coefficient},   // required on 6 bands
        {4'700'000, 6, 1.0, 30, CodeRefusal::Coefficient},   // no colour
        {4'700'000, 5, 1.0, 100, CodeRefusal::Coefficient},  // only 6 bands carry one
        {4'700'000, 3, {}, 100, CodeRefusal::Coefficient},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.milliohms << " on " << row.bands << " bands");
        // EncodeBandsExplained gives the reason, while EncodeBands gives only an optional. Both
        // must refuse the same requests.
        const BandCode code = EncodeBandsExplained(row.milliohms, row.bands, row.tolerance, row.ppm);
        EXPECT_EQ(code.refusal, row.refusal);
        // A refused code carries no colours at all, not a partial sequence.
        EXPECT_TRUE(code.colours.empty());
        EXPECT_EQ(EncodeBands(row.milliohms, row.bands, row.tolerance, row.ppm), std::nullopt);
    }
}

TEST(ColourCodeTest, ColoursWithoutMeaningInTheirPlaceDoNotDecode)
{
    // Each entry fails in some place: a band count outside 3 to 6, a black or non-digit leading
    // band, a colour with no multiplier meaning, a tolerance or coefficient colour that has none,
    // or a number past the enumeration.
    const std::vector<BandColour> codes[] = {
        {},
        {Brown, Black},
        {Brown, Black, Black, Black, Brown, Brown, Brown},
        {Black, Brown, Red, Gold},  // the first band is never black
        {Black, Brown, Red},
        {Black, Black, Black, Black, Brown},
        {Gold, Black, Red, Gold},  // no digit
        {Brown, Pink, Red, Gold},
        {Brown, Black, None, Gold},          // no multiplier
        {Brown, Black, Black, Gold, White},  // white is no tolerance
        {Brown, Black, Red, None},           // ±20 % is the 3-band code's only
        {Brown, Black, Red, Pink},
        {Brown, Black, Black, Red, None},
        {Brown, Black, Black, Red, Brown, White},  // no coefficient
        {Brown, Black, Black, Red, Brown, Gold},
        {Brown, Black, Black, Red, Brown, None},
        {Brown, Black, static_cast<BandColour>(14), Gold},  // no colour at all
    };
    for (const std::vector<BandColour>& code : codes) {
        SCOPED_TRACE(testing::Message() << code.size() << " bands: " << Names(code));
        // Decoding refuses by returning an empty optional, with no reason given.
        EXPECT_EQ(DecodeBands(code), std::nullopt);
    }
}

// Every colour sequence of 3 to 5 bands that decodes must encode back to the
// same colours from its value and tolerance.
TEST(ColourCodeTest, EveryDecodableCodeEncodesBackToItself)
{
    // Fourteen values, black to none, as the name table below lists. None is counted so that an
    // absent band is tried in every place.
    constexpr int Colours = static_cast<int>(None) + 1;
    for (int bands = 3; bands <= 5; ++bands) {
        // 14^bands gives 2'744, 38'416 and 537'824 combinations for 3, 4 and 5 bands, all well
        // inside int.
        int combinations = 1;
        for (int i = 0; i < bands; ++i) {
            combinations *= Colours;
        }
        int decodable = 0;
        std::vector<BandColour> code(static_cast<std::size_t>(bands));
        for (int n = 0; n < combinations; ++n) {
            // n is read in base 14, with band i taking digit i, least significant first. For 3
            // bands, n = 15 gives brown, brown, black.
            for (int i = 0, rest = n; i < bands; ++i, rest /= Colours) {
                code[static_cast<std::size_t>(i)] = static_cast<BandColour>(rest % Colours);
            }
            const std::optional<DecodedBands> decoded = DecodeBands(code);
            if (!decoded) {
                continue;
            }
            ++decodable;
            // The decoded tolerance is passed back, so 3-band codes give 20 % and must still
            // encode to three bands. ASSERT ends the test at the first code that fails.
            ASSERT_EQ(EncodeBands(decoded->milliohms, bands, decoded->tolerancePercent), code) << Names(code);
        }
        // Digits 9 (first) × 10 …, 13 multipliers, and one tolerance (3 bands) or ten.
        const int digitCodes = bands == 5 ? 900 : 90;
        // This gives 1'170 codes for 3 bands, 11'700 for 4 and 117'000 for 5.
        EXPECT_EQ(decodable, digitCodes * 13 * (bands == 3 ? 1 : 10)) << bands << " bands";
    }
}

TEST(ColourCodeTest, NamesAgreeWithTheMainWindowsTables)
{
    // Indexed by enumerator value, so the enumeration runs black, brown, … white, then gold,
    // silver, pink and none, from 0 to 13.
    const char* names[] = {"black",  "brown", "red",   "orange", "yellow", "green", "blue",
                           "violet", "grey",  "white", "gold",   "silver", "pink",  "none"};
    for (int i = 0; i <= static_cast<int>(None); ++i) {
        EXPECT_EQ(BandColourName(static_cast<BandColour>(i)), names[i]);
    }
    // The main window's cells paint the colours of the code.
    for (std::size_t i = 0; i < BandColours.size(); ++i) {
        // BandColours holds the paint values in enumeration order starting at black, so entry i is
        // colour i's value.
        EXPECT_EQ(BandColourValue(static_cast<BandColour>(i)), BandColours[i]);
    }
    // The tolerance column's two paints are gold's and silver's, in that order.
    EXPECT_EQ(BandColourValue(Gold), ToleranceColours[0]);
    EXPECT_EQ(BandColourValue(Silver), ToleranceColours[1]);
    EXPECT_EQ(BandColours[7], Colour{0x800080});  // clPurple
    EXPECT_EQ(ToleranceColours[0], Colour{118257});
    EXPECT_TRUE(BandColourValue(Pink).has_value());
    // None has no paint value, and a number past the enumeration gets an empty name rather than a
    // failure.
    EXPECT_EQ(BandColourValue(None), std::nullopt);
    EXPECT_EQ(BandColourName(static_cast<BandColour>(200)), "");
}

// The main window's captions say what the colour of their cell means:
// "4" on yellow, " x 10k" on yellow, "Or" on gold.
TEST(ColourCodeTest, TheMainWindowsCellsCaptionTheirColoursMeaning)
{
    // The digit column has one cell for each of the ten digits, all selectable, and each caption
    // is its digit as std::to_string writes it.
    const ColumnCells digits = CellsOf(BandColumn::FirstDigit);
    ASSERT_EQ(digits.cells.size(), 10u);
    EXPECT_EQ(digits.selectable, 10);
    for (const ColourCell& cell : digits.cells) {
        EXPECT_EQ(cell.caption, std::to_string(*DigitOf(cell.colour)));
    }
    // Both digit columns return the same storage: the pointers are compared, not the contents.
    EXPECT_EQ(CellsOf(BandColumn::SecondDigit).cells.data(), digits.cells.data());

    const ColumnCells multipliers = CellsOf(BandColumn::Multiplier);
    // Cell i holds the multiplier of exponent i. Only the first eight cells, exponents 0 to 7 up
    // to "x 10M", are captioned, and the cells from index 8 on must have an empty caption.
    EXPECT_EQ(multipliers.selectable, 8);
    const char* const prefixes[] = {"", "k", "M"};
    for (std::size_t i = 0; i < multipliers.cells.size(); ++i) {
        const ColourCell& cell = multipliers.cells[i];
        const int exponent = *MultiplierExponentOf(cell.colour);
        EXPECT_EQ(exponent, static_cast<int>(i));
        // 1, 10 or 100 comes from the exponent modulo 3, and the prefix from the exponent divided
        // by 3. Exponent 4 gives 10 and "k", so "x 10k". Exponent 7 gives 10 and "M".
        const std::string number = std::to_string(exponent % 3 == 0 ? 1 : exponent % 3 == 1 ? 10 : 100);
        const std::string written = i < multipliers.selectable ? "x " + number + prefixes[exponent / 3] : "";
        // A caption may begin with one space, which is dropped before comparing, so " x 10k" and
        // "x 10k" both pass.
        EXPECT_EQ(std::string(cell.caption).erase(0, cell.caption.starts_with(' ') ? 1 : 0), written) << i;
    }

    const ColumnCells tolerances = CellsOf(BandColumn::Tolerance);
    ASSERT_EQ(tolerances.cells.size(), 2u);
    EXPECT_EQ(tolerances.cells[0].colour, Gold);
    EXPECT_EQ(tolerances.cells[0].caption, "Or");
    EXPECT_EQ(tolerances.cells[1].colour, Silver);
    EXPECT_EQ(tolerances.cells[1].caption, "Ag");
    // The percents run parallel to the cells: 5 for gold, 10 for silver.
    EXPECT_EQ(TolerancePercents, (std::array<std::uint8_t, 2>{5, 10}));
    EXPECT_EQ(ColourIn(BandColumn::Tolerance, 1), Silver);
    // Index 2 is past the two tolerance cells, so it has no colour.
    EXPECT_EQ(ColourIn(BandColumn::Tolerance, 2), std::nullopt);
}

TEST(ColourCodeTest, AToleranceHasTheColourOfItsBandCount)
{
    struct Row {
        double percent;
        int bands;
        std::optional<BandColour> colour;
    };
    // ±20 % belongs only to the 3-band code, where its colour is None, the absent band. 4 bands
    // have no colour for it, and 5 % has no place on 3 bands. 1.0000000001 still finds brown, so
    // the lookup allows a small error.
    const Row rows[] = {
        {5, 4, Gold}, {10, 6, Silver}, {1, 5, Brown}, {0.05, 4, Orange}, {20, 3, None},
        {20, 4, {}},  {5, 3, {}},      {3, 4, {}},    {5, 7, {}},        {1.0000000001, 4, Brown},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.percent << "% on " << row.bands);
        EXPECT_EQ(ToleranceColourOf(row.percent, row.bands), row.colour);
    }
}

TEST(ColourCodeTest, MultipliersRunFromPinkToWhite)
{
    // Starts at pink's -3. Reaching 10 after the loop means thirteen multipliers were walked, the
    // last, white, at 9, with none skipped or repeated.
    int exponent = -3;
    for (const BandColour c : MultiplierBands()) {
        EXPECT_EQ(MultiplierExponentOf(c), exponent) << BandColourName(c);
        ++exponent;
    }
    EXPECT_EQ(exponent, 10);
}

TEST(ColourCodeTest, ToleranceTextsFollowTheLocaleAndTheMainWindow)
{
    // A locale whose decimal separator is a comma. Only fractional percents show it, as in
    // "±0,05%".
    LocaleFormat comma;
    comma.decimalSeparator = ",";
    struct Row {
        BandColour colour;
        const char* text;
    };
    const Row rows[] = {
        {Brown, "\u00B11%"},
        {Red, "\u00B12%"},
        {Orange, "\u00B10,05%"},
        {Yellow, "\u00B10,02%"},
        {Green, "\u00B10,5%"},
        {Blue, "\u00B10,25%"},
        {Violet, "\u00B10,1%"},
        {Grey, "\u00B10,01%"},
        {Gold, "\u00B15%"},
        {Silver, "\u00B110%"},
        {None, "\u00B120%"},
        {White, ""},
        {Pink, ""},
    };
    // White and pink have no tolerance, so their text is empty.
    for (const Row& row : rows) {
        SCOPED_TRACE(BandColourName(row.colour));
        EXPECT_EQ(ToleranceText(row.colour, comma), row.text);
    }
    // The main window's suffixes are the same texts after a space.
    EXPECT_EQ(" " + ToleranceText(Gold, comma), ToleranceSuffix(0));
    EXPECT_EQ(" " + ToleranceText(Silver, comma), ToleranceSuffix(1));
    // The default LocaleFormat writes a point.
    EXPECT_EQ(ToleranceText(Orange, LocaleFormat{}), "\u00B10.05%");
}

TEST(ColourCodeTest, ToleranceRangesInMicroohms)
{
    // RangeOf gives low and high bounds in microohms, a thousand per milliohm. Gold on 4'700'000
    // mΩ is 4'700'000'000 µΩ ± 5 %, that is ± 235'000'000, giving 4'465'000'000 … 4'935'000'000.
    struct Row {
        std::int64_t milliohms;
        BandColour tolerance;
        std::optional<ToleranceRange> range;
    };
    // The largest code, 999 GΩ at ±2 %, still fits std::int64_t: its high bound of
    // 1'018'980'000'000'000'000 µΩ is under the type's maximum of about 9.22 × 10^18. One milliohm
    // more is past the colour code and yields no range.
    const Row rows[] = {
        {4'700'000, Gold, ToleranceRange{4'465'000'000, 4'935'000'000}},
        {10'000, Silver, ToleranceRange{9'000'000, 11'000'000}},
        {1'000'000, None, ToleranceRange{800'000'000, 1'200'000'000}},
        {11, Grey, ToleranceRange{10'999, 11'001}},  // 10,9989 … 11,0011 µΩ, rounded
        {999'000'000'000'000, Red, ToleranceRange{979'020'000'000'000'000, 1'018'980'000'000'000'000}},
        {999'000'000'000'001, Gold, std::nullopt},  // past the colour code
        {-1, Gold, std::nullopt},
        {4'700'000, White, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.milliohms);
        const std::optional<ToleranceRange> range = RangeOf(row.milliohms, row.tolerance);
        // Presence must match before the bounds are read through both optionals.
        ASSERT_EQ(range.has_value(), row.range.has_value());
        if (range) {
            EXPECT_EQ(range->lowMicroohms, row.range->lowMicroohms);
            EXPECT_EQ(range->highMicroohms, row.range->highMicroohms);
        }
    }
}

}  // namespace
}  // namespace varolis
