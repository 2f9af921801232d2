// Version texts compared as whole digit strings: 1.0.0.2 counts as 1002. That
// rule counts 1.9.10.0 (19100) as newer than 1.10.0.0 (11000); the update
// keeps it to decide whether an update is needed, and beside it refuses an
// offer that is older number by number, so that no manifest leads a build
// back to an older release.
#pragma once

#include <cstdint>
#include <string_view>

namespace varolis {

// The decimal digits of the text read as one number; 0 without digits or above 2147483647.
std::int32_t VersionDigits(std::string_view text);
// VersionDigits(current) - VersionDigits(offered): negative when the offered build is newer.
std::int32_t CompareVersions(std::string_view current, std::string_view offered);

// True when `offered` is older than `running`, their numbers (runs of digits,
// whatever separates them) compared one by one from the left, a missing
// number counting as 0 and a number of any length compared whole: 1.9.10.0 is
// older than 1.10.0.0. False when `running` holds no number (it could not be
// read), so nothing is refused on a version that is not known.
bool IsOlderVersion(std::string_view offered, std::string_view running);

}  // namespace varolis
