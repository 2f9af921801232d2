/*
 * Paths already starting with "\\?\" or "\\.\" pass through; all others are made absolute (kept as
 * given if that fails), normalised with backslashes and prefixed, so a share "\\host\x" becomes
 * "\\?\UNC\host\x".
 */
#include "platform/WindowsPath.h"

#ifdef _WIN32

#include <string_view>
#include <system_error>

namespace varolis {

std::wstring WindowsPath(const std::filesystem::path& path)
{
    constexpr std::wstring_view Extended = L"\\\\?\\";
    constexpr std::wstring_view Device = L"\\\\.\\";
    constexpr std::wstring_view Share = L"\\\\";
    std::wstring text = path.native();
    if (text.starts_with(Extended) || text.starts_with(Device)) {
        return text;  // already in the form the calls take as it stands
    }
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    if (error) {
        full = path;
    }
    text = full.lexically_normal().make_preferred().native();
    if (text.starts_with(Share)) {
        return std::wstring(Extended) + L"UNC\\" + text.substr(Share.size());
    }
    return std::wstring(Extended) + text;
}

}  // namespace varolis

#endif
