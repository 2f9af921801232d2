#include "platform/MinimizeName.h"

namespace varolis {
namespace {

constexpr std::string_view Ellipsis = "...";

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool IsDriveLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool StartsWithEllipsis(std::string_view directory)
{
    return directory.size() > Ellipsis.size() && directory.starts_with(Ellipsis) &&
           IsSeparator(directory[Ellipsis.size()]);
}

// "\...\" or "/.../": only the root and the ellipsis are left.
bool IsRootedEllipsis(std::string_view directory)
{
    return directory.size() == Ellipsis.size() + 2 && IsSeparator(directory.front()) &&
           StartsWithEllipsis(directory.substr(1));
}

// One step on the directory part (which always ends with a separator):
// "\a\b\" gives "\...\b\", "\...\b\" gives "\...\", "...\" and "\" give "".
// The root separator stays in front; an ellipsis that stands first goes
// together with the directory after it, which it then replaces.
std::string CutFirstDirectory(std::string_view directory)
{
    std::string_view root;
    if (IsSeparator(directory.front())) {
        root = directory.substr(0, 1);
        directory.remove_prefix(1);
    }
    if (StartsWithEllipsis(directory)) {
        directory.remove_prefix(Ellipsis.size() + 1);
    }
    const std::size_t separator = directory.find_first_of("\\/");
    if (separator == std::string_view::npos) {
        return {};
    }
    return std::string(root) + std::string(Ellipsis) + std::string(directory.substr(separator));
}

}  // namespace

std::string MinimizeName(std::string_view path, int maxWidth, const TextWidthFunction& textWidth)
{
    const std::size_t lastSeparator = path.find_last_of("\\/");
    const std::size_t nameStart = lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
    const std::string name(path.substr(nameStart));
    std::string_view directoryPart = path.substr(0, nameStart);
    std::string_view drive;
    if (directoryPart.size() >= 2 && directoryPart[1] == ':' && IsDriveLetter(directoryPart[0])) {
        drive = directoryPart.substr(0, 2);
        directoryPart.remove_prefix(2);
    }
    std::string directory(directoryPart);

    std::string result(path);
    // Each pass drops a directory, the root, the ellipsis or the drive, so the
    // loop ends with the file name alone at the latest.
    while ((!directory.empty() || !drive.empty()) && textWidth(result) > maxWidth) {
        if (IsRootedEllipsis(directory)) {
            drive = {};
            directory.erase(0, 1);
        } else if (directory.empty()) {
            drive = {};
        } else {
            directory = CutFirstDirectory(directory);
        }
        result.assign(drive).append(directory).append(name);
    }
    return result;
}

}  // namespace varolis
