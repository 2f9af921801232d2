// Banded codes read from both ends: a table of codes with what each reading
// gives and which end is the likely one, and the series a tolerance implies.
#include "app/ReversedReading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace varolis {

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
        // 10 kΩ ±1 % is an E96 value, 120 Ω ±1 % none: either way round.
        {{Brown, Black, Black, Red, Brown}, 10'000'000, 120'000, LikelyEnd::AsRead, LikelyEndReason::OnlyStandard},
        {{Brown, Red, Black, Black, Brown}, 120'000, 10'000'000, LikelyEnd::Reversed, LikelyEndReason::OnlyStandard},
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
        // Both standard (100 Ω and 11 Ω ±1 %), neither (33 kΩ ±2 %, 23 kΩ ±0,05 %), the same both ways.
        {{Brown, Black, Brown, Brown}, 100'000, 11'000, LikelyEnd::Neither, LikelyEndReason::None},
        {{Orange, Orange, Orange, Red}, 33'000'000, 23'000'000, LikelyEnd::Neither, LikelyEndReason::None},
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

TEST(ReversedReadingTest, EachReadingSaysItsSeriesAndWhetherItHoldsTheValue)
{
    const std::vector<BandColour> colours{Brown, Black, Black, Red, Brown};
    const BothEnds ends = ReadBothEnds(colours);
    ASSERT_TRUE(ends.asRead.code.has_value());
    ASSERT_TRUE(ends.reversed.code.has_value());
    EXPECT_EQ(ends.asRead.code->tolerancePercent, 1);
    EXPECT_EQ(ends.asRead.series, 96);
    EXPECT_TRUE(ends.asRead.standard);
    EXPECT_EQ(ends.reversed.code->tolerancePercent, 1);
    EXPECT_EQ(ends.reversed.series, 96);
    EXPECT_FALSE(ends.reversed.standard);  // 120 is in E192, not in E96

    const BothEnds noCode = ReadBothEnds(std::vector<BandColour>{Yellow, Violet, Red, Gold});
    EXPECT_EQ(noCode.asRead.series, 24);
    EXPECT_TRUE(noCode.asRead.standard);
    EXPECT_EQ(noCode.reversed.series, 0);
    EXPECT_FALSE(noCode.reversed.standard);
}

TEST(ReversedReadingTest, SeriesATolerancesImplies)
{
    const std::pair<double, int> rows[] = {
        {20, 24},    {10, 24},   {5, 24},     {2, 48},     {1, 96},     {0.5, 192},
        {0.25, 192}, {0.1, 192}, {0.05, 192}, {0.02, 192}, {0.01, 192},
    };
    for (const auto& [percent, series] : rows) {
        EXPECT_EQ(SeriesForTolerance(percent), series) << percent;
    }
}

}  // namespace
}  // namespace varolis
