/*
 * Asks Windows for its system folder; other systems give no folder.
 */
#include "platform/SystemLibraryFolder.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

namespace varolis {

#ifdef _WIN32

std::optional<std::filesystem::path> SystemLibraryFolder()
{
    const UINT length = ::GetSystemDirectoryW(nullptr, 0);  // with the terminating null
    if (length == 0) {
        return std::nullopt;
    }
    std::vector<wchar_t> folder(length);
    const UINT written = ::GetSystemDirectoryW(folder.data(), length);
    // A written count of 0 is a failure, and a count not below length means the folder grew
    // between the two calls and the buffer no longer holds it.
    if (written == 0 || written >= length) {
        return std::nullopt;
    }
    return std::filesystem::path(std::wstring(folder.data(), written));
}

#else

std::optional<std::filesystem::path> SystemLibraryFolder()
{
    return std::nullopt;
}

#endif

}  // namespace varolis
