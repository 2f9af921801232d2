// Writes a version information block (VS_VERSIONINFO with its fixed file
// information, StringFileInfo and VarFileInfo children) in the published
// layout: length, value length and type words, UTF-16LE names and texts,
// 32-bit alignment. The build's version block generator writes the program's
// own block with it; tests write blocks with chosen contents.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varolis {

using VersionNumbers = std::array<std::uint16_t, 4>;

struct VersionBlockContents {
    struct String {
        std::string key;
        std::string value;       // UTF-8
        bool terminated = true;  // store the value with its NUL, counted in its length
    };
    struct StringTable {
        std::string name;  // language and code page as eight hex digits, e.g. "040C04E4"
        std::vector<String> strings;
    };

    std::optional<VersionNumbers> fileVersion = VersionNumbers{};  // nullopt: no fixed file information
    VersionNumbers productVersion{};
    std::vector<StringTable> stringTables;
    std::optional<std::vector<std::uint8_t>> translation;  // Translation's bytes; nullopt: no VarFileInfo
};

// The Translation value of a list of (language, code page) pairs.
std::vector<std::uint8_t> TranslationBytes(const std::vector<std::pair<std::uint16_t, std::uint16_t>>& pairs);

// Up to four dot-separated numbers from the start of a version text ("1.0.0.2",
// "1.0" -> 1.0.0.0); reading stops at the first part that is not a number
// below 65536.
VersionNumbers ParseVersionNumbers(std::string_view text);

// The block's bytes; nullopt when it would not fit the 16-bit length word.
std::optional<std::vector<std::uint8_t>> WriteVersionBlock(const VersionBlockContents& contents);

}  // namespace varolis
