// Small ELF files that carry a version block with a chosen FileVersion in
// their ".varolis.version" section: payloads for the signature and release
// tool tests. They are never run, only read.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace varolis::test {

std::vector<std::uint8_t> VersionedPayload(std::string_view fileVersion);

}  // namespace varolis::test
