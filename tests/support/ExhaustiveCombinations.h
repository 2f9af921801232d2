// The standard-parts search done the slow way, as the reference that
// FindCombinations (app/Combinations.h) must agree with: every network of up
// to four parts of a list, each met once, valued exactly with 128-bit integers
// and ranked by continued fractions, none of them the search's own arithmetic
// (only its canonical form, PartsNetwork, is shared, to order equal errors).
// The tests compare the two answer for answer; the benchmark times the search
// against it.
#pragma once

#include "app/PartsNetwork.h"

#include <cstddef>
#include <cstdint>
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

}  // namespace varolis
