// Resistance texts: every written form the reader accepts and every refusal
// with its reason, and the writer against FormatOhms.

#include "app/MilliohmText.h"
#include "app/ResistorBands.h"
#include "tests/support/Locales.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace varolis {
namespace {

TEST(MilliohmTextTest, ReadsResistancesAsPeopleWriteThem)
{
    struct Row {
        const char* text;
        std::int64_t milliohms;
    };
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
        {"2M2", 2'200'000'000},
        {"1G", 1'000'000'000'000},
        {"0.47", 470},
        {"4,700", 4'700},  // the comma is a decimal mark, never a thousands separator
        {".47", 470},
        {"47.", 47'000},
        {"4.7 k\u03A9", 4'700'000},
        {"4.7 k\u2126", 4'700'000},  // the ohm sign
        {"4.7 kohm", 4'700'000},
        {"4.7kOhm", 4'700'000},
        {"10 \u03A9", 10'000},
        {"10 OHMS", 10'000},
        {"4k7\u03A9", 4'700'000},
        {"470 R", 470'000},
        {"4.7R", 4'700},
        {"  4k7\t ", 4'700'000},
        {"0", 0},
        {"0.001", 1},
        {"0.0010", 1},                                // trailing zeros are no finer step
        {"0004.7000000000000000000000k", 4'700'000},  // nor are leading zeros a larger value
        {"999G", 999'000'000'000'000},
        {"9223372036854775.807", std::numeric_limits<std::int64_t>::max()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const MilliohmsReading reading = ReadMilliohms(row.text);
        EXPECT_EQ(reading.refusal, MilliohmsRefusal::None);
        EXPECT_EQ(reading.milliohms, row.milliohms);
        EXPECT_EQ(ParseMilliohms(row.text), row.milliohms);
    }
}

TEST(MilliohmTextTest, RefusesAnythingElseAndSaysWhy)
{
    struct Row {
        const char* text;
        MilliohmsRefusal refusal;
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
        {"4 7", MilliohmsRefusal::NotANumber},
        {"4 k7", MilliohmsRefusal::NotANumber},
        {"4k 7", MilliohmsRefusal::NotANumber},
        {"4. 7", MilliohmsRefusal::NotANumber},
        {"10 \u03A9 \u03A9", MilliohmsRefusal::NotANumber},
        {"4\u03A97", MilliohmsRefusal::NotANumber},
        {"1m5", MilliohmsRefusal::NotAMultiplier, 'm'},
        {"4.7 mohm", MilliohmsRefusal::NotAMultiplier, 'm'},
        {"1g", MilliohmsRefusal::NotAMultiplier, 'g'},
        {"4,7 kW", MilliohmsRefusal::NotAMultiplier, 'W'},
        {"4k7M", MilliohmsRefusal::TwoMultipliers},
        {"4kk", MilliohmsRefusal::TwoMultipliers},
        {"R4k", MilliohmsRefusal::TwoMultipliers},
        {"1.2.3", MilliohmsRefusal::TwoDecimalMarks},
        {"4,7.1", MilliohmsRefusal::TwoDecimalMarks},
        {"4.7k7", MilliohmsRefusal::TwoDecimalMarks},
        {"4k7.1", MilliohmsRefusal::TwoDecimalMarks},
        {"0.0001", MilliohmsRefusal::FinerThanMilliohm},
        {"1.0005", MilliohmsRefusal::FinerThanMilliohm},
        {"R0001", MilliohmsRefusal::FinerThanMilliohm},
        {"9223372036854775.808", MilliohmsRefusal::TooLarge},
        {"9999999999G", MilliohmsRefusal::TooLarge},
        {"100000000000000000000000000000", MilliohmsRefusal::TooLarge},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const MilliohmsReading reading = ReadMilliohms(row.text);
        EXPECT_EQ(reading.refusal, row.refusal);
        EXPECT_EQ(reading.letter, row.letter);
        EXPECT_EQ(ParseMilliohms(row.text), std::nullopt);
    }
}

TEST(MilliohmTextTest, WritesTheValueExactlyInTheUnitOfTheMainWindow)
{
    struct Row {
        std::int64_t milliohms;
        const char* text;  // decimal ',' thousands '.'
    };
    const Row rows[] = {
        {0, "0,0 W"},
        {1, "0,001 W"},
        {10, "0,01 W"},
        {470, "0,47 W"},
        {4'700, "4,7 W"},
        {47'000, "47 W"},
        {47'500, "47,5 W"},
        {4'750'000, "4,75 kW"},
        {4'700'000, "4,7 kW"},
        {10'000'000, "10 kW"},
        {100'500'000, "100,5 kW"},
        {1'000'000'000, "1,0 MW"},
        {1'000'000'001, "1,000000001 MW"},
        {999'000'000'000, "999 MW"},
        {1'000'000'000'000, "1.000 MW"},
        {999'000'000'000'000, "999.000 MW"},
        {1'234'567'890'123'456, "1.234.567,890123456 MW"},
        {-4'700'000, "-4,7 kW"},
        {std::numeric_limits<std::int64_t>::min(), "-9.223.372.036,854775808 MW"},
    };
    const LocaleFormat comma = CommaDecimal();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.milliohms);
        EXPECT_EQ(FormatMilliohms(row.milliohms, comma), row.text);
    }
}

TEST(MilliohmTextTest, AgreesWithFormatOhmsWhereverThatIsExact)
{
    // Every value the main window's cells give, and the two more multipliers.
    const LocaleFormat comma = CommaDecimal();
    const LocaleFormat point = PointDecimal();
    for (std::uint8_t first = 0; first < 10; ++first) {
        for (std::uint8_t second = 0; second < 10; ++second) {
            for (std::uint8_t multiplier = 0; multiplier < 10; ++multiplier) {
                const ResistorBands bands{first, second, multiplier, 0};
                const double ohms = OhmsOf(bands);
                const auto milliohms = static_cast<std::int64_t>(ohms) * 1000;
                SCOPED_TRACE(ohms);
                EXPECT_EQ(FormatMilliohms(milliohms, comma), FormatOhms(ohms, comma));
                EXPECT_EQ(FormatMilliohms(milliohms, point), FormatOhms(ohms, point));
            }
        }
    }
}

}  // namespace
}  // namespace varolis
