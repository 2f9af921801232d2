// Named sections of an ELF file (32 or 64 bits, either byte order): gives where
// a section's contents lie in the file. Our own programs carry their version
// block and icon in sections of their own, and the readers find them here.
#pragma once

#include "platform/BinaryFile.h"

#include <optional>
#include <string_view>

namespace varolis {

namespace section_name {
inline constexpr std::string_view Version = ".varolis.version";
inline constexpr std::string_view Icon = ".varolis.icon";
}  // namespace section_name

// The contents of the first section called `name`; nullopt when the file is
// not ELF, has no such section or the section has no bytes in the file.
std::optional<FileRange> FindElfSection(BinaryFile& file, std::string_view name);

}  // namespace varolis
