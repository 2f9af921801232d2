// The voltage divider from standard parts: the pairs of legs, each one or two
// parts of a series or of the user's own list, whose ratio comes closest to
// the output wanted from an input voltage, within a range of total
// resistance (or of current through the divider). The standard-parts window
// lists them on its Divider tab, each with its output voltage, its current
// and its worst-case output from the parts' tolerance.
//
// Like the combinations (app/Combinations.h) the search is exact: ratios are
// fractions of whole milliohms and microvolts. For each lower leg it walks the
// legs, sorted by value, outward from the upper leg that the ratio needs.
#pragma once

#include "app/Combinations.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace varolis {

struct DividerQuery {
    std::int64_t inputMicrovolts = 0;   // Vin
    std::int64_t outputMicrovolts = 0;  // Vout wanted, above 0 and below Vin (a ratio r: r × 10⁶ of 10⁶)
    // The range of R1 + R2, in milliohms.
    std::int64_t lowestTotal = 0;
    std::int64_t highestTotal = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> values;  // the parts to choose from (a series, or the user's own list)
    int maxPartsPerLeg = 1;            // 1 or 2
    std::size_t count = 10;            // answers wanted
    // As in PartsQuery: the range of part values, values left out, the tolerance.
    std::int64_t lowest = 1'000;
    std::int64_t highest = 10'000'000'000;
    std::vector<std::int64_t> leftOut;
    double tolerancePercent = 1.0;
};

struct DividerPair {
    PartsCombination upper;     // R1, from the input to the output
    PartsCombination lower;     // R2, from the output to the common line
    double ratio = 0.0;         // R2 / (R1 + R2)
    double errorPercent = 0.0;  // of the ratio, and so of the output, against the one wanted
    double outputMicrovolts = 0.0;
    double currentMicroamps = 0.0;  // Vin / (R1 + R2)
    // The worst case from the tolerance: R1 high and R2 low, and the other way round.
    double lowestOutputMicrovolts = 0.0;
    double highestOutputMicrovolts = 0.0;
};

// The best pairs, closest ratio first (fewer parts first among equals, then
// in the order of the lower and the upper leg). Empty for a wrong voltage
// (Vout not strictly between 0 and Vin), no usable values, or more than
// MostPartValues of them.
std::vector<DividerPair> FindDividers(const DividerQuery& query);

// The range of R1 + R2, in milliohms, that keeps the current through the
// divider from `lowestMicroamps` to `highestMicroamps` at the input voltage
// (0 for the lowest: no lower limit of the current); {0, 0}, which no divider
// meets, when the voltage or the currents make no range.
std::pair<std::int64_t, std::int64_t> TotalForCurrents(std::int64_t inputMicrovolts, std::int64_t lowestMicroamps,
                                                       std::int64_t highestMicroamps);

}  // namespace varolis
