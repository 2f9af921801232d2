// Resistance texts: every written form the reader accepts and every refusal
// with its reason, thousands separators and the texts they make ambiguous,
// the finder's writer, and the round trip of everything the finder and the
// main window write or copy, under the locales of the desktop.
#include "app/MilliohmText.h"
#include "app/ResistorBands.h"
#include "app/SelectionText.h"
#include "tests/support/CoreShortcuts.h"
#include "tests/support/Locales.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace varolis {

using test::ParseMilliohms;

namespace {

TEST(MilliohmTextTest, ReadsResistancesAsPeopleWriteThem)
{
    struct Row {
        const char* text;
        std::int64_t milliohms;
    };
    // All rows are read with ',' as the decimal mark, so "4,700" is 4,7 Ω. The last row,
    // 9223372036854775,807 Ω, is exactly the largest int64 in milliohms; one milliohm more is
    // refused as too large.
    const Row rows[] = {
        {"4700", 4'700'000},
        {"4.7k", 4'700'000},
        {"4,7k", 4'700'000},
        {"4k7", 4'700'000},
        {"4K7", 4'700'000},
        {"470R", 470'000},
        {"4R7", 4'700},
        {"4r7", 4'700},
        {"R47", 470},
        {"0R1", 100},
        {"0R", 0},
        {"2M2", 2'200'000'000},
        {"1G", 1'000'000'000'000},
        {"0.47", 470},
        {"4,700", 4'700},  // ',' is this locale's decimal mark
        {".47", 470},
        {"47.", 47'000},
        {"4.7 k\u03A9", 4'700'000},
        {"4.7 k\u2126", 4'700'000},  // the ohm sign
        {"4.7 kohm", 4'700'000},
        {"4.7kOhm", 4'700'000},
        {"4.7 Kilohm", 4'700'000},
        {"4,7 kilohms", 4'700'000},
        {"4.7 kiloohms", 4'700'000},
        {"2.2 megohm", 2'200'000'000},
        {"2.2 Megaohms", 2'200'000'000},
        {"1 gigohm", 1'000'000'000'000},
        {"10 \u03A9", 10'000},
        {"10 OHMS", 10'000},
        {"10 ohm", 10'000},
        {"4k7\u03A9", 4'700'000},
        {"470 R", 470'000},
        {"4.7R", 4'700},
        // The Symbol font's letters, as older files and the main window's display hold them.
        {"4,7 kW", 4'700'000},
        {"10 W", 10'000},
        {"2,2 MW", 2'200'000'000},
        {"4,7 \u03BA\u03A9", 4'700'000},
        {"2,2 \u039C\u03A9", 2'200'000'000},
        {"  4k7\t ", 4'700'000},
        {"0", 0},
        {"0.001", 1},
        {"0.0010", 1},                                // trailing zeros are no finer step
        {"0004.7000000000000000000000k", 4'700'000},  // nor are leading zeros a larger value
        {"999G", 999'000'000'000'000},
        {"9223372036854775,807", std::numeric_limits<std::int64_t>::max()},
    };
    // CommaDecimal gives a locale whose decimal mark is ','.
    const LocaleFormat comma = CommaDecimal();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const MilliohmsReading reading = ReadMilliohms(row.text, comma);
        EXPECT_EQ(reading.refusal, MilliohmsRefusal::None);
        EXPECT_EQ(reading.milliohms, row.milliohms);
        EXPECT_EQ(reading.tolerancePercent, std::nullopt);
        // For accepted texts, the test-support ParseMilliohms must agree with ReadMilliohms.
        EXPECT_EQ(ParseMilliohms(row.text, comma), row.milliohms);
    }
}

TEST(MilliohmTextTest, ReadsTheToleranceAfterTheValue)
{
    struct Row {
        const char* text;
        std::int64_t milliohms;
        double percent;
    };
    // The tolerance may follow "±", "+/-" or "+-", with or without blanks. It always needs a
    // trailing '%'.
    const Row rows[] = {
        {"10 \u03A9 \u00B15%", 10'000, 5},    // the main window's Ctrl+C
        {"4,7 kW \u00B110%", 4'700'000, 10},  // its stored caption
        {"4,7 \u03BA\u03A9 \u00B15%", 4'700'000, 5},
        {"4k7 \u00B1 0,05 %", 4'700'000, 0.05},
        {"4k7 +/-1%", 4'700'000, 1},
        {"4k7+-20%", 4'700'000, 20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const MilliohmsReading reading = ReadMilliohms(row.text, CommaDecimal());
        EXPECT_EQ(reading.refusal, MilliohmsRefusal::None);
        EXPECT_EQ(reading.milliohms, row.milliohms);
        ASSERT_TRUE(reading.tolerancePercent.has_value());
        EXPECT_DOUBLE_EQ(*reading.tolerancePercent, row.percent);
    }
    // Refused texts: a sign with nothing after it, a missing '%', a non-number, zero percent and a
    // doubled '%'.
    for (const char* text : {"4k7 \u00B1", "4k7 \u00B15", "4k7 \u00B1x%", "4k7 \u00B10%", "4k7 \u00B15%%"}) {
        EXPECT_EQ(ReadMilliohms(text, CommaDecimal()).refusal, MilliohmsRefusal::NotATolerance) << text;
    }
}

TEST(MilliohmTextTest, RefusesAnythingElseAndSaysWhy)
{
    struct Row {
        const char* text;
        MilliohmsRefusal refusal;
        // Set only for NotAMultiplier rows, to the letter that failed. The small g of "1g" is
        // refused although "1G" is read.
        char letter = 0;
    };
    const Row rows[] = {
        {"", MilliohmsRefusal::Empty},
        {" \t ", MilliohmsRefusal::Empty},
        {"-4k7", MilliohmsRefusal::Negative},
        {"-0", MilliohmsRefusal::Negative},
        {"k", MilliohmsRefusal::NotANumber},
        {"R", MilliohmsRefusal::NotANumber},
        {".", MilliohmsRefusal::NotANumber},
        {"ohm", MilliohmsRefusal::NotANumber},
        {"+47", MilliohmsRefusal::NotANumber},
        {"4 7", MilliohmsRefusal::NotANumber},  // blanks group by threes only
        {"4 70", MilliohmsRefusal::NotANumber},
        {"04 700", MilliohmsRefusal::NotANumber},
        {"4 k7", MilliohmsRefusal::NotANumber},
        {"4k 7", MilliohmsRefusal::NotANumber},
        {"4. 7", MilliohmsRefusal::NotANumber},
        {"4 .7", MilliohmsRefusal::NotANumber},
        {"10 \u03A9 \u03A9", MilliohmsRefusal::NotANumber},
        {"4\u03A97", MilliohmsRefusal::NotANumber},
        {"W", MilliohmsRefusal::NotANumber},
        {"abc", MilliohmsRefusal::NotANumber},
        {"yellow violet red gold", MilliohmsRefusal::NotANumber},
        {"1q5", MilliohmsRefusal::NotAMultiplier, 'q'},
        {"4k7x", MilliohmsRefusal::NotAMultiplier, 'x'},
        {"1g", MilliohmsRefusal::NotAMultiplier, 'g'},
        {"1e400", MilliohmsRefusal::Exponent},
        {"4.7E3", MilliohmsRefusal::Exponent},
        {"4.7e-3", MilliohmsRefusal::Exponent},
        {"4E7", MilliohmsRefusal::Exponent},
        {"4k7M", MilliohmsRefusal::TwoMultipliers},
        {"4kk", MilliohmsRefusal::TwoMultipliers},
        {"R4k", MilliohmsRefusal::TwoMultipliers},
        {"4.7 kiloK", MilliohmsRefusal::NotANumber},
        {"1,2,3", MilliohmsRefusal::TwoDecimalMarks},
        {"4,7.1", MilliohmsRefusal::TwoDecimalMarks},
        {"4,7k7", MilliohmsRefusal::TwoDecimalMarks},
        {"4k7,1", MilliohmsRefusal::TwoDecimalMarks},
        {"0,0001", MilliohmsRefusal::FinerThanMilliohm},
        {"1,0005", MilliohmsRefusal::FinerThanMilliohm},
        {"R0001", MilliohmsRefusal::FinerThanMilliohm},
        {"9223372036854775,808", MilliohmsRefusal::TooLarge},
        {"9999999999G", MilliohmsRefusal::TooLarge},
        {"100000000000000000000000000000", MilliohmsRefusal::TooLarge},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const MilliohmsReading reading = ReadMilliohms(row.text, CommaDecimal());
        EXPECT_EQ(reading.refusal, row.refusal);
        EXPECT_EQ(reading.letter, row.letter);
        // A refused reading always reports 0 milliohms, and ParseMilliohms then returns nullopt.
        EXPECT_EQ(reading.milliohms, 0);
        EXPECT_EQ(ParseMilliohms(row.text, CommaDecimal()), std::nullopt);
    }
}

// A small m is milli, or mega when asked: people write it for both. Spelled
// out, milli is milli alone; the E of schematics stands for the ohm.
TEST(MilliohmTextTest, ReadsASmallMEitherWayAndTheEOfSchematics)
{
    struct Row {
        const char* text;
        // "4m7" with m as milli is 4,7 mΩ, finer than a milliohm, so it is refused with 0. Its
        // micro-ohms, 4 700, are still kept.
        std::int64_t milli;  // milliohms with m as milli; 0 where finer than a milliohm
        std::int64_t mega;   // with m as mega
        // Whether the text used a small m. A capital M, or m spelled out as milli, does not set
        // it.
        bool smallM;
    };
    const Row rows[] = {
        {"10m", 10, 10'000'000'000, true},  {"4m7", 0, 4'700'000'000, true},
        {"1.5 m", 0, 1'500'000'000, true},  {"100 m\u03A9", 100, 100'000'000'000, true},
        {"470 milliohms", 470, 470, false}, {"47E", 47'000, 47'000, false},
        {"4,7 e", 4'700, 4'700, false},     {"10M", 10'000'000'000, 10'000'000'000, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const MilliohmsReading milli = ReadMilliohms(row.text, CommaDecimal());
        EXPECT_EQ(milli.smallM, row.smallM);
        EXPECT_EQ(milli.milliohms, row.milli);
        EXPECT_EQ(milli.refusal, row.milli == 0 ? MilliohmsRefusal::FinerThanMilliohm : MilliohmsRefusal::None);
        // With SmallM::Mega every row reads, since a megohm value is never finer than a milliohm.
        // "470 milliohms" stays 470 mΩ, and the E of "47E" still stands for the ohm.
        const MilliohmsReading mega = ReadMilliohms(row.text, CommaDecimal(), SmallM::Mega);
        EXPECT_EQ(mega.refusal, MilliohmsRefusal::None);
        EXPECT_EQ(mega.milliohms, row.mega);
    }
    EXPECT_EQ(ReadMilliohms("4m7", CommaDecimal()).microohms, 4'700);
}

TEST(MilliohmTextTest, AValueFinerThanAMilliohmKeepsItsMicroohms)
{
    struct Row {
        const char* text;
        std::optional<std::int64_t> microohms;
        bool exact;
    };
    // Micro-ohms keep what milliohms cannot. 1,23456 Ω is 1 234 560 µΩ. 1,2345678 Ω is 1 234 567,8
    // µΩ, rounded down and marked inexact. 0,0000001 Ω rounds to 0. 9 999 999 999 999 Ω is about
    // 10^19 µΩ, past the int64 range, so there are no micro-ohms at all.
    const Row rows[] = {
        {"1.23456", 1'234'560, true}, {"0.0082", 8'200, true},
        {"R0001", 100, true},         {"1.2345678", 1'234'567, false},             // rounded down
        {"0.0000001", 0, false},      {"9999999999999.0001", std::nullopt, true},  // too large in micro-ohms
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // PointDecimal uses '.' as the decimal mark.
        const MilliohmsReading reading = ReadMilliohms(row.text, PointDecimal());
        EXPECT_EQ(reading.refusal, MilliohmsRefusal::FinerThanMilliohm);
        EXPECT_EQ(reading.microohms, row.microohms);
        EXPECT_EQ(reading.microohmsExact, row.exact);
    }
}

TEST(MilliohmTextTest, GroupsThousandsWhereTheLocaleDoesAndRefusesWhatCouldMeanBoth)
{
    struct Row {
        const char* locale;
        const char* text;
        MilliohmsRefusal refusal;
        // For an Ambiguous row, "4,700" in en_US groups to 4 700 Ω, that is 4 700 000 mΩ, and
        // decimalReading holds the 4,7 Ω reading, 4 700 mΩ.
        std::int64_t milliohms;       // for Ambiguous, the grouped reading
        std::int64_t decimalReading;  // for Ambiguous, the other
    };
    constexpr auto None = MilliohmsRefusal::None;
    constexpr auto Ambiguous = MilliohmsRefusal::Ambiguous;
    // A separator is a thousands group only when three digits follow it and the group does not
    // start with 0. That is why "4,7k" and "0,470" read as decimals, "1,00,000" is refused, and
    // "47 00" groups nothing.
    const Row rows[] = {
        {"en_US", "1,000 M\u03A9", Ambiguous, 1'000'000'000'000, 1'000'000'000},
        {"en_US", "4,700", Ambiguous, 4'700'000, 4'700},
        {"en_US", "4,700k", Ambiguous, 4'700'000'000, 4'700'000},
        {"en_US", "4,7k", None, 4'700'000, 0},  // no group of three: a decimal mark
        {"en_US", "0,470", None, 470, 0},       // a group never starts with 0
        {"en_US", "1,000,000", None, 1'000'000'000, 0},
        {"en_US", "1,000.5", None, 1'000'500, 0},
        {"en_US", "1,000.5k", None, 1'000'500'000, 0},
        {"en_US", "4.700", None, 4'700, 0},
        {"en_US", "1,00,000", MilliohmsRefusal::TwoDecimalMarks, 0, 0},
        {"en_US", "1.000,5", MilliohmsRefusal::TwoDecimalMarks, 0, 0},
        {"de_DE", "1.000 M\u03A9", Ambiguous, 1'000'000'000'000, 1'000'000'000},
        {"de_DE", "4.700,5", None, 4'700'500, 0},
        {"de_DE", "4,700", None, 4'700, 0},
        {"de_DE", "1.000.000", None, 1'000'000'000, 0},
        {"fr_FR", "4\u202F700", None, 4'700'000, 0},
        {"fr_FR", "4 700", None, 4'700'000, 0},
        {"fr_FR", "1\u202F000,5 k\u03A9", None, 1'000'500'000, 0},
        {"fr_FR", "1.000", None, 1'000, 0},
        {"fr_FR", "1,000", None, 1'000, 0},
        {"hu_HU", "4\u00A0700", None, 4'700'000, 0},
        {"hu_HU", "47\u00A000", MilliohmsRefusal::NotANumber, 0, 0},
        {"en_US", "4 700", None, 4'700'000, 0},  // a blank groups in any locale
        {"de_CH", "1'000", None, 1'000'000, 0},  // a separator of its own
    };
    // A locale with '.' and "'". Any row whose name is not among the desktop locales keeps this
    // one.
    LocaleFormat swiss = LocaleWith(".", "'");
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " " + row.text);
        LocaleFormat locale = swiss;
        // The matching desktop locale replaces the fallback; if several match, the last one wins.
        for (const NamedLocale& named : DesktopLocales()) {
            if (std::string_view(named.name) == row.locale) {
                locale = named.format;
            }
        }
        const MilliohmsReading reading = ReadMilliohms(row.text, locale);
        EXPECT_EQ(reading.refusal, row.refusal);
        EXPECT_EQ(reading.milliohms, row.milliohms);
        EXPECT_EQ(reading.decimalReading, row.decimalReading);
    }
}

TEST(MilliohmTextTest, WritesTheValueWithTheFindersUnits)
{
    struct Row {
        std::int64_t milliohms;
        const char* text;  // decimal ','
    };
    // Each value goes in the largest unit up to G. 0, 1 MΩ and 1 GΩ keep ",0", while 47 Ω and 10
    // kΩ do not. With no unit past G, 1 234 567 890 123 456 mΩ prints as 1234,567890123456 GΩ.
    const Row rows[] = {
        {0, "0,0 \u03A9"},
        {1, "0,001 \u03A9"},
        {10, "0,01 \u03A9"},
        {470, "0,47 \u03A9"},
        {4'700, "4,7 \u03A9"},
        {47'000, "47 \u03A9"},
        {47'500, "47,5 \u03A9"},
        {4'750'000, "4,75 k\u03A9"},
        {4'700'000, "4,7 k\u03A9"},
        {10'000'000, "10 k\u03A9"},
        {100'500'000, "100,5 k\u03A9"},
        {1'000'000'000, "1,0 M\u03A9"},
        {1'000'000'001, "1,000000001 M\u03A9"},
        {999'000'000'000, "999 M\u03A9"},
        {1'000'000'000'000, "1,0 G\u03A9"},
        {999'000'000'000'000, "999 G\u03A9"},
        {1'234'567'890'123'456, "1234,567890123456 G\u03A9"},  // past the units: no separators either
        {-4'700'000, "-4,7 k\u03A9"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372,036854775808 G\u03A9"},
    };
    const LocaleFormat comma = CommaDecimal();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.milliohms);
        EXPECT_EQ(ResistanceText(row.milliohms, comma), row.text);
    }
    // MicroohmsText writes micro-ohm values: 8 200 µΩ is 0,0082 Ω and 4 700 000 000 µΩ is 4,7 kΩ.
    EXPECT_EQ(MicroohmsText(8'200, comma), "0,0082 \u03A9");
    EXPECT_EQ(MicroohmsText(4'700'000'000, comma), "4,7 k\u03A9");
    EXPECT_EQ(MicroohmsText(1'234'567, comma), "1,234567 \u03A9");
    // The second argument picks the unit: 1 writes 4 465 Ω as 4,465 (kΩ), and 0 writes 9 500 000
    // µΩ as 9,5 (Ω). Whole values drop the decimal mark.
    EXPECT_EQ(MicroohmsInUnit(4'465'000'000, 1, comma), "4,465");
    EXPECT_EQ(MicroohmsInUnit(9'500'000, 0, comma), "9,5");
    EXPECT_EQ(MicroohmsInUnit(9'000'000, 0, comma), "9");
}

TEST(MilliohmTextTest, WritesWhatTheMainWindowCopiesForEveryValueItShows)
{
    const LocaleFormat comma = CommaDecimal();
    // Every first band from 1 to 9, second band and multiplier 0 to 7, with tolerance band 0. The
    // copy is expected to end in " ±5%" for that band.
    for (std::uint8_t first = 1; first < 10; ++first) {
        for (std::uint8_t second = 0; second < 10; ++second) {
            for (std::uint8_t multiplier = 0; multiplier < 8; ++multiplier) {
                const ResistorBands bands{first, second, multiplier, 0};
                // OhmsOf gives ohms. The cast to int64 comes before the ×1000 so the product is
                // 64-bit.
                const auto milliohms = static_cast<std::int64_t>(OhmsOf(bands)) * 1000;
                SCOPED_TRACE(milliohms);
                EXPECT_EQ(ResistanceText(milliohms, comma) + " \u00B15%", ValueWithOhmSign(bands, comma));
            }
        }
    }
}

// Every text the finder writes, and every text the main window shows or
// copies, reads back to its value in every locale of the desktop: values from
// 1 mΩ to 999 GΩ, the standard ones of every decade and some that need every
// digit.
TEST(MilliohmTextTest, EveryTextWrittenReadsBackToTheSameValue)
{
    // Values that need every digit, including one near 123 GΩ with digits down to the milliohm.
    std::vector<std::int64_t> values{1, 999, 1'001, 1'234'567, 999'999'999, 1'000'000'001, 123'456'789'012'345};
    constexpr std::array<std::int64_t, 12> E12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
    // The decade is in milliohms, so the figures span 10 mΩ (10 × 1) up to 820 GΩ (82 × 10^13).
    // 999 GΩ is added after.
    for (std::int64_t decade = 1; decade <= 10'000'000'000'000; decade *= 10) {
        for (const std::int64_t figure : E12) {
            values.push_back(figure * decade);
        }
    }
    values.push_back(999'000'000'000'000);
    for (const NamedLocale& named : DesktopLocales()) {
        SCOPED_TRACE(named.name);
        for (const std::int64_t milliohms : values) {
            const std::string written = ResistanceText(milliohms, named.format);
            EXPECT_EQ(ParseMilliohms(written, named.format), milliohms) << written;
            // Micro-ohm text must read back as well. The largest value, 999 GΩ, is about 10^18 µΩ,
            // still inside the int64 range.
            EXPECT_EQ(ParseMilliohms(MicroohmsText(milliohms * 1000, named.format), named.format), milliohms);
        }
        // The main window: its caption ("4,7 kW ±5%"), the display's letters
        // and its copies, for every value its cells give.
        for (std::uint8_t first = 0; first < 10; ++first) {
            for (std::uint8_t second = 0; second < 10; ++second) {
                for (std::uint8_t multiplier = 0; multiplier < 8; ++multiplier) {
                    // Tolerance band 1 here, with the matching ToleranceSuffix(1) added to the
                    // caption.
                    const ResistorBands bands{first, second, multiplier, 1};
                    const auto milliohms = static_cast<std::int64_t>(OhmsOf(bands)) * 1000;
                    std::string caption = FormatOhms(OhmsOf(bands), named.format) + std::string(ToleranceSuffix(1));
                    EXPECT_EQ(ParseMilliohms(caption, named.format), milliohms) << caption;
                    std::string displayed = caption;
                    // Turns the caption's Symbol-font letters into the Greek the display draws, so
                    // "4,7 kW" becomes "4,7 κΩ". Only the first unit found is replaced.
                    for (const auto& [letter, drawn] :
                         {std::pair{" kW", " \u03BA\u03A9"}, std::pair{" MW", " \u039C\u03A9"},
                          std::pair{" W", " \u03A9"}}) {
                        if (const std::size_t at = displayed.find(letter); at != std::string::npos) {
                            displayed.replace(at, std::string_view(letter).size(), drawn);
                            break;
                        }
                    }
                    EXPECT_EQ(ParseMilliohms(displayed, named.format), milliohms) << displayed;
                    const std::string copied = ValueWithOhmSign(bands, named.format);
                    EXPECT_EQ(ParseMilliohms(copied, named.format), milliohms) << copied;
                    // ValueInOhms must also read back in every locale.
                    EXPECT_EQ(ParseMilliohms(ValueInOhms(bands), named.format), milliohms);
                }
            }
        }
    }
}

}  // namespace
}  // namespace varolis
