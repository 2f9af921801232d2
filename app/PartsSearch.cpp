/*
 * Helpers for the pair search: UsableParts filters and sorts the candidate values, SortedPairs
 * builds every two-part series and parallel pair over them ordered by a double value, PairNetwork
 * turns a pair back into a canonical network, and FirstAtOrAbove finds where a key meets a sorted
 * list, starting from a hint.
 */
#include "app/PartsSearch.h"

#include "app/Combinations.h"

#include <algorithm>

namespace varolis {

std::vector<std::int64_t> UsableParts(const std::vector<std::int64_t>& values, std::int64_t lowest,
                                      std::int64_t highest, const std::vector<std::int64_t>& leftOut)
{
    std::vector<std::int64_t> parts;
    for (const std::int64_t value : values) {
        if (value > 0 && value <= LargestPartMilliohms && value >= lowest && value <= highest &&
            std::find(leftOut.begin(), leftOut.end(), value) == leftOut.end()) {
            parts.push_back(value);
        }
    }
    std::sort(parts.begin(), parts.end());
    parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
    return parts;
}

std::vector<PartPair> SortedPairs(const std::vector<std::int64_t>& parts)
{
    // Pairs take each part with itself too (first ≤ second), giving count(count + 1)/2 index pairs
    // with two joinings each, which is exactly the space reserved.
    const std::size_t count = std::min(parts.size(), MostPartValues);
    std::vector<PartPair> pairs;
    pairs.reserve(count * (count + 1));
    for (std::size_t second = 0; second < count; ++second) {
        const double b = static_cast<double>(parts[second]);
        for (std::size_t first = 0; first <= second; ++first) {
            const double a = static_cast<double>(parts[first]);
            const auto i = static_cast<std::uint16_t>(first);
            const auto j = static_cast<std::uint16_t>(second);
            pairs.push_back({Join<Joining::Series>(a, b), i, j, Joining::Series});
            pairs.push_back({Join<Joining::Parallel>(a, b), i, j, Joining::Parallel});
        }
    }
    // std::sort is not stable, so pairs of equal value come in no set order.
    std::sort(pairs.begin(), pairs.end(), [](const PartPair& x, const PartPair& y) { return x.value < y.value; });
    return pairs;
}

PartsNetwork PairNetwork(const PartPair& pair, const std::vector<std::int64_t>& parts)
{
    return Joined(pair.joining, SinglePart(parts[pair.first]), SinglePart(parts[pair.second]));
}

std::size_t FirstAtOrAbove(std::span<const double> keys, std::size_t first, std::size_t last, double key,
                           std::size_t hint)
{
    const std::size_t at = std::clamp(hint, first, last);
    std::size_t low = first;  // the answer lies in low … high
    std::size_t high = last;
    // Past the hint, steps of 1, 2, 4… move low up until a key at or above is met; otherwise they
    // move high down until one below is met. Keys 1…8, key 6.5, hint 2: low rises to 3, 4, 5, key
    // 7 at index 6 sets high, and lower_bound over [5, 6) returns 6.
    if (at < last && keys[at] < key) {
        low = at + 1;
        for (std::size_t step = 1; step < last - at; step *= 2) {
            if (keys[at + step] >= key) {
                high = at + step;
                break;
            }
            low = at + step + 1;
        }
    } else {
        high = at;
        for (std::size_t step = 1; step <= at - first; step *= 2) {
            if (keys[at - step] < key) {
                low = at - step + 1;
                break;
            }
            high = at - step;
        }
    }
    return static_cast<std::size_t>(std::lower_bound(keys.begin() + static_cast<std::ptrdiff_t>(low),
                                                     keys.begin() + static_cast<std::ptrdiff_t>(high), key) -
                                    keys.begin());
}

}  // namespace varolis
