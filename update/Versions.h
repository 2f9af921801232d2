// Version texts compared as whole digit strings: 1.0.0.2 counts as 1002.
#pragma once

#include <cstdint>
#include <string_view>

namespace varolis {

// The decimal digits of the text read as one number; 0 without digits or above 2147483647.
std::int32_t VersionDigits(std::string_view text);
// VersionDigits(current) - VersionDigits(offered): negative when the offered build is newer.
std::int32_t CompareVersions(std::string_view current, std::string_view offered);

}  // namespace varolis
