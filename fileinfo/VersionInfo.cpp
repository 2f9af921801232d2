#include "fileinfo/VersionInfo.h"

#include "platform/BinaryFile.h"
#include "platform/VersionResource.h"

#include <cstdio>
#include <system_error>

namespace varolis {

namespace {

constexpr std::size_t TranslationPairSize = 4;  // language, code page: two little-endian words

// "\StringFileInfo\" + language and code page as four upper-case hex digits
// each + "\" + key.
std::string ValuePath(unsigned language, unsigned codePage, const std::string& key)
{
    char pair[9];
    std::snprintf(pair, sizeof pair, "%04X%04X", language & 0xFFFFU, codePage & 0xFFFFU);
    return "\\StringFileInfo\\" + std::string(pair) + "\\" + key;
}

}  // namespace

// Only a regular file (after symbolic links) counts as a file: a directory, a
// pipe or a device under the path gives FileMissing. Values longer than 256
// characters are taken whole. A translation table that
// holds less than one pair, like a block that cannot be read once its size is
// known, counts as no translation.
VersionStrings ReadVersionStrings(const std::filesystem::path& path, const std::vector<std::string>& keys)
{
    VersionStrings result{VersionReadOutcome::FileMissing, std::vector<std::optional<std::string>>(keys.size())};
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return result;
    }
    const std::uint32_t size = VersionInfoSize(path);
    if (size == 0) {
        result.outcome = VersionReadOutcome::NoVersionInfo;
        return result;
    }
    result.outcome = VersionReadOutcome::NoTranslation;
    const auto block = ReadVersionInfo(path, size);
    if (!block || !QueryVersionValue(*block, "\\")) {
        return result;
    }
    const auto translation = QueryVersionValue(*block, "\\VarFileInfo\\Translation");
    if (!translation || translation->bytes.size() < TranslationPairSize) {
        return result;
    }
    const auto& pair = translation->bytes;
    const auto language = static_cast<unsigned>(UnsignedAt(pair, 0, 2));
    const auto codePage = static_cast<unsigned>(UnsignedAt(pair, 2, 2));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto value = QueryVersionValue(*block, ValuePath(language, codePage, keys[i]));
        if (value && value->length > 0) {
            const std::string text = value->Text();
            result.values[i] = text.substr(0, text.find('\0'));
        }
    }
    result.outcome = VersionReadOutcome::StringsRead;
    return result;
}

std::vector<std::string> VersionKeyList()
{
    return {VersionKeys.begin(), VersionKeys.end()};
}

std::optional<std::string> ReadFileVersion(const std::filesystem::path& path)
{
    VersionStrings strings = ReadVersionStrings(path, {std::string(VersionKeys[FileVersionKey])});
    if (strings.outcome != VersionReadOutcome::StringsRead) {
        return std::nullopt;
    }
    return std::move(strings.values[0]);
}

}  // namespace varolis
