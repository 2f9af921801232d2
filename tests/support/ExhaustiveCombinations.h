// The standard-parts searches done the slow way, as the references that
// FindCombinations (app/Combinations.h) and FindDividers (app/Divider.h) must
// agree with: every network of up to four parts of a list, every divider of
// its legs, each met once, valued exactly with 128-bit integers and ranked by
// continued fractions, none of them the searches' own arithmetic (only the
// canonical form, PartsNetwork, is shared, to order equal errors). The tests
// compare them answer for answer; the benchmark times the search against it.
#pragma once

#include "app/PartsNetwork.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace varolis {

// The largest part and target for which the reference's 128-bit arithmetic
// stays exact, by the most parts: up to three parts, parts to 10 MΩ and
// targets to 1 TΩ; four parts to 2^30 mΩ (about 1,07 MΩ) and targets to 2^32 mΩ.
inline constexpr std::int64_t LargestExhaustivePart[] = {0, 10'000'000'000, 10'000'000'000, 10'000'000'000,
                                                         std::int64_t{1} << 30};
inline constexpr std::int64_t LargestExhaustiveTarget[] = {0, 1'000'000'000'000'000, 1'000'000'000'000'000,
                                                           1'000'000'000'000'000, std::int64_t{1} << 32};

// The best `count` networks of up to `maxParts` (1 … 4) of the ascending,
// distinct `parts` for `target` milliohms, ranked as FindCombinations ranks
// them: by distance from the target, then by the number of parts, then by the
// network. Parts or a target past the limits above, and parts that are not
// ascending and distinct, are a fault of the caller (std::logic_error).
std::vector<PartsNetwork> ExhaustiveCombinations(const std::vector<std::int64_t>& parts, std::int64_t target,
                                                 int maxParts, std::size_t count);

// The reach of the divider's reference: parts to 1 MΩ, inputs to 100 V.
inline constexpr std::int64_t LargestExhaustiveDividerPart = 1'000'000'000;
inline constexpr std::int64_t LargestExhaustiveInput = 100'000'000;

// The best `count` dividers of legs of up to `maxPartsPerLeg` (1 or 2) parts,
// as {upper leg, lower leg}, ranked as FindDividers (app/Divider.h) ranks
// them: every pair of legs whose total lies in the range, each leg one part
// or a pair in series or in parallel.
std::vector<std::pair<PartsNetwork, PartsNetwork>>
ExhaustiveDividers(const std::vector<std::int64_t>& parts, std::int64_t inputMicrovolts, std::int64_t outputMicrovolts,
                   std::int64_t lowestTotal, std::int64_t highestTotal, int maxPartsPerLeg, std::size_t count);

}  // namespace varolis
