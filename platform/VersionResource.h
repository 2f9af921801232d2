// Our stand-ins for the platform's version-information functions: the size of
// a file's version block, the block itself, and the query of one value in it
// by path ("\", "\VarFileInfo\Translation", "\StringFileInfo\040C04E4\FileVersion").
// The block is the VS_VERSIONINFO resource of a Windows program or the
// ".varolis.version" section of one of our ELF programs. The version reader of
// fileinfo/ builds on them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varolis {

// The size in bytes of the file's version block; 0 when it has none or cannot
// be read. A block is at most 65535 bytes long, the most its length word holds.
std::uint32_t VersionInfoSize(const std::filesystem::path& path);

// The first `size` bytes of the file's version block (fewer when the block is
// shorter); nullopt when the file has none or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadVersionInfo(const std::filesystem::path& path, std::uint32_t size);

// The whole version block of a whole file's bytes in memory.
std::optional<std::vector<std::uint8_t>> ReadVersionBlock(std::span<const std::uint8_t> file);

struct VersionValue {
    std::vector<std::uint8_t> bytes;  // the value as stored in the block
    std::uint32_t length = 0;         // as reported: UTF-16 characters of a text value, bytes of any other
    bool text = false;

    // A text value's characters as UTF-8, all `length` of them, NULs included.
    std::string Text() const;
};

// The value at `path` in `block`. Path parts are separated by '\' and matched
// against the stored names without regard to ASCII case; "\" is the fixed file
// information of the root. nullopt when the path names nothing, the node it
// names holds no value (a root without fixed file information, a text of length
// 0) or the block is malformed on the way.
std::optional<VersionValue> QueryVersionValue(std::span<const std::uint8_t> block, std::string_view path);

}  // namespace varolis
