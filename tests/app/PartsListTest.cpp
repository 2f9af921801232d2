// The user's own parts pasted as text: the lists people paste (a column, a
// line with commas, a spreadsheet row, French decimals), the pieces refused
// with their line and reason, the largest tolerance written, and a list
// written from values that reads back to them.
#include "app/PartsList.h"

#include "app/Combinations.h"
#include "app/PartsNetwork.h"
#include "tests/support/Locales.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varolis {
namespace {

using Values = std::vector<std::int64_t>;

constexpr std::int64_t Ohm = 1'000;
constexpr std::int64_t Kilohm = 1'000'000;

TEST(PartsListTest, ReadsTheListsPeoplePaste)
{
    struct Row {
        const char* text;
        LocaleFormat locale;
        Values values;
    };
    const Row rows[] = {
        {"10k\n22k\n4k7\n", PointDecimal(), {4'700 * Ohm, 10 * Kilohm, 22 * Kilohm}},
        {"10k\r\n22k\r\n\r\n", PointDecimal(), {10 * Kilohm, 22 * Kilohm}},
        {"10k, 22k, 4.7k", PointDecimal(), {4'700 * Ohm, 10 * Kilohm, 22 * Kilohm}},
        {"4,7 k\u03A9, 10 k\u03A9; 1,5 M\u03A9", CommaLocale(), {4'700 * Ohm, 10 * Kilohm, 1'500 * Kilohm}},
        {"100\t220\t470", PointDecimal(), {100 * Ohm, 220 * Ohm, 470 * Ohm}},  // a spreadsheet row
        {"10k 22k 47k", PointDecimal(), {10 * Kilohm, 22 * Kilohm, 47 * Kilohm}},
        {"10k,22k,47k", PointDecimal(), {10 * Kilohm, 22 * Kilohm, 47 * Kilohm}},
        {"  R47 ;1R0;  2M2  ", PointDecimal(), {470, 1 * Ohm, 2'200 * Kilohm}},
        {"1 000 \u03A9\n4 700 \u03A9", CommaLocale(), {1 * Kilohm, 4'700 * Ohm}},  // grouped digits stay one value
        {"10k\n10k\n10 k\u03A9\n10000", PointDecimal(), {10 * Kilohm}},            // one value however often
        {"", PointDecimal(), {}},
        {"\n\n ;; \t", PointDecimal(), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const PartsListReading list = ReadPartsList(row.text, row.locale);
        EXPECT_EQ(list.values, row.values);
        EXPECT_TRUE(list.refused.empty()) << list.refused.front().text;
        EXPECT_FALSE(list.tolerancePercent.has_value());
    }
}

TEST(PartsListTest, SaysWhichPiecesItCannotReadAndWhy)
{
    const PartsListReading list =
        ReadPartsList("10k\n4k7 for the LED\n\n0R; 1m5\r\n2000G\n1,000\n22k\n10m; 4m7 \u00B11%", PointDecimal());
    EXPECT_EQ(list.values, (Values{10 * Kilohm, 22 * Kilohm}));
    struct Expected {
        const char* text;
        std::size_t line;
        PieceRefusal refusal;
        MilliohmsRefusal reading;
    };
    const Expected expected[] = {
        {"4k7 for the LED", 2, PieceRefusal::NotAValue, MilliohmsRefusal::NotANumber},
        {"0R", 4, PieceRefusal::NoResistance, MilliohmsRefusal::None},
        // A small m is milli or mega: refused, however the reader takes it.
        {"1m5", 4, PieceRefusal::MilliOrMega, MilliohmsRefusal::FinerThanMilliohm},
        {"2000G", 5, PieceRefusal::PastLargestPart, MilliohmsRefusal::None},
        {"1,000", 6, PieceRefusal::NotAValue, MilliohmsRefusal::Ambiguous},
        {"10m", 8, PieceRefusal::MilliOrMega, MilliohmsRefusal::None},
        {"4m7 \u00B11%", 8, PieceRefusal::MilliOrMega, MilliohmsRefusal::FinerThanMilliohm},
    };
    ASSERT_EQ(list.refused.size(), std::size(expected));
    for (std::size_t i = 0; i < list.refused.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(list.refused[i].text, expected[i].text);
        EXPECT_EQ(list.refused[i].line, expected[i].line);
        EXPECT_EQ(list.refused[i].refusal, expected[i].refusal);
        EXPECT_EQ(list.refused[i].reading.refusal, expected[i].reading);
    }
    // A piece whose words do not all read is refused whole, none of it taken.
    const PartsListReading mixed = ReadPartsList("10k 22k x", PointDecimal());
    EXPECT_TRUE(mixed.values.empty());
    ASSERT_EQ(mixed.refused.size(), 1u);
    EXPECT_EQ(mixed.refused[0].text, "10k 22k x");
}

TEST(PartsListTest, TheLargestToleranceWritten)
{
    const PartsListReading list = ReadPartsList("10k \u00B11%\n4k7 \u00B15 %\n2k2\n1k +/- 0,5 %", CommaLocale());
    EXPECT_EQ(list.values, (Values{1 * Kilohm, 2'200 * Ohm, 4'700 * Ohm, 10 * Kilohm}));
    EXPECT_EQ(list.tolerancePercent, std::optional<double>(5.0));
}

TEST(PartsListTest, ValuesWrittenAsCodesReadBack)
{
    // Every E96 value from 1 Ω to 1 MΩ, written as the combinations write
    // their parts and pasted back, in every desktop locale.
    const Values e96 = PartsOfSeries(96, 1 * Ohm, 1'000 * Kilohm);
    std::string text;
    for (const std::int64_t value : e96) {
        text += PartCode(value) + ", ";
    }
    for (const NamedLocale& locale : DesktopLocales()) {
        SCOPED_TRACE(locale.name);
        const PartsListReading list = ReadPartsList(text, locale.format);
        EXPECT_EQ(list.values, e96);
        EXPECT_TRUE(list.refused.empty());
    }
}

}  // namespace
}  // namespace varolis
