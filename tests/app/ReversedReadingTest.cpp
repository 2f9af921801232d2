// Banded codes read from both ends: a table of codes with what each reading
// gives and which end is the likely one, the everyday parts that must read
// from their first band, and the series made at each tolerance.
#include "app/ReversedReading.h"

#include "tests/support/CoreShortcuts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <vector>

namespace varolis {

using test::BandColourName;

// Failures name the colours: "{ brown, black, black, red, brown }".
void PrintTo(BandColour c, std::ostream* out)
{
    *out << BandColourName(c);
}

namespace {

using enum BandColour;

std::optional<std::int64_t> Milliohms(const EndReading& reading)
{
    return reading.code ? std::optional<std::int64_t>(reading.code->milliohms) : std::nullopt;
}

TEST(ReversedReadingTest, BothEndsAndTheLikelyOne)
{
    struct Row {
        std::vector<BandColour> colours;
        std::optional<std::int64_t> asRead;
        std::optional<std::int64_t> reversed;
        LikelyEnd likely;
        LikelyEndReason reason;
    };
    const Row rows[] = {
        // 1,1 GΩ ±0,02 % (yellow) is made, but 4,7 kΩ ±1 % (brown) far more often.
        {{Brown, Brown, Black, Violet, Yellow},
         1'100'000'000'000,
         4'700'000,
         LikelyEnd::Reversed,
         LikelyEndReason::MoreCommon},
        // 10 kΩ ±2 % (E24, red) against 220 Ω ±1 % (E24, brown, five times as common).
        {{Brown, Black, Black, Red, Red}, 10'000'000, 220'000, LikelyEnd::Reversed, LikelyEndReason::MoreCommon},
        // 120 Ω ±1 % is E24 and 10 kΩ ±1 % E96: both usual, equally common.
        {{Brown, Black, Black, Red, Brown}, 10'000'000, 120'000, LikelyEnd::Neither, LikelyEndReason::None},
        // 51 kΩ ±2 % (red) and 2,2 kΩ ±0,5 % (green): both usual, neither far more common.
        {{Green, Brown, Black, Red, Red}, 51'000'000, 2'200'000, LikelyEnd::Neither, LikelyEndReason::None},
        // 101 Ω ±1 % is E192 only, not made at ±1 %, from either end.
        {{Brown, Black, Brown, Black, Brown}, 101'000, 101'000, LikelyEnd::Neither, LikelyEndReason::None},
        // 101 kΩ ±0,1 % is E192; 731 Ω ±1 % is neither E96 nor E24.
        {{Brown, Black, Brown, Orange, Violet}, 101'000'000, 731'000, LikelyEnd::AsRead, LikelyEndReason::OnlyUsual},
        // 1,2 GΩ ±1 % (E24) against 17 kΩ ±1 %, which is no E96 or E24 value.
        {{Brown, Red, Black, Violet, Brown},
         1'200'000'000'000,
         17'000'000,
         LikelyEnd::AsRead,
         LikelyEndReason::OnlyUsual},
        {{Brown, Violet, Black, Red, Brown},
         17'000'000,
         1'200'000'000'000,
         LikelyEnd::Reversed,
         LikelyEndReason::OnlyUsual},
        // 22 Ω ±1 %; from the other end a gold second digit is no code.
        {{Red, Red, Black, Gold, Brown}, 22'000, {}, LikelyEnd::AsRead, LikelyEndReason::OnlyCode},
        // A gold or silver band at an end is the tolerance or multiplier at the far end.
        {{Yellow, Violet, Black, Brown, Gold}, 4'700'000, {}, LikelyEnd::AsRead, LikelyEndReason::GoldOrSilver},
        {{Gold, Red, Violet, Yellow}, {}, 4'700'000, LikelyEnd::Reversed, LikelyEndReason::GoldOrSilver},
        {{Yellow, Violet, Red, Silver}, 4'700'000, {}, LikelyEnd::AsRead, LikelyEndReason::GoldOrSilver},
        {{Yellow, Violet, Gold}, 4'700, {}, LikelyEnd::AsRead, LikelyEndReason::GoldOrSilver},  // 3 bands
        // Gold at both ends: no code either way.
        {{Gold, Red, Gold}, {}, {}, LikelyEnd::Neither, LikelyEndReason::None},
        // A gold multiplier at the end of a 3-band code that is no code (black first).
        {{Black, Red, Gold}, {}, {}, LikelyEnd::Neither, LikelyEndReason::None},
        // White is no tolerance: 91 Ω ±1 % holds only as read.
        {{White, Brown, Black, Brown}, 91'000, {}, LikelyEnd::AsRead, LikelyEndReason::OnlyCode},
        {{Brown, Black, Brown, White}, {}, 91'000, LikelyEnd::Reversed, LikelyEndReason::OnlyCode},
        // 6 bands: read backwards the coefficient is the first digit, black the tolerance.
        {{Brown, Black, Black, Red, Brown, Red}, 10'000'000, {}, LikelyEnd::AsRead, LikelyEndReason::OnlyCode},
        // 3 bands (±20 %, E6): 47 kΩ is E6, 370 kΩ is not.
        {{Yellow, Violet, Orange}, 47'000'000, 370'000'000, LikelyEnd::AsRead, LikelyEndReason::OnlyUsual},
        // The same both ways.
        {{Red, Red, Red, Red}, 2'200'000, 2'200'000, LikelyEnd::Neither, LikelyEndReason::None},
        // No code of that many bands.
        {{}, {}, {}, LikelyEnd::Neither, LikelyEndReason::None},
        {{Brown, Black}, {}, {}, LikelyEnd::Neither, LikelyEndReason::None},
        {{Brown, Black, Black, Black, Red, Brown, Red}, {}, {}, LikelyEnd::Neither, LikelyEndReason::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.colours));
        const BothEnds ends = ReadBothEnds(row.colours);
        EXPECT_EQ(Milliohms(ends.asRead), row.asRead);
        EXPECT_EQ(Milliohms(ends.reversed), row.reversed);
        EXPECT_EQ(ends.likely, row.likely);
        EXPECT_EQ(ends.reason, row.reason);
    }
}

// The everyday ±1 % parts on 5 bands read from their first band: their other
// end reads a value of a far rarer tolerance, or none made at it.
TEST(ReversedReadingTest, EverydayOnePercentPartsAreReadFromTheirFirstBand)
{
    const std::vector<BandColour> parts[] = {
        {Red, Red, Black, Black, Brown},        // 220 Ω
        {Red, Violet, Black, Black, Brown},     // 270 Ω
        {Orange, Orange, Black, Black, Brown},  // 330 Ω
        {Yellow, Violet, Black, Black, Brown},  // 470 Ω
        {Blue, Grey, Black, Black, Brown},      // 680 Ω
        {Red, Red, Black, Brown, Brown},        // 2,2 kΩ
        {Orange, Orange, Black, Brown, Brown},  // 3,3 kΩ
        {Yellow, Violet, Black, Brown, Brown},  // 4,7 kΩ
        {Blue, Grey, Black, Brown, Brown},      // 6,8 kΩ
        {Orange, Orange, Black, Red, Brown},    // 33 kΩ
        {Yellow, Violet, Black, Red, Brown},    // 47 kΩ
        {Blue, Grey, Black, Red, Brown},        // 68 kΩ
    };
    for (const std::vector<BandColour>& part : parts) {
        SCOPED_TRACE(testing::PrintToString(part));
        const BothEnds ends = ReadBothEnds(part);
        EXPECT_EQ(ends.likely, LikelyEnd::AsRead);
        EXPECT_TRUE(ends.asRead.usual);
        EXPECT_EQ(ends.asRead.tolerance, Brown);
        // Read backwards it is the same part the other way round.
        const std::vector<BandColour> backwards(part.rbegin(), part.rend());
        EXPECT_EQ(ReadBothEnds(backwards).likely, LikelyEnd::Reversed);
    }
}

TEST(ReversedReadingTest, TheSeriesMadeAtEachToleranceAndHowCommonItIs)
{
    struct Row {
        BandColour tolerance;
        std::vector<int> series;
        int commonness;
    };
    const Row rows[] = {
        {None, {6}, 100},       {Silver, {12}, 30},     {Gold, {24}, 100},      {Red, {48, 24}, 20},
        {Brown, {96, 24}, 100}, {Green, {192, 24}, 10}, {Blue, {192, 24}, 5},   {Violet, {192, 24}, 5},
        {Grey, {192, 24}, 1},   {Orange, {192, 24}, 1}, {Yellow, {192, 24}, 1}, {White, {}, 0},
        {Black, {}, 0},         {Pink, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(BandColourName(row.tolerance));
        const std::span<const int> series = SeriesMadeAt(row.tolerance);
        EXPECT_EQ(std::vector<int>(series.begin(), series.end()), row.series);
        EXPECT_EQ(Commonness(row.tolerance), row.commonness);
    }
    // A subset's value belongs: 4,7 kΩ (E3) is made at ±5 %, 4,75 kΩ (E96) is not.
    EXPECT_TRUE(IsUsualValue(4'700'000, Gold));
    EXPECT_FALSE(IsUsualValue(4'750'000, Gold));
    EXPECT_TRUE(IsUsualValue(4'750'000, Brown));
    EXPECT_TRUE(IsUsualValue(4'700'000, Brown));  // E24 at ±1 %
    EXPECT_FALSE(IsUsualValue(2'700'000, None));  // 27 is no E6 value
    EXPECT_FALSE(IsUsualValue(0, Gold));
}

}  // namespace
}  // namespace varolis
