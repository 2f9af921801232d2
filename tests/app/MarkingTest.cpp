// The printed markings both ways: the common markings as printed, a table of
// readings of every kind (every EIA-96 index and multiplier letter, every
// tolerance letter) and of refusals, a table of the markings a value has, and
// the E24 values of 1 Ω to 9,1 MΩ through their markings and back.
#include "app/Marking.h"

#include "app/ESeries.h"
#include "app/MilliohmText.h"
#include "tests/support/CoreShortcuts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varolis {

using test::ParseMilliohms;

// Readings compare equal only when all three fields match. An absent tolerance equals only another
// absent one, so a reading with 5.0 never matches one without a tolerance. EXPECT_EQ on vectors of
// readings relies on this.
bool operator==(const MarkingReading& a, const MarkingReading& b)
{
    // The tolerance comparison is between two std::optional values, so "no letter" and "±0 %" stay
    // distinct.
    return a.milliohms == b.milliohms && a.kind == b.kind && a.tolerancePercent == b.tolerancePercent;
}

// Lets gtest print a kind by name in failure messages. The names are indexed by the enum's
// underlying value, so their order must follow ThreeDigit, FourDigit, Eia96, Letters.
void PrintTo(MarkingKind kind, std::ostream* out)
{
    constexpr const char* Names[] = {"ThreeDigit", "FourDigit", "Eia96", "Letters"};
    *out << Names[static_cast<std::size_t>(kind)];
}

// Prints a reading as, for example, "4700000 mΩ as Letters ±5%". The tolerance part appears only
// when one was read.
void PrintTo(const MarkingReading& reading, std::ostream* out)
{
    *out << reading.milliohms << " mΩ as ";
    PrintTo(reading.kind, out);
    if (reading.tolerancePercent) {
        *out << " ±" << *reading.tolerancePercent << '%';
    }
}

namespace {

using enum MarkingKind;
using Markings = std::vector<std::pair<MarkingKind, std::string>>;

// All values in these tests are in milliohms: Ohm is 1 000 mΩ, Kilohm 1 000 Ω and Gigohm 10^12 mΩ.
// Megohm values are written as thousands of Kilohm.
constexpr std::int64_t Ohm = 1'000;
constexpr std::int64_t Kilohm = 1'000'000;
constexpr std::int64_t Gigohm = 1'000'000'000'000;

// Writes n as two digits with a leading zero, so 7 gives "07" and 96 gives "96". It only gives
// digits for n below 100, which the EIA-96 loop keeps to.
std::string TwoDigits(std::size_t n)
{
    return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

TEST(MarkingTest, CommonMarkingsReadAsPrinted)
{
    // Two digits and a power of ten: 47 followed by two zeros is 4 700 Ω.
    EXPECT_EQ(ReadMarking("472"), (std::vector<MarkingReading>{{4'700 * Ohm, ThreeDigit, {}}}));
    EXPECT_EQ(ReadMarking("4701"), (std::vector<MarkingReading>{{4'700 * Ohm, FourDigit, {}}}));
    // Index 01 is the E96 figure 100 and C multiplies by 100, giving 10 kΩ.
    EXPECT_EQ(ReadMarking("01C"), (std::vector<MarkingReading>{{10 * Kilohm, Eia96, {}}}));
    // Index 68 is 499 and X is ×0,1, giving 49,9 Ω, that is 49 900 mΩ.
    EXPECT_EQ(ReadMarking("68X"), (std::vector<MarkingReading>{{49'900, Eia96, {}}}));
    // Here R is the decimal point, so "4R7" is 4,7 Ω and "R47" is 0,47 Ω.
    EXPECT_EQ(ReadMarking("4R7"), (std::vector<MarkingReading>{{4'700, ThreeDigit, {}}}));
    EXPECT_EQ(ReadMarking("R47"), (std::vector<MarkingReading>{{470, ThreeDigit, {}}}));
    // The trailing J is read as the ±5 % tolerance, and only the letter-code reading carries it.
    EXPECT_EQ(ReadMarking("4K7J"), (std::vector<MarkingReading>{{4'700 * Ohm, Letters, 5.0}}));
    // All zeros read as 0 Ω, and only under the three-digit code.
    EXPECT_EQ(ReadMarking("000"), (std::vector<MarkingReading>{{0, ThreeDigit, {}}}));
    // "102" is 1 kΩ as a marking; as a value it is 102 Ω.
    EXPECT_EQ(ReadMarking("102"), (std::vector<MarkingReading>{{1'000 * Ohm, ThreeDigit, {}}}));
    // ParseMilliohms reads ordinary resistance text rather than markings, so the same three
    // characters give a different value.
    EXPECT_EQ(ParseMilliohms("102", LocaleFormat{}), 102 * Ohm);

    // Markings come back in the order ThreeDigit, FourDigit, Eia96, Letters, the same order as the
    // enum.
    EXPECT_EQ(MarkingsOf(10 * Kilohm),
              (Markings{{ThreeDigit, "103"}, {FourDigit, "1002"}, {Eia96, "01C"}, {Letters, "10K"}}));
}

TEST(MarkingTest, ReadingsOfEveryKind)
{
    struct Row {
        const char* text;
        std::vector<MarkingReading> readings;
    };
    // Each row lists every reading a text has, in kind order. "47R" and "68R" match both the
    // decimal-point R and the EIA-96 multiplier R (×0,01): 499 × 0,01 Ω is 4 990 mΩ. "01R" expects
    // a single reading because both forms give 1 Ω. "999" is 99 × 10^9 Ω. "0R0" reads as a
    // three-digit code, not as letters.
    const Row rows[] = {
        // Two digits and a power of ten, or an R for the decimal point.
        {"100", {{10 * Ohm, ThreeDigit, {}}}},
        {"470", {{47 * Ohm, ThreeDigit, {}}}},
        {"999", {{99 * Gigohm, ThreeDigit, {}}}},
        {"R10", {{100, ThreeDigit, {}}}},
        {"R01", {{10, ThreeDigit, {}}}},
        {"1R0", {{1 * Ohm, ThreeDigit, {}}}},
        {"0R5", {{500, ThreeDigit, {}}}},
        {"47R", {{47 * Ohm, ThreeDigit, {}}, {3'010, Eia96, {}}}},  // E96 index 47 is 301
        {"00R", {{0, ThreeDigit, {}}}},
        // Three digits and a power of ten, or an R.
        {"1000", {{100 * Ohm, FourDigit, {}}}},
        {"0000", {{0, FourDigit, {}}}},
        {"9999", {{999 * Gigohm, FourDigit, {}}}},
        {"49R9", {{49'900, FourDigit, {}}}},
        {"R100", {{100, FourDigit, {}}}},
        {"R001", {{1, FourDigit, {}}}},
        {"100R", {{100 * Ohm, FourDigit, {}}}},
        // An EIA-96 index and a multiplier.
        {"96F", {{97'600 * Kilohm, Eia96, {}}}},
        {"01Z", {{100, Eia96, {}}}},
        // An R that is the decimal point or the EIA-96 multiplier ×0,01.
        {"68R", {{68 * Ohm, ThreeDigit, {}}, {4'990, Eia96, {}}}},
        {"01R", {{1 * Ohm, ThreeDigit, {}}}},  // both read 1 Ω
        // Letter codes, in either case, blanks around them ignored.
        {"4K7", {{4'700 * Ohm, Letters, {}}}},
        {"4k7", {{4'700 * Ohm, Letters, {}}}},
        {" \t4k7j \n", {{4'700 * Ohm, Letters, 5.0}}},
        {"2M2", {{2'200 * Kilohm, Letters, {}}}},
        {"2m2", {{2'200 * Kilohm, Letters, {}}}},
        {"1G0", {{1 * Gigohm, Letters, {}}}},
        {"999G", {{999 * Gigohm, Letters, {}}}},
        {"T999", {{999 * Gigohm, Letters, {}}}},
        {"K47", {{470 * Ohm, Letters, {}}}},
        {"5K", {{5 * Kilohm, Letters, {}}}},
        {"4K75", {{4'750 * Ohm, Letters, {}}}},
        {"4K75F", {{4'750 * Ohm, Letters, 1.0}}},
        {"47KK", {{47 * Kilohm, Letters, 10.0}}},
        {"4R7J", {{4'700, Letters, 5.0}}},
        {"R0010", {{1, Letters, {}}}},
        {"0R0", {{0, ThreeDigit, {}}}},
    };
    // The quoted text in the message shows which row failed, blanks included.
    for (const Row& row : rows) {
        EXPECT_EQ(ReadMarking(row.text), row.readings) << '"' << row.text << '"';
    }
}

TEST(MarkingTest, EveryEia96IndexReadsItsE96FigureAndIsWrittenSo)
{
    // ESeries(96) gives the E96 figures as three-digit numbers; the first is 100, since "01A" must
    // read 100 Ω.
    const std::span<const std::uint16_t> e96 = ESeries(96);
    ASSERT_EQ(e96.size(), 96U);
    // The printed index is one-based, hence e96[index - 1]. Index 47 as "47A" reads 301 Ω because
    // A multiplies by 1.
    for (std::size_t index = 1; index <= e96.size(); ++index) {
        const std::string text = TwoDigits(index) + "A";
        const std::int64_t milliohms = e96[index - 1] * Ohm;
        EXPECT_EQ(ReadMarking(text), (std::vector<MarkingReading>{{milliohms, Eia96, {}}})) << text;
        const Markings markings = MarkingsOf(milliohms);
        // The value's markings must include this exact EIA-96 text. std::find compares whole pairs
        // of kind and text.
        EXPECT_NE(std::find(markings.begin(), markings.end(), std::pair{Eia96, text}), markings.end()) << text;
    }
}

TEST(MarkingTest, EveryEia96MultiplierLetter)
{
    struct Row {
        char letter;
        // The multipliers in the rows run from Z (×0,001, 130 mΩ) up to F (×100 000, 13 MΩ). B and
        // H are both ×10, X and S both ×0,1, and Y and R both ×0,01.
        std::int64_t milliohms;  // of index 12, 130
        // Whether MarkingsOf writes this letter. Only one letter of each equal pair is written.
        bool written;
    };
    const Row rows[] = {
        {'Z', 130, true},         {'Y', 1'300, true},        {'R', 1'300, false},         {'X', 13'000, true},
        {'S', 13'000, false},     {'A', 130 * Ohm, true},    {'B', 1'300 * Ohm, true},    {'H', 1'300 * Ohm, false},
        {'C', 13 * Kilohm, true}, {'D', 130 * Kilohm, true}, {'E', 1'300 * Kilohm, true}, {'F', 13'000 * Kilohm, true},
    };
    for (const Row& row : rows) {
        // Each letter is tried in both cases; letter - 'A' + 'a' turns 'Z' into 'z'.
        for (const char letter : {row.letter, static_cast<char>(row.letter - 'A' + 'a')}) {
            const std::string text = std::string("12") + letter;
            const std::vector<MarkingReading> readings = ReadMarking(text);
            // The test looks for the EIA-96 reading rather than comparing the whole vector,
            // because a text such as "12R" also reads as 12 Ω under the three-digit code.
            const auto eia96 = std::find_if(readings.begin(), readings.end(),
                                            [](const MarkingReading& reading) { return reading.kind == Eia96; });
            ASSERT_NE(eia96, readings.end()) << text;
            EXPECT_EQ(eia96->milliohms, row.milliohms) << text;
        }
        // The written markings are searched for the upper-case letter only.
        const Markings markings = MarkingsOf(row.milliohms);
        EXPECT_EQ(std::find(markings.begin(), markings.end(), std::pair{Eia96, std::string("12") + row.letter}) !=
                      markings.end(),
                  row.written)
            << row.letter;
    }
    // R, S and H name multipliers that Y, X and B write.
    EXPECT_EQ(MarkingsOf(1'300)[2], (std::pair{Eia96, std::string("12Y")}));
}

TEST(MarkingTest, EveryToleranceLetter)
{
    const std::pair<char, double> rows[] = {
        {'B', 0.1}, {'C', 0.25}, {'D', 0.5}, {'F', 1}, {'G', 2}, {'J', 5}, {'K', 10}, {'M', 20},
    };
    for (const auto& [letter, percent] : rows) {
        for (const char written : {letter, static_cast<char>(letter - 'A' + 'a')}) {
            const std::string text = std::string("4K7") + written;
            EXPECT_EQ(ReadMarking(text), (std::vector<MarkingReading>{{4'700 * Ohm, Letters, percent}})) << text;
        }
        // Given a tolerance, MarkingsOf appends its letter only to the last marking, the letter
        // code.
        EXPECT_EQ(MarkingsOf(4'700 * Ohm, percent).back(), (std::pair{Letters, std::string("4K7") + letter})) << letter;
    }
    // A tolerance without a letter leaves the letter code plain.
    EXPECT_EQ(MarkingsOf(4'700 * Ohm, 0.05).back(), (std::pair{Letters, std::string("4K7")}));
    // 3 % has no letter in the table above, so the code gets no letter.
    EXPECT_EQ(MarkingsOf(4'700 * Ohm, 3).back(), (std::pair{Letters, std::string("4K7")}));
}

TEST(MarkingTest, TextsThatAreNoMarking)
{
    // A refused text yields an empty vector, not an error.
    const char* const texts[] = {
        "",       "   ",    "4",     "47",     "12345", "047",  "0470",        "001",  // digits in no code's form
        "00A",    "97A",    "99C",   "00Z",                                            // EIA-96 index 00 or above 96
        "01",     "01CC",   "C01",   "0C1",    "01J",   "01Q",  // EIA-96 letter out of place or none
        "R",      "KK",     "4R7R",  "4KK7",   "4K7JJ", "4K7X", "J4K7",        "4K7J5",
        "47J",    "4.7K",   "4K 7",  "4 72",   "-472",  "+472", "472\xCE\xA9", "\xEF\xBC\x94\xEF\xBC\x97\xEF\xBC\x92",
        "12345K", "1K2345", "R0001",            // more digits than a letter code, finer than 1 mΩ
        "1T",     "1T0",    "1000G", "0T9991",  // past 999 GΩ, or too many digits
    };
    for (const char* text : texts) {
        EXPECT_TRUE(ReadMarking(text).empty()) << '"' << text << '"';
    }
    // The view spans four bytes, so the NUL after "4R7" counts as a trailing character and refuses
    // the text. A plain const char* would end at the NUL and read as "4R7".
    EXPECT_TRUE(ReadMarking(std::string_view("4R7\0", 4)).empty());
}

TEST(MarkingTest, MarkingsOfAValue)
{
    struct Row {
        std::int64_t milliohms;
        std::optional<double> tolerance;
        Markings markings;
    };
    // A value gets only the codes that can hold it. 1 mΩ has no three-digit code because "R01" is
    // already 10 mΩ. 4 750 Ω has none because 475 needs three digits. 100 GΩ would need 10 ×
    // 10^10, and the power must be a single digit. Negative values and values past 999 GΩ get no
    // markings at all.
    const Row rows[] = {
        {0, {}, {{ThreeDigit, "000"}, {FourDigit, "0000"}, {Letters, "0R0"}}},
        {1, {}, {{FourDigit, "R001"}, {Letters, "R001"}}},
        {10, {}, {{ThreeDigit, "R01"}, {FourDigit, "R010"}, {Letters, "R01"}}},
        {100, {}, {{ThreeDigit, "R10"}, {FourDigit, "R100"}, {Eia96, "01Z"}, {Letters, "R10"}}},
        {470, {}, {{ThreeDigit, "R47"}, {FourDigit, "R470"}, {Letters, "R47"}}},
        {1 * Ohm, {}, {{ThreeDigit, "1R0"}, {FourDigit, "1R00"}, {Eia96, "01Y"}, {Letters, "1R0"}}},
        {4'700, 5.0, {{ThreeDigit, "4R7"}, {FourDigit, "4R70"}, {Letters, "4R7J"}}},
        {10 * Ohm, {}, {{ThreeDigit, "100"}, {FourDigit, "10R0"}, {Eia96, "01X"}, {Letters, "10R"}}},
        {47 * Ohm, {}, {{ThreeDigit, "470"}, {FourDigit, "47R0"}, {Letters, "47R"}}},
        {49'900, {}, {{FourDigit, "49R9"}, {Eia96, "68X"}, {Letters, "49R9"}}},
        {100 * Ohm, {}, {{ThreeDigit, "101"}, {FourDigit, "1000"}, {Eia96, "01A"}, {Letters, "100R"}}},
        {1 * Kilohm, {}, {{ThreeDigit, "102"}, {FourDigit, "1001"}, {Eia96, "01B"}, {Letters, "1K0"}}},
        {4'750 * Ohm, 1.0, {{FourDigit, "4751"}, {Eia96, "66B"}, {Letters, "4K75F"}}},
        {10 * Kilohm, 1.0, {{ThreeDigit, "103"}, {FourDigit, "1002"}, {Eia96, "01C"}, {Letters, "10KF"}}},
        {100 * Kilohm, {}, {{ThreeDigit, "104"}, {FourDigit, "1003"}, {Eia96, "01D"}, {Letters, "100K"}}},
        {1'000 * Kilohm, {}, {{ThreeDigit, "105"}, {FourDigit, "1004"}, {Eia96, "01E"}, {Letters, "1M0"}}},
        {2'200 * Kilohm, {}, {{ThreeDigit, "225"}, {FourDigit, "2204"}, {Letters, "2M2"}}},
        {97'600 * Kilohm, {}, {{FourDigit, "9765"}, {Eia96, "96F"}, {Letters, "97M6"}}},
        {100'000 * Kilohm, {}, {{ThreeDigit, "107"}, {FourDigit, "1006"}, {Letters, "100M"}}},
        {1 * Gigohm, {}, {{ThreeDigit, "108"}, {FourDigit, "1007"}, {Letters, "1G0"}}},
        {99 * Gigohm, {}, {{ThreeDigit, "999"}, {FourDigit, "9908"}, {Letters, "99G"}}},
        {100 * Gigohm, {}, {{FourDigit, "1009"}, {Letters, "100G"}}},
        {999 * Gigohm, {}, {{FourDigit, "9999"}, {Letters, "999G"}}},
        {1'234'567, {}, {}},  // 1234,567 Ω: more digits than any code
        {999 * Gigohm + 1, {}, {}},
        {1'000 * Gigohm, {}, {}},
        {-1 * Ohm, {}, {}},
        {std::numeric_limits<std::int64_t>::max(), {}, {}},
        {std::numeric_limits<std::int64_t>::min(), {}, {}},
    };
    for (const Row& row : rows) {
        // The message names the value in milliohms, since the rows hold no text of their own.
        EXPECT_EQ(MarkingsOf(row.milliohms, row.tolerance), row.markings) << row.milliohms << " mΩ";
    }
}

// Each E24 value of every decade from 1 Ω to 1 MΩ has a three-digit, a
// four-digit and a letter code, and each marking it has reads back to it under
// its kind or an earlier kind that prints the same text (R forms are shared).
TEST(MarkingTest, E24ValuesRoundTripThroughTheirMarkings)
{
    // The decade is in milliohms, so 100 mΩ times the E24 figures 10 to 91 gives 1 Ω to 9,1 Ω. The
    // last decade, 100 kΩ, reaches 9,1 MΩ.
    for (std::int64_t decade = 100; decade <= 100 * Kilohm; decade *= 10) {
        for (const std::uint16_t figure : ESeries(24)) {
            const std::int64_t milliohms = figure * decade;
            // Each value is tried with no tolerance and with ±5 %.
            for (const std::optional<double> tolerance : {std::optional<double>(), std::optional<double>(5)}) {
                const Markings markings = MarkingsOf(milliohms, tolerance);
                // At least three markings are expected because the EIA-96 code exists only for E96
                // figures.
                ASSERT_GE(markings.size(), 3U) << milliohms;
                EXPECT_EQ(markings[0].first, ThreeDigit) << milliohms;
                EXPECT_EQ(markings[1].first, FourDigit) << milliohms;
                EXPECT_EQ(markings.back().first, Letters) << milliohms;
                for (const auto& [kind, text] : markings) {
                    const std::vector<MarkingReading> readings = ReadMarking(text);
                    // Only the letter code carries the tolerance (0 for none).
                    const double printedTolerance = kind == Letters ? tolerance.value_or(0) : 0;
                    const auto back = std::find_if(readings.begin(), readings.end(), [&](const MarkingReading& r) {
                        return r.milliohms == milliohms && r.tolerancePercent.value_or(0) == printedTolerance;
                    });
                    ASSERT_NE(back, readings.end()) << text;
                    // The enum order lets a letter code such as "1R0" read back as ThreeDigit, the
                    // earlier kind with the same text.
                    EXPECT_LE(back->kind, kind) << text;
                }
            }
        }
    }
}

}  // namespace
}  // namespace varolis
