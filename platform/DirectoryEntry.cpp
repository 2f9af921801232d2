#include "platform/DirectoryEntry.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>

namespace varolis {

namespace {

#ifdef _WIN32
using StatBuffer = struct _stat64;
bool StatEntry(const std::filesystem::path& path, StatBuffer& buffer)
{
    return _wstat64(path.c_str(), &buffer) == 0;
}
bool ToLocal(std::time_t time, std::tm& local)
{
    return localtime_s(&local, &time) == 0;
}
#else
using StatBuffer = struct stat;
bool StatEntry(const std::filesystem::path& path, StatBuffer& buffer)
{
    return ::stat(path.c_str(), &buffer) == 0;
}
bool ToLocal(std::time_t time, std::tm& local)
{
    return localtime_r(&time, &local) != nullptr;
}
#endif

}  // namespace

std::optional<DirectoryEntry> FindDirectoryEntry(const std::filesystem::path& path)
{
    StatBuffer buffer{};
    std::tm local{};
    if (path.empty() || !StatEntry(path, buffer) || !ToLocal(buffer.st_mtime, local)) {
        return std::nullopt;
    }
    DirectoryEntry entry;
    entry.size = static_cast<std::int64_t>(buffer.st_size);
    entry.lastWrite = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour,        local.tm_min,     local.tm_sec};
    return entry;
}

}  // namespace varolis
