// Small ELF files that carry a version block with a chosen FileVersion in
// their ".varolis.version" section: payloads for the signature and release
// tool tests. They are never run, only read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace varolis::testing {

std::vector<std::uint8_t> VersionedPayload(std::string_view fileVersion);

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace varolis::testing
