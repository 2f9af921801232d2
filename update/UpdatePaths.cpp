/*
 * Derives update file names by splitting a path at its last folder separator and at its file
 * name's last dot, then keeping, cutting or replacing the part from that dot on.
 */
#include "update/UpdatePaths.h"

namespace varolis {
namespace {

#ifdef _WIN32
constexpr std::string_view FolderSeparators = "/\\";
#else
constexpr std::string_view FolderSeparators = "/";
#endif

// Offset of the file name's first character.
std::size_t FileNameStart(std::string_view path)
{
    const std::size_t separator = path.find_last_of(FolderSeparators);
    // Without a separator the whole path is the file name.
    return separator == std::string_view::npos ? 0 : separator + 1;
}

// Offset of the extension's dot, or the path's length when the name has none.
std::size_t ExtensionStart(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    // A dot before the name's start belongs to a folder: in "/a.b/c" the dot is at 2 and the name
    // starts at 5, so the result is 6 and c has no extension.
    return dot == std::string_view::npos || dot < FileNameStart(path) ? path.size() : dot;
}

}  // namespace

std::string ProgramNameOf(std::string_view path)
{
    const std::size_t start = FileNameStart(path);
    return std::string(path.substr(start, ExtensionStart(path) - start));
}

std::string ReplaceExtension(std::string_view path, std::string_view extension)
{
    std::string result(path.substr(0, ExtensionStart(path)));
    result += extension;
    return result;
}

std::string NewPathOf(std::string_view targetPath)
{
    return ReplaceExtension(targetPath, ".new");
}

std::string KeptOldPathOf(std::string_view targetPath, std::string_view currentVersion)
{
    std::string extension = ".";
    extension += currentVersion;
    extension += ".old";
    return ReplaceExtension(NewPathOf(targetPath), extension);
}

}  // namespace varolis
