// The standard-parts search: the time of one query (1 Ω … 10 MΩ, ten
// answers) for E24, E96 and E192 with up to 2, 3 and 4 parts, the median over
// a table of targets; and for E24 with up to 2 and 3 parts, the search
// against the exhaustive reference of the tests (tests/support), in
// interleaved pairs, each pair checked to give the same answers.
#include "app/Combinations.h"
#include "bench/Measure.h"
#include "tests/support/ExhaustiveCombinations.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace varolis::bench {
namespace {

// Targets across the decades, most between the series' values, some on them.
constexpr std::int64_t Targets[] = {
    1'234, 56'789, 3'456'789, 5'000'000, 47'000'000, 123'456'789, 2'718'281'828,
};
constexpr int ExhaustivePairs = 3;

PartsQuery Query(int series, int maxParts, std::int64_t target)
{
    PartsQuery query;
    query.target = target;
    query.values = PartsOfSeries(series, query.lowest, query.highest);
    query.maxParts = maxParts;
    return query;
}

void TimePerQuery(int series, int maxParts)
{
    std::vector<double> seconds;
    for (const std::int64_t target : Targets) {
        const PartsQuery query = Query(series, maxParts, target);
        seconds.push_back(Seconds([&query] { FindCombinations(query); }));
    }
    const double slowest = *std::max_element(seconds.begin(), seconds.end());
    const std::size_t values = Query(series, maxParts, 0).values.size();
    PrintResult("combinations-e" + std::to_string(series) + "-" + std::to_string(maxParts), Median(seconds) * 1e3,
                std::to_string(values) + " values, median of " + std::to_string(seconds.size()) + " targets, slowest " +
                    Format("%.1f ms", slowest * 1e3));
}

// Whether the search and the reference agree, answer for answer.
bool Same(const std::vector<PartsCombination>& found, const std::vector<PartsNetwork>& expected)
{
    return std::equal(found.begin(), found.end(), expected.begin(), expected.end(),
                      [](const PartsCombination& a, const PartsNetwork& b) { return a.network == b; });
}

bool AgainstExhaustive(int maxParts)
{
    std::vector<std::pair<double, double>> pairs;
    bool same = true;
    for (const std::int64_t target : Targets) {
        const PartsQuery query = Query(24, maxParts, target);
        std::vector<PartsCombination> found;
        std::vector<PartsNetwork> expected;
        for (const auto& pair : RunPairs<double>(
                 ExhaustivePairs, [&] { return Seconds([&] { found = FindCombinations(query); }); },
                 [&] {
                     return Seconds(
                         [&] { expected = ExhaustiveCombinations(query.values, target, maxParts, query.count); });
                 })) {
            pairs.push_back(pair);
            same = same && Same(found, expected);
        }
    }
    PrintResult("combinations-exhaustive-" + std::to_string(maxParts), MedianRatio(pairs),
                Format("%.2f ms", MedianOf(pairs, true) * 1e3) + " vs " +
                    Format("%.2f ms", MedianOf(pairs, false) * 1e3) + ", " + std::to_string(pairs.size()) +
                    " pairs over " + std::to_string(std::size(Targets)) + " targets, the same answers");
    return same;
}

}  // namespace
}  // namespace varolis::bench

int main()
{
    using namespace varolis::bench;
    for (const int series : {24, 96, 192}) {
        for (const int maxParts : {2, 3, 4}) {
            TimePerQuery(series, maxParts);
        }
    }
    for (const int maxParts : {2, 3}) {
        if (!AgainstExhaustive(maxParts)) {
            std::fprintf(stderr, "combinations bench: the search and the exhaustive reference differ\n");
            return 1;
        }
    }
    return 0;
}
