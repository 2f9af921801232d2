// The preferred resistance values of IEC 60063: the series E3, E6, E12, E24
// (two significant figures) and E48, E96, E192 (three), each given by its
// figures in one decade and repeated in every decade. The colour code finder
// says which series holds a value and, for a value in none, the nearest
// standard values around it. Values are whole milliohms, compared exactly.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace varolis {

// The series there are, smallest first.
inline constexpr std::array<int, 7> SeriesNumbers{3, 6, 12, 24, 48, 96, 192};

// The significant figures of series `series` in one decade, ascending
// (E24: 10, 11, 12, 13, 15 …; E96: 100, 102, 105 …); empty for any other number.
std::span<const std::uint16_t> ESeries(int series);

// The smallest series that holds the value exactly, in any decade, or 0
// (also for 0 and less).
int SmallestSeriesHolding(std::int64_t milliohms);

// The members of the series nearest the value: the largest one below or equal
// and the smallest one above or equal. Members count in whole milliohms only
// (1.5 mΩ is a member of none). 0 stands for "none": nothing lies below 1 mΩ,
// and nothing above a value whose next member exceeds the 64-bit range; an
// unknown series or a value of 0 or less gives {0, 0}.
std::pair<std::int64_t, std::int64_t> NearestInSeries(std::int64_t milliohms, int series);

// The members of the series from `lowest` to `highest` milliohms, both
// included, ascending; empty for an unknown series.
std::vector<std::int64_t> SeriesMembers(int series, std::int64_t lowest, std::int64_t highest);

}  // namespace varolis
