#include "update/Versions.h"

#include <limits>

namespace varolis {

std::int32_t VersionDigits(std::string_view text)
{
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    bool tooLarge = false;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            continue;
        }
        // Once past the largest value the result is 0 whatever follows, but
        // the loop stays bounded: value never exceeds 10 * largest + 9.
        if (!tooLarge) {
            value = value * 10 + (c - '0');
            tooLarge = value > largest;
        }
    }
    return tooLarge ? 0 : static_cast<std::int32_t>(value);
}

std::int32_t CompareVersions(std::string_view current, std::string_view offered)
{
    return VersionDigits(current) - VersionDigits(offered);
}

}  // namespace varolis
