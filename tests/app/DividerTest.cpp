// The divider from standard parts: 12 V to 3,3 V in E24 with its errors and
// worst-case outputs, answer for answer the same as the exhaustive reference
// (one and two parts per leg, totals in and out of range), the total from a
// range of currents, and the queries that have no answer.
#include "app/Divider.h"

#include "tests/support/ExhaustiveCombinations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace varolis {
namespace {

constexpr std::int64_t Volt = 1'000'000;  // µV
constexpr std::int64_t Kilohm = 1'000'000;

std::string Text(const DividerPair& divider)
{
    return divider.upper.text + " / " + divider.lower.text;
}

DividerQuery TwelveToThreePointThreeVolts()
{
    DividerQuery query;
    query.inputMicrovolts = 12 * Volt;
    query.outputMicrovolts = 3'300'000;
    query.values = PartsOfSeries(24, query.lowest, query.highest);
    query.lowestTotal = 10 * Kilohm;
    query.highestTotal = 100 * Kilohm;
    return query;
}

TEST(DividerTest, TwelveToThreePointThreeVoltsInE24)
{
    DividerQuery query = TwelveToThreePointThreeVolts();
    query.count = 20;
    const std::vector<DividerPair> best = FindDividers(query);
    ASSERT_EQ(best.size(), 20u);
    // 24 k / 9,1 k is 3,299 V (−0,03 %), 18 k / 6,8 k 3,290 V (−0,29 %), 47 k / 18 k 3,323 V (+0,70 %) …
    // 27 k / 10 k 3,243 V (−1,72 %).
    EXPECT_EQ(Text(best[0]), "24K / 9K1");
    EXPECT_EQ(Text(best[1]), "18K / 6K8");
    EXPECT_EQ(Text(best[2]), "47K / 18K");
    const auto found =
        std::find_if(best.begin(), best.end(), [](const DividerPair& d) { return Text(d) == "27K / 10K"; });
    ASSERT_NE(found, best.end());
    const DividerPair& divider = *found;
    EXPECT_EQ(divider.upper.milliohms, 27 * Kilohm);
    EXPECT_EQ(divider.lower.milliohms, 10 * Kilohm);
    EXPECT_DOUBLE_EQ(divider.ratio, 10.0 / 37);
    EXPECT_NEAR(divider.errorPercent, (10.0 / 37 / 0.275 - 1) * 100, 1e-9);
    EXPECT_NEAR(divider.outputMicrovolts, 12e6 * 10 / 37, 1e-6);
    EXPECT_NEAR(divider.currentMicroamps, 12e6 / 37e6 * 1e3, 1e-9);  // 324,3 µA
    // ±1 %: R1 low and R2 high, and the other way round.
    EXPECT_NEAR(divider.highestOutputMicrovolts, 12e6 * 10.1 / (26.73 + 10.1), 1e-6);
    EXPECT_NEAR(divider.lowestOutputMicrovolts, 12e6 * 9.9 / (27.27 + 9.9), 1e-6);
    EXPECT_EQ(divider.upper.lowestMicroohms, 26'730'000'000);
    // Ranked by the size of the error, all totals in range.
    for (std::size_t i = 0; i < best.size(); ++i) {
        SCOPED_TRACE(Text(best[i]));
        if (i > 0) {
            EXPECT_LE(std::abs(best[i - 1].errorPercent), std::abs(best[i].errorPercent) + 1e-12);
        }
        const std::int64_t total = best[i].upper.milliohms + best[i].lower.milliohms;
        EXPECT_GE(total, 10 * Kilohm);
        EXPECT_LE(total, 100 * Kilohm);
        EXPECT_LT(best[i].lowestOutputMicrovolts, best[i].outputMicrovolts);
        EXPECT_GT(best[i].highestOutputMicrovolts, best[i].outputMicrovolts);
    }
    // Two parts a leg come far closer.
    DividerQuery pairs = TwelveToThreePointThreeVolts();
    pairs.maxPartsPerLeg = 2;
    const std::vector<DividerPair> closer = FindDividers(pairs);
    ASSERT_FALSE(closer.empty());
    EXPECT_LT(std::abs(closer[0].errorPercent), 0.01) << Text(closer[0]);
}

TEST(DividerTest, TheSameAnswersAsTheExhaustiveSearch)
{
    const std::vector<std::int64_t> e12 = PartsOfSeries(12, 100'000, 100'000'000);  // 100 Ω to 100 kΩ
    // Legs of equal values in several ways (3 kΩ is 1 k + 2 k, 6 k ∥ 6 k, 4 k ∥ 12 k), ranked by their networks.
    const std::vector<std::int64_t> drawer{1 * Kilohm, 2 * Kilohm, 3 * Kilohm, 4 * Kilohm, 6 * Kilohm, 12 * Kilohm};
    constexpr std::int64_t Any = std::numeric_limits<std::int64_t>::max();
    struct Row {
        const std::vector<std::int64_t>& values;
        std::int64_t input, output;
        std::int64_t lowestTotal, highestTotal;
        int perLeg;
        std::size_t count;
    };
    const Row rows[] = {
        {e12, 12 * Volt, 3'300'000, 10 * Kilohm, 100 * Kilohm, 1, 10},
        {e12, 12 * Volt, 3'300'000, 10 * Kilohm, 100 * Kilohm, 2, 10},
        {e12, 5 * Volt, 2'500'000, 0, Any, 2, 60},                       // many exact halves
        {e12, 24 * Volt, 1, 0, Any, 2, 10},                              // the smallest ratio
        {e12, 24 * Volt, 24 * Volt - 1, 0, Any, 2, 10},                  // the largest
        {e12, 3'300'000, 1'234'567, 47 * Kilohm, 48 * Kilohm, 2, 20},    // a narrow total
        {e12, 3'300'000, 1'234'567, 470 * Kilohm, 500 * Kilohm, 2, 10},  // a total no pair reaches
        {e12, 1'000'000, 312'500, 1'000'000, 2'000'000, 1, 5},           // a ratio: 0,3125
        {e12, 1'000'000, 312'500, 1'000'000, 2'000'000, 2, 20},          //
        {drawer, 5 * Volt, 2'500'000, 0, Any, 2, 40},                    // halves, equal legs
        {drawer, 3 * Volt, 1 * Volt, 0, Any, 2, 40},                     // thirds
        {drawer, 3 * Volt, 1 * Volt, 0, Any, 2, 12},                     //
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.output << " of " << row.input << " µV, " << row.perLeg << " a leg, "
                                        << row.count);
        DividerQuery query;
        query.inputMicrovolts = row.input;
        query.outputMicrovolts = row.output;
        query.lowestTotal = row.lowestTotal;
        query.highestTotal = row.highestTotal;
        query.values = row.values;
        query.maxPartsPerLeg = row.perLeg;
        query.count = row.count;
        const std::vector<DividerPair> best = FindDividers(query);
        const auto expected = ExhaustiveDividers(row.values, row.input, row.output, row.lowestTotal, row.highestTotal,
                                                 row.perLeg, row.count);
        ASSERT_EQ(best.size(), expected.size());
        for (std::size_t i = 0; i < best.size(); ++i) {
            EXPECT_EQ(best[i].upper.network, expected[i].first) << "answer " << i << ": " << Text(best[i]);
            EXPECT_EQ(best[i].lower.network, expected[i].second) << "answer " << i << ": " << Text(best[i]);
        }
    }
}

TEST(DividerTest, TotalFromCurrents)
{
    // 12 V at 100 µA to 1 mA: 12 kΩ to 120 kΩ.
    EXPECT_EQ(TotalForCurrents(12 * Volt, 100, 1'000), std::make_pair(12 * Kilohm, 120 * Kilohm));
    // Rounded inward: 10 V at 3 µA to 7 µA is 1,428 571 4… MΩ to 3,333 333 3… MΩ.
    EXPECT_EQ(TotalForCurrents(10 * Volt, 3, 7),
              std::make_pair(std::int64_t{1'428'571'429}, std::int64_t{3'333'333'333}));
    EXPECT_EQ(TotalForCurrents(10 * Volt, 0, 1'000),
              std::make_pair(10 * Kilohm, std::numeric_limits<std::int64_t>::max()));
    for (const auto& [input, lowest, highest] : {std::tuple{0, 1, 2}, std::tuple{-5, 1, 2}, std::tuple{12, 0, 0},
                                                 std::tuple{12, 3, 2}, std::tuple{12, -3, -2}}) {
        EXPECT_EQ(TotalForCurrents(input, lowest, highest), std::make_pair(std::int64_t{0}, std::int64_t{0}))
            << input << " " << lowest << " " << highest;
    }
    // The range found keeps the current within the limits.
    DividerQuery query = TwelveToThreePointThreeVolts();
    std::tie(query.lowestTotal, query.highestTotal) = TotalForCurrents(query.inputMicrovolts, 200, 250);
    const std::vector<DividerPair> best = FindDividers(query);
    ASSERT_FALSE(best.empty());
    for (const DividerPair& divider : best) {
        EXPECT_GE(divider.currentMicroamps, 200.0) << Text(divider);
        EXPECT_LE(divider.currentMicroamps, 250.0) << Text(divider);
    }
}

TEST(DividerTest, QueriesWithoutAnswers)
{
    const DividerQuery good = TwelveToThreePointThreeVolts();
    ASSERT_FALSE(FindDividers(good).empty());
    const auto without = [&good](auto change) {
        DividerQuery query = good;
        change(query);
        return FindDividers(query).empty();
    };
    EXPECT_TRUE(without([](DividerQuery& q) { q.outputMicrovolts = q.inputMicrovolts; }));
    EXPECT_TRUE(without([](DividerQuery& q) { q.outputMicrovolts = q.inputMicrovolts + 1; }));
    EXPECT_TRUE(without([](DividerQuery& q) { q.outputMicrovolts = 0; }));
    EXPECT_TRUE(without([](DividerQuery& q) { q.inputMicrovolts = -12 * Volt; }));
    EXPECT_TRUE(without([](DividerQuery& q) { q.count = 0; }));
    EXPECT_TRUE(without([](DividerQuery& q) { q.values.clear(); }));
    EXPECT_TRUE(without([](DividerQuery& q) { std::swap(q.lowestTotal, q.highestTotal); }));
    EXPECT_TRUE(without([](DividerQuery& q) { q.highestTotal = 1'000; }));  // below two parts of 1 Ω
}

}  // namespace
}  // namespace varolis
