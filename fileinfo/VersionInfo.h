// Named text values (CompanyName, FileVersion, ...) from the version resource
// of a file, in the language and code page its translation table names first.
// The About box asks for ten keys at once; the update dialog asks for the
// FileVersion alone. Every failure is an outcome or an absent value.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varolis {

// The ten keys a program describes itself with, in the order the About box
// asks for them; the build writes the same ten into our own programs.
inline constexpr std::array<std::string_view, 10> VersionKeys{
    "CompanyName",    "ProductName", "FileDescription", "ProductVersion",   "FileVersion",
    "LegalCopyright", "Comments",    "InternalName",    "OriginalFilename", "LegalTrademarks"};
inline constexpr std::size_t FileVersionKey = 4;

// The ten keys as ReadVersionStrings takes them.
std::vector<std::string> VersionKeyList();

enum class VersionReadOutcome { FileMissing, NoVersionInfo, NoTranslation, StringsRead };

struct VersionStrings {
    VersionReadOutcome outcome;
    std::vector<std::optional<std::string>> values;  // one per key, UTF-8
};

VersionStrings ReadVersionStrings(const std::filesystem::path& path, const std::vector<std::string>& keys);
std::optional<std::string> ReadFileVersion(const std::filesystem::path& path);  // nullopt: not found

}  // namespace varolis
