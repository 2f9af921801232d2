// Our stand-in for the shell's "first icon of a file": the About box shows the
// icon of the described program. A Windows program gives its first icon group
// with the images it names; one of our ELF programs gives the .ico it carries in
// its ".varolis.icon" section.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace varolis {

// The bytes of a .ico file holding the file's first icon; nullopt when it has
// none or it cannot be read.
std::optional<std::vector<std::uint8_t>> ExtractFirstIcon(const std::filesystem::path& path);

// The same for a whole file's bytes in memory.
std::optional<std::vector<std::uint8_t>> ExtractFirstIcon(std::span<const std::uint8_t> file);

}  // namespace varolis
