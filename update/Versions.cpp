#include "update/Versions.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>

namespace varolis {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The next number of a version text without its leading zeros ("" for 0),
// taken off the front of `text` with what precedes it; nullopt once no digit
// is left.
std::optional<std::string_view> TakeNumber(std::string_view& text)
{
    const std::size_t first = static_cast<std::size_t>(std::find_if(text.begin(), text.end(), IsDigit) - text.begin());
    if (first == text.size()) {
        text = {};
        return std::nullopt;
    }
    std::size_t start = first;
    while (start < text.size() && text[start] == '0') {
        ++start;
    }
    std::size_t end = start;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    const std::string_view number = text.substr(start, end - start);
    text.remove_prefix(end);
    return number;
}

// Orders two numbers without leading zeros, whatever their length.
int CompareNumbers(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b);
}

}  // namespace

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

bool IsOlderVersion(std::string_view offered, std::string_view running)
{
    if (std::none_of(running.begin(), running.end(), IsDigit)) {
        return false;
    }
    for (;;) {
        const std::optional<std::string_view> offeredNumber = TakeNumber(offered);
        const std::optional<std::string_view> runningNumber = TakeNumber(running);
        if (!offeredNumber && !runningNumber) {
            return false;  // the same version
        }
        const int order = CompareNumbers(offeredNumber.value_or(""), runningNumber.value_or(""));
        if (order != 0) {
            return order < 0;
        }
    }
}

}  // namespace varolis
