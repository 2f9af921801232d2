// Standard parts for any value: the combinations of one to four parts, in
// series and in parallel, that come closest to a wanted resistance, from a
// series of IEC 60063 or from the user's own list of values. The
// standard-parts window lists them; the divider (app/Divider.h) builds its legs
// the same way.
//
// The search is exact: values are whole milliohms and combinations exact
// fractions (app/Fraction.h), so the ranking never depends on rounding. It
// meets in the middle: the parts and the pairs of parts are sorted by value,
// and for each part or pair the rest of a combination is found by searching
// the sorted list for what the target leaves to it, walking outward only
// while the combinations can still be among the best. Networks of three parts take a
// part and a pair; of four, two pairs or two parts and a pair.
#pragma once

#include "app/PartsNetwork.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace varolis {

// The largest value of a part or a target: 1 TΩ, in milliohms.
inline constexpr std::int64_t LargestPartMilliohms = 1'000'000'000'000'000;

// The most distinct values a search takes: every series over fifteen decades
// (E192 from 1 mΩ to 1 TΩ has 2 881). Four parts hold every pair of them in memory.
inline constexpr std::size_t MostPartValues = 3'000;

// The values of series `series` (3 … 192) from `lowest` to `highest` milliohms, ascending.
std::vector<std::int64_t> PartsOfSeries(int series, std::int64_t lowest, std::int64_t highest);

struct PartsQuery {
    std::int64_t target = 0;           // milliohms
    std::vector<std::int64_t> values;  // the parts to choose from (a series, or the user's own list)
    int maxParts = 2;                  // 1 … 4
    std::size_t count = 10;            // answers wanted
    // The range of part values taken from `values`, and values left out.
    std::int64_t lowest = 1'000;            // 1 Ω
    std::int64_t highest = 10'000'000'000;  // 10 MΩ
    std::vector<std::int64_t> leftOut;
    // The parts' tolerance, for each answer's worst-case range.
    double tolerancePercent = 1.0;
};

struct PartsCombination {
    std::int64_t milliohms = 0;       // the combination's value, rounded to whole milliohms
    std::vector<std::int64_t> parts;  // its parts
    std::string text;                 // the parts and topology in words, e.g. "4K7 + (10K || 10K)"
    PartsNetwork network;             // the same as a structure, for words and drawings of other kinds
    double errorPercent = 0.0;        // (value − target) / target × 100
    // The worst case from the parts' tolerance, in micro-ohms: every part at
    // the low end of its range, and every part at the high end (rounded outward).
    std::int64_t lowestMicroohms = 0;
    std::int64_t highestMicroohms = 0;
    bool operator==(const PartsCombination&) const = default;
};

// The best combinations, closest to the target first (fewer parts first among
// equals, then in the order of their networks). Values of 0 or less or past
// LargestPartMilliohms count as absent; the answer is empty for such a target,
// for no values, and for more than MostPartValues values.
std::vector<PartsCombination> FindCombinations(const PartsQuery& query);

// A network as an answer of FindCombinations without a target (errorPercent 0).
PartsCombination DescribeCombination(const PartsNetwork& network, double tolerancePercent);

}  // namespace varolis
