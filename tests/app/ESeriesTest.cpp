// The IEC 60063 series: the tables against their published members and the
// relations between them, which series holds a value, and the nearest members
// around a value, also across decades and at the ends of the range, and the
// members between two values.
#include "app/ESeries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace varolis {
namespace {

std::vector<std::uint16_t> Figures(int series)
{
    const std::span<const std::uint16_t> figures = ESeries(series);
    return {figures.begin(), figures.end()};
}

std::vector<std::uint16_t> EverySecond(const std::vector<std::uint16_t>& figures)
{
    std::vector<std::uint16_t> kept;
    for (std::size_t i = 0; i < figures.size(); i += 2) {
        kept.push_back(figures[i]);
    }
    return kept;
}

TEST(ESeriesTest, TablesHoldThePublishedFigures)
{
    for (const int series : SeriesNumbers) {
        SCOPED_TRACE(series);
        const std::vector<std::uint16_t> figures = Figures(series);
        EXPECT_EQ(figures.size(), static_cast<std::size_t>(series));
        EXPECT_TRUE(std::is_sorted(figures.begin(), figures.end()));
        EXPECT_EQ(std::adjacent_find(figures.begin(), figures.end()), figures.end());
        const std::uint16_t first = series <= 24 ? 10 : 100;
        EXPECT_EQ(figures.front(), first);
        EXPECT_LT(figures.back(), first * 10);
    }
    EXPECT_EQ(Figures(24), (std::vector<std::uint16_t>{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                                       33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91}));
    EXPECT_EQ(Figures(96),
              (std::vector<std::uint16_t>{
                  100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
                  162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
                  261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
                  422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                  681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976}));
    // Each series is every second figure of the next one up, within its group.
    EXPECT_EQ(Figures(3), EverySecond(Figures(6)));
    EXPECT_EQ(Figures(6), EverySecond(Figures(12)));
    EXPECT_EQ(Figures(12), EverySecond(Figures(24)));
    EXPECT_EQ(Figures(48), EverySecond(Figures(96)));
    EXPECT_EQ(Figures(96), EverySecond(Figures(192)));
    // The historical figures, not the rounded geometric ones.
    const std::vector<std::uint16_t> e12 = Figures(12);
    EXPECT_EQ(e12, (std::vector<std::uint16_t>{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82}));
    const std::vector<std::uint16_t> e192 = Figures(192);
    EXPECT_TRUE(std::binary_search(e192.begin(), e192.end(), 920));
    EXPECT_FALSE(std::binary_search(e192.begin(), e192.end(), 919));
    EXPECT_EQ(e192[185], 920);  // where 10^(185/192) rounds to 919

    for (const int other : {0, 1, 2, 5, 25, 100, -24}) {
        EXPECT_TRUE(ESeries(other).empty()) << other;
    }
}

TEST(ESeriesTest, SmallestSeriesHoldingAValueInAnyDecade)
{
    struct Row {
        std::int64_t milliohms;
        int series;
    };
    const Row rows[] = {
        {4'700'000, 3},                              // 4k7
        {4'700, 3},                                  // 4.7 Ω
        {1, 3},                                      // 1 mΩ
        {10, 3},          {100'000'000'000'000, 3},  // 100 GΩ
        {1'500'000, 6},   {1'200'000, 12},
        {27'000, 12},     {26'000, 0},  // the geometric figure, in no table
        {1'100'000, 24},  {91, 24},     // 91 mΩ
        {1'050'000, 48},  {4'750'000, 96},
        {1'020'000, 96},  {1'010'000, 192},
        {9'200'000, 192}, {9'190'000, 0},
        {4'701'000, 0},  // four significant digits
        {0, 0},           {-4'700'000, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.milliohms);
        EXPECT_EQ(SmallestSeriesHolding(row.milliohms), row.series);
    }
}

TEST(ESeriesTest, NearestMembersBelowAndAbove)
{
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    struct Row {
        std::int64_t milliohms;
        int series;
        std::int64_t below, above;
    };
    const Row rows[] = {
        {9'900, 24, 9'100, 10'000},  // 9.9 Ω: the next member starts the next decade
        {9'900, 96, 9'760, 10'000},
        {9'990, 192, 9'880, 10'000},
        {99'000'000, 3, 47'000'000, 100'000'000},
        {10'000'001, 3, 10'000'000, 22'000'000},
        {4'700'000, 24, 4'700'000, 4'700'000},  // a member is its own nearest both ways
        {4'720'000, 24, 4'700'000, 5'100'000},
        {4'720'000, 96, 4'640'000, 4'750'000},
        {1'050, 6, 1'000, 1'500},
        {95, 24, 91, 100},
        // Below 10 mΩ only the members that are whole milliohms count.
        {3, 96, 2, 10},
        {1, 3, 1, 1},
        {Largest, 3, 4'700'000'000'000'000'000, 0},  // nothing above fits
        {0, 24, 0, 0},
        {-5, 24, 0, 0},
        {4'700, 7, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.milliohms << " in E" << row.series);
        EXPECT_EQ(NearestInSeries(row.milliohms, row.series), std::make_pair(row.below, row.above));
    }
}

TEST(ESeriesTest, MembersBetweenTwoValues)
{
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    // E24 from 1 Ω to 10 MΩ: seven decades and the 10 MΩ that ends them.
    const std::vector<std::int64_t> e24 = SeriesMembers(24, 1'000, 10'000'000'000);
    ASSERT_EQ(e24.size(), 7u * 24 + 1);
    EXPECT_EQ(e24.front(), 1'000);
    EXPECT_EQ(e24[1], 1'100);
    EXPECT_EQ(e24.back(), 10'000'000'000);
    EXPECT_TRUE(std::is_sorted(e24.begin(), e24.end()));
    for (const std::int64_t member : e24) {
        EXPECT_EQ(NearestInSeries(member, 24).first, member);
    }
    // The members nearest each end, ends included; only whole milliohms below 10 mΩ.
    EXPECT_EQ(SeriesMembers(12, 4'700, 8'200), (std::vector<std::int64_t>{4'700, 5'600, 6'800, 8'200}));
    EXPECT_EQ(SeriesMembers(12, 4'701, 8'199), (std::vector<std::int64_t>{5'600, 6'800}));
    EXPECT_EQ(SeriesMembers(3, 1, 10), (std::vector<std::int64_t>{1, 10}));
    EXPECT_EQ(SeriesMembers(192, 9'850, 10'100), (std::vector<std::int64_t>{9'880, 10'000, 10'100}));
    EXPECT_EQ(SeriesMembers(3, Largest - 1, Largest), std::vector<std::int64_t>{});
    EXPECT_EQ(SeriesMembers(3, 4'700'000'000'000'000'000, Largest),
              (std::vector<std::int64_t>{4'700'000'000'000'000'000}));
    EXPECT_TRUE(SeriesMembers(24, 10'000, 1'000).empty());
    EXPECT_TRUE(SeriesMembers(7, 1, Largest).empty());
}

}  // namespace
}  // namespace varolis
