#include "platform/DirectoryEntry.h"

#ifdef _WIN32
#include "platform/WindowsPath.h"

#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>
#endif

namespace varolis {

#ifdef _WIN32

// The size and last-write time Windows records for the entry, read through a
// handle that asks for no access to the contents (so a file another program
// holds open, or a running program, is described too); a folder opens with
// backup semantics, and a link is followed to what it names.
std::optional<DirectoryEntry> FindDirectoryEntry(const std::filesystem::path& path)
{
    if (path.empty()) {
        return std::nullopt;
    }
    const HANDLE handle =
        ::CreateFileW(WindowsPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool found = ::GetFileInformationByHandle(handle, &information) != 0;
    ::CloseHandle(handle);
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    if (!found || !::FileTimeToSystemTime(&information.ftLastWriteTime, &universal) ||
        !::SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) {
        return std::nullopt;
    }
    DirectoryEntry entry;
    entry.size = static_cast<std::int64_t>((std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow);
    entry.lastWrite = {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
    return entry;
}

#else

std::optional<DirectoryEntry> FindDirectoryEntry(const std::filesystem::path& path)
{
    struct stat buffer { };
    std::tm local{};
    if (path.empty() || ::stat(path.c_str(), &buffer) != 0 || localtime_r(&buffer.st_mtime, &local) == nullptr) {
        return std::nullopt;
    }
    DirectoryEntry entry;
    entry.size = static_cast<std::int64_t>(buffer.st_size);
    entry.lastWrite = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour,        local.tm_min,     local.tm_sec};
    return entry;
}

#endif

}  // namespace varolis
