// The standard-parts search: the answers users expect for common targets,
// answer for answer the same as the exhaustive reference (E24 up to three
// parts over a table of targets, four parts on a shorter list), the query's
// range and values left out, the worst-case range from the tolerance, and the
// ends of the values it takes.
#include "app/Combinations.h"

#include "app/MilliohmText.h"
#include "tests/support/CoreShortcuts.h"
#include "tests/support/ExhaustiveCombinations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace varolis {

using test::ParseMilliohms;

namespace {

constexpr std::int64_t Ohm = 1'000;
constexpr std::int64_t Kilohm = 1'000'000;
constexpr std::int64_t Megohm = 1'000'000'000;

PartsQuery SeriesQuery(int series, std::int64_t target, int maxParts, std::size_t count = 10)
{
    PartsQuery query;
    query.target = target;
    query.values = PartsOfSeries(series, query.lowest, query.highest);
    query.maxParts = maxParts;
    query.count = count;
    return query;
}

std::vector<std::string> Texts(const std::vector<PartsCombination>& combinations)
{
    std::vector<std::string> texts;
    for (const PartsCombination& combination : combinations) {
        texts.push_back(combination.text);
    }
    return texts;
}

const PartsCombination* Find(const std::vector<PartsCombination>& combinations, const std::string& text)
{
    const auto found = std::find_if(combinations.begin(), combinations.end(),
                                    [&text](const PartsCombination& combination) { return combination.text == text; });
    return found == combinations.end() ? nullptr : &*found;
}

// Every answer holds together: its value is its network's, rounded; its parts
// and text are the network's; its error and range follow from its value.
void ExpectConsistent(const std::vector<PartsCombination>& combinations, std::int64_t target, double tolerancePercent)
{
    for (const PartsCombination& combination : combinations) {
        SCOPED_TRACE(combination.text);
        const Fraction value = NetworkValue(combination.network);
        EXPECT_EQ(combination.milliohms, Rounded(value));
        EXPECT_EQ(combination.parts, NetworkParts(combination.network));
        EXPECT_EQ(combination.text, NetworkText(combination.network, PartCode, " + ", " || "));
        const double exact = ToDouble(value);
        EXPECT_NEAR(combination.errorPercent, (exact - static_cast<double>(target)) / static_cast<double>(target) * 100,
                    1e-9);
        const double low = exact * 1000 * (1 - tolerancePercent / 100);
        const double high = exact * 1000 * (1 + tolerancePercent / 100);
        EXPECT_NEAR(static_cast<double>(combination.lowestMicroohms), low, std::max(1.0, low * 1e-15));
        EXPECT_NEAR(static_cast<double>(combination.highestMicroohms), high, std::max(1.0, high * 1e-15));
        for (const std::int64_t part : combination.parts) {
            EXPECT_EQ(ParseMilliohms(PartCode(part), LocaleFormat{}), part) << PartCode(part);
        }
    }
}

TEST(CombinationsTest, FiveKilohmsInE12FromTwoParts)
{
    const std::vector<PartsCombination> best = FindCombinations(SeriesQuery(12, 5 * Kilohm, 2, 15));
    ASSERT_EQ(best.size(), 15u);
    EXPECT_EQ(best[0].text, "10K || 10K");
    EXPECT_EQ(best[0].milliohms, 5 * Kilohm);
    EXPECT_EQ(best[0].parts, (std::vector<std::int64_t>{10 * Kilohm, 10 * Kilohm}));
    EXPECT_EQ(best[0].errorPercent, 0.0);
    const PartsCombination* pair = Find(best, "2K2 + 2K7");
    ASSERT_NE(pair, nullptr) << testing::PrintToString(Texts(best));
    EXPECT_EQ(pair->milliohms, 4'900'000);
    EXPECT_NEAR(pair->errorPercent, -2.0, 1e-12);
    // Ranked by the size of the error, whichever side it lies on.
    for (std::size_t i = 1; i < best.size(); ++i) {
        EXPECT_LE(std::abs(best[i - 1].errorPercent), std::abs(best[i].errorPercent) + 1e-12) << best[i].text;
    }
    ExpectConsistent(best, 5 * Kilohm, 1.0);
}

TEST(CombinationsTest, FewerPartsFirstAmongEqualErrors)
{
    // 10 kΩ is an E24 value, and so are 1,8 kΩ + 8,2 kΩ, 20 kΩ ∥ 20 kΩ, 2,2 kΩ + 2,7 kΩ + 5,1 kΩ …
    const std::vector<PartsCombination> best = FindCombinations(SeriesQuery(24, 10 * Kilohm, 3, 30));
    ASSERT_EQ(best.size(), 30u);
    EXPECT_EQ(best[0].text, "10K");
    std::size_t parts = 1;
    for (const PartsCombination& combination : best) {
        ASSERT_EQ(combination.errorPercent, 0.0) << combination.text;
        EXPECT_GE(combination.parts.size(), parts) << combination.text;
        parts = combination.parts.size();
    }
    EXPECT_NE(Find(best, "20K || 20K"), nullptr);
    EXPECT_EQ(best[1].text, "1K8 + 8K2");
    EXPECT_NE(Find(best, "15K || 30K"), nullptr);
    EXPECT_NE(Find(best, "1K0 + (18K || 18K)"), nullptr);
    EXPECT_EQ(parts, 3u);
}

TEST(CombinationsTest, TheSameAnswersAsTheExhaustiveSearchOnE24UpToThreeParts)
{
    struct Row {
        std::int64_t target;
        std::size_t count;
    };
    const Row rows[] = {
        {3'456'789, 10},         // between E24 values
        {5 * Kilohm, 10},        // an exact pair, 10K || 10K
        {47 * Kilohm, 25},       // an E24 value: many exact answers, ranked by parts and network
        {1'234, 10},             // near the smallest part, 1 Ω
        {1, 10},                 // 1 mΩ, far below every network
        {9'999'999'999, 10},     // near the largest part, 10 MΩ
        {10 * 10 * Megohm, 10},  // 100 MΩ: three 10 MΩ in series at best
        {123'456'789, 40},       // many answers
        {777'777, 10},           //
        {2'718'281'828, 10},     //
    };
    const std::vector<std::int64_t> e24 = PartsOfSeries(24, Ohm, 10 * Megohm);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        PartsQuery query = SeriesQuery(24, row.target, 3, row.count);
        const std::vector<PartsCombination> best = FindCombinations(query);
        const std::vector<PartsNetwork> expected = ExhaustiveCombinations(e24, row.target, 3, row.count);
        ASSERT_EQ(best.size(), expected.size());
        for (std::size_t i = 0; i < best.size(); ++i) {
            EXPECT_EQ(best[i].network, expected[i]) << "answer " << i << ": " << best[i].text << ", expected "
                                                    << NetworkText(expected[i], PartCode, " + ", " || ");
        }
        ExpectConsistent(best, row.target, query.tolerancePercent);
    }
}

TEST(CombinationsTest, TheSameAnswersAsTheExhaustiveSearchWithFourParts)
{
    // E12 from 100 Ω to 100 kΩ: 37 values, within the reference's reach.
    const std::vector<std::int64_t> e12 = PartsOfSeries(12, 100 * Ohm, 100 * Kilohm);
    for (const std::int64_t target : {std::int64_t{3'456'789}, std::int64_t{1'000'001}, std::int64_t{25},
                                      std::int64_t{1 << 30}, std::int64_t{55'555'555}}) {
        SCOPED_TRACE(target);
        PartsQuery query;
        query.target = target;
        query.values = e12;
        query.maxParts = 4;
        query.count = 20;
        const std::vector<PartsCombination> best = FindCombinations(query);
        const std::vector<PartsNetwork> expected = ExhaustiveCombinations(e12, target, 4, 20);
        ASSERT_EQ(best.size(), expected.size());
        for (std::size_t i = 0; i < best.size(); ++i) {
            EXPECT_EQ(best[i].network, expected[i]) << "answer " << i << ": " << best[i].text << ", expected "
                                                    << NetworkText(expected[i], PartCode, " + ", " || ");
        }
        ExpectConsistent(best, target, query.tolerancePercent);
    }
}

TEST(CombinationsTest, RangeAndValuesLeftOut)
{
    PartsQuery query = SeriesQuery(12, 5 * Kilohm, 2, 50);
    query.values = PartsOfSeries(12, 1, LargestPartMilliohms);  // every E12 value, the query's range chooses
    query.lowest = 1 * Kilohm;
    query.highest = 10 * Kilohm;
    query.leftOut = {2'200'000};
    const std::vector<PartsCombination> best = FindCombinations(query);
    ASSERT_EQ(best.size(), 50u);
    EXPECT_EQ(best[0].text, "10K || 10K");
    for (const PartsCombination& combination : best) {
        for (const std::int64_t part : combination.parts) {
            EXPECT_GE(part, 1 * Kilohm) << combination.text;
            EXPECT_LE(part, 10 * Kilohm) << combination.text;
            EXPECT_NE(part, 2'200'000) << combination.text;
        }
    }
    query.leftOut.push_back(10 * Kilohm);
    query.count = 5;
    // −2 %, +2 %, +2 % (equal errors in the order of their networks), −4 %, −6 %.
    EXPECT_EQ(Texts(FindCombinations(query)),
              (std::vector<std::string>{"1K0 + 3K9", "1K2 + 3K9", "1K8 + 3K3", "1K5 + 3K3", "4K7"}));
}

TEST(CombinationsTest, AnOwnListOfValuesAsGiven)
{
    PartsQuery query;
    query.target = 1'500 * Ohm;
    // Out of order, repeated, with values no part can have.
    query.values = {3 * Kilohm, 1 * Kilohm, 0, -5, 3 * Kilohm, LargestPartMilliohms + 1, 2'200 * Ohm};
    query.maxParts = 2;
    const std::vector<PartsCombination> best = FindCombinations(query);
    // 0 %, −15 %, −27 %, −33 % (one part before two), +47 %, −50 %, −54 %, −67 %, +100 %.
    EXPECT_EQ(Texts(best), (std::vector<std::string>{"3K0 || 3K0", "2K2 || 3K0", "2K2 || 2K2", "1K0", "1K0 + 1K0",
                                                     "2K2", "1K0 || 3K0", "1K0 || 2K2", "1K0 || 1K0", "3K0"}));
    ExpectConsistent(best, query.target, query.tolerancePercent);
}

TEST(CombinationsTest, WorstCaseRangeFromTheTolerance)
{
    PartsQuery query;
    query.values = {6'800 * Ohm};
    query.target = 3'400 * Ohm;
    query.tolerancePercent = 1.0;
    PartsCombination pair = FindCombinations(query).at(0);
    EXPECT_EQ(pair.text, "6K8 || 6K8");
    EXPECT_EQ(pair.lowestMicroohms, 3'366'000'000);
    EXPECT_EQ(pair.highestMicroohms, 3'434'000'000);

    // Rounded outward: three 10 kΩ ±5 % in parallel are 3 333,33… Ω, 3 166,66… to 3 500 Ω.
    pair = DescribeCombination(Joined(Joining::Parallel, SinglePart(10 * Kilohm),
                                      Joined(Joining::Parallel, SinglePart(10 * Kilohm), SinglePart(10 * Kilohm))),
                               5.0);
    EXPECT_EQ(pair.text, "10K || 10K || 10K");
    EXPECT_EQ(pair.milliohms, 3'333'333);
    EXPECT_EQ(pair.lowestMicroohms, 3'166'666'666);
    EXPECT_EQ(pair.highestMicroohms, 3'500'000'000);
    EXPECT_EQ(pair.errorPercent, 0.0);

    // No tolerance, or none that makes sense: the value itself; 100 % and more reach 0.
    const PartsNetwork series = Joined(Joining::Series, SinglePart(1 * Kilohm), SinglePart(1'500));
    for (const double none : {0.0, -3.0, std::nan("")}) {
        const PartsCombination exact = DescribeCombination(series, none);
        EXPECT_EQ(exact.lowestMicroohms, 1'001'500'000) << none;
        EXPECT_EQ(exact.highestMicroohms, 1'001'500'000) << none;
    }
    const PartsCombination all = DescribeCombination(series, 250.0);
    EXPECT_EQ(all.lowestMicroohms, 0);
    EXPECT_EQ(all.highestMicroohms, 2'003'000'000);
}

TEST(CombinationsTest, QueriesWithoutAnswers)
{
    const PartsQuery good = SeriesQuery(24, 10 * Kilohm, 2);
    ASSERT_FALSE(FindCombinations(good).empty());
    for (const std::int64_t target : {std::int64_t{0}, std::int64_t{-1}, LargestPartMilliohms + 1}) {
        PartsQuery query = good;
        query.target = target;
        EXPECT_TRUE(FindCombinations(query).empty()) << target;
    }
    PartsQuery none = good;
    none.count = 0;
    EXPECT_TRUE(FindCombinations(none).empty());
    none = good;
    none.values = {0, -1'000};
    EXPECT_TRUE(FindCombinations(none).empty());
    none = good;
    none.lowest = 20 * Kilohm;
    none.highest = 10 * Kilohm;
    EXPECT_TRUE(FindCombinations(none).empty());
    // Too many values to search: the caller is to say so, not to wait.
    none = good;
    none.values.clear();
    for (std::int64_t value = 1; value <= static_cast<std::int64_t>(MostPartValues) + 1; ++value) {
        none.values.push_back(Ohm + value);
    }
    EXPECT_TRUE(FindCombinations(none).empty());
    none.values.pop_back();
    EXPECT_EQ(FindCombinations(none).size(), good.count);
}

TEST(CombinationsTest, PartCountsOutOfRangeAreClamped)
{
    const std::vector<PartsCombination> one = FindCombinations(SeriesQuery(24, 5 * Kilohm, 1));
    EXPECT_EQ(one, FindCombinations(SeriesQuery(24, 5 * Kilohm, 0)));
    EXPECT_EQ(one, FindCombinations(SeriesQuery(24, 5 * Kilohm, -7)));
    for (const PartsCombination& combination : one) {
        EXPECT_EQ(combination.parts.size(), 1u);
    }
    EXPECT_EQ(Texts(FindCombinations(SeriesQuery(6, 1'234'567, 4, 5))),
              Texts(FindCombinations(SeriesQuery(6, 1'234'567, 9, 5))));
}

TEST(CombinationsTest, LargestPartsStayExact)
{
    // Four 1 TΩ parts: numerators of about 200 bits.
    PartsQuery query;
    query.values = {LargestPartMilliohms, LargestPartMilliohms - 1};
    query.lowest = 1;
    query.highest = LargestPartMilliohms;
    query.maxParts = 4;
    query.count = 40;
    query.target = LargestPartMilliohms / 4;
    const std::vector<PartsCombination> best = FindCombinations(query);
    ASSERT_FALSE(best.empty());
    EXPECT_EQ(best[0].text, "1000G || 1000G || 1000G || 1000G");
    EXPECT_EQ(best[0].milliohms, LargestPartMilliohms / 4);
    EXPECT_EQ(best[0].errorPercent, 0.0);
    // The same network with one part a milliohm less lies below, by a hair.
    EXPECT_EQ(best[1].parts.size(), 4u);
    EXPECT_LT(best[1].errorPercent, 0.0);
    EXPECT_GT(best[1].errorPercent, -1e-13);
    ExpectConsistent(best, query.target, query.tolerancePercent);

    query.target = LargestPartMilliohms;
    query.values = {1, 2};
    const std::vector<PartsCombination> smallest = FindCombinations(query);
    ASSERT_FALSE(smallest.empty());
    EXPECT_EQ(smallest[0].text, "R002 + R002 + R002 + R002");
}

}  // namespace
}  // namespace varolis
