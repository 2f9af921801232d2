/*
 * Holds each series' figures for one decade and turns them into whole-milliohm members by scaling
 * a figure by a power of ten from 10^-2 to 10^18. Member does the scaling and drops any product
 * that is fractional or would overflow 64 bits. The public functions walk scales in ascending
 * order and, within each scale, the figures in ascending order, so members come out in ascending
 * order. NearestInSeries and SmallestSeriesHolding rely on that order to stop at the first member
 * not below the value.
 */
#include "app/ESeries.h"

#include <limits>
#include <optional>

namespace varolis {
namespace {

// The published tables. E3 to E24 keep their historical figures (27, 33, 39,
// 47, 56, 68, 82 are not the rounded geometric values), and E192 has 920 where
// the rounded geometric value would be 919: the figures cannot be computed.
constexpr std::array<std::uint16_t, 3> E3{10, 22, 47};
constexpr std::array<std::uint16_t, 6> E6{10, 15, 22, 33, 47, 68};
constexpr std::array<std::uint16_t, 12> E12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<std::uint16_t, 24> E24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                            33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<std::uint16_t, 48> E48{
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953,
};
constexpr std::array<std::uint16_t, 96> E96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
    162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
    261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
};
constexpr std::array<std::uint16_t, 192> E192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126, 127, 129,
    130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167,
    169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218,
    221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284,
    287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370,
    374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481,
    487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626,
    634, 642, 649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};

// Scales reach from 10^-2 (figure 100 → 1 mΩ) to 10^18, past the 64-bit range.
constexpr int SmallestScale = -2;
constexpr int LargestScale = 18;

// Only called with exponents 0 to 18; 10^18 still fits in int64, and an exponent of 0 gives 1.
constexpr std::int64_t PowerOfTen(int exponent)
{
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// figure × 10^scale when that is a whole number that fits, else nothing.
std::optional<std::int64_t> Member(std::uint16_t figure, int scale)
{
    // A negative scale divides instead. Figure 100 at scale -2 is 1 mΩ, but 150 at -2 would be 1,5
    // mΩ and is dropped, as is every two-digit figure at -2, so every series starts at 1 mΩ.
    if (scale < 0) {
        const std::int64_t divisor = PowerOfTen(-scale);
        return figure % divisor == 0 ? std::optional<std::int64_t>(figure / divisor) : std::nullopt;
    }
    const std::int64_t power = PowerOfTen(scale);
    // Dividing the maximum guards the product: 988 × 10^18, and every two-digit figure at 10^18,
    // exceed int64 and are left out.
    if (figure > std::numeric_limits<std::int64_t>::max() / power) {
        return std::nullopt;
    }
    return figure * power;
}

}  // namespace

// The spans view the file's static tables, so they stay valid for the whole program.
std::span<const std::uint16_t> ESeries(int series)
{
    switch (series) {
    case 3:
        return E3;
    case 6:
        return E6;
    case 12:
        return E12;
    case 24:
        return E24;
    case 48:
        return E48;
    case 96:
        return E96;
    case 192:
        return E192;
    default:
        return {};
    }
}

std::pair<std::int64_t, std::int64_t> NearestInSeries(std::int64_t milliohms, int series)
{
    const std::span<const std::uint16_t> figures = ESeries(series);
    if (figures.empty() || milliohms <= 0) {
        return {0, 0};
    }
    // Scale by scale, figure by figure, the members come in ascending order.
    std::int64_t below = 0;
    for (int scale = SmallestScale; scale <= LargestScale; ++scale) {
        for (const std::uint16_t figure : figures) {
            const std::optional<std::int64_t> member = Member(figure, scale);
            if (!member) {
                continue;
            }
            // The first member at or above the value ends the search, and below still holds the
            // previous member, or 0 if there was none. For E24 at 4800 mΩ, 4700 (47 × 10^2) is
            // passed and 5100 stops the search, giving {4700, 5100}; at 4700 itself both halves
            // are 4700.
            if (*member >= milliohms) {
                return {*member == milliohms ? *member : below, *member};
            }
            below = *member;
        }
    }
    // Every member lies below the value, so there is no upper neighbour.
    return {below, 0};
}

std::vector<std::int64_t> SeriesMembers(int series, std::int64_t lowest, std::int64_t highest)
{
    std::vector<std::int64_t> members;
    for (int scale = SmallestScale; scale <= LargestScale; ++scale) {
        for (const std::uint16_t figure : ESeries(series)) {
            const std::optional<std::int64_t> member = Member(figure, scale);
            // An unknown series has no figures and gives an empty list, as does lowest above
            // highest.
            if (member && *member >= lowest && *member <= highest) {
                members.push_back(*member);
            }
        }
    }
    return members;
}

int SmallestSeriesHolding(std::int64_t milliohms)
{
    for (const int series : SeriesNumbers) {
        // The positive check matters: for 0 or less, NearestInSeries returns {0, 0}, whose first
        // half would equal a value of 0. Series are tried smallest first, so 4700 gives 3, since
        // E3 has 47.
        if (milliohms > 0 && NearestInSeries(milliohms, series).first == milliohms) {
            return series;
        }
    }
    return 0;
}

}  // namespace varolis
