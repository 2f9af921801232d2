#include "platform/FileSync.h"

#include <fcntl.h>

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include "platform/WindowsPath.h"

#include <io.h>
#else
#include <unistd.h>
#endif

namespace varolis {

namespace {

#ifdef _WIN32
bool Sync(const std::filesystem::path& path, bool)
{
    // A folder cannot be opened as a file here, and its entries are written
    // through by the file system itself.
    const int handle = ::_wopen(WindowsPath(path).c_str(), _O_RDWR | _O_BINARY);
    if (handle < 0) {
        return std::filesystem::is_directory(path);
    }
    const bool synced = ::_commit(handle) == 0;
    ::_close(handle);
    return synced;
}
int SyncOpen(int handle)
{
    return ::_commit(handle);
}
#else
bool Sync(const std::filesystem::path& path, bool folder)
{
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (folder ? O_DIRECTORY : 0));
    if (handle < 0) {
        return false;
    }
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}
int SyncOpen(int handle)
{
    return ::fsync(handle);
}
#endif

}  // namespace

bool SyncFile(const std::filesystem::path& path)
{
    return Sync(path, false);
}

bool SyncFolder(const std::filesystem::path& folder)
{
    return Sync(folder.empty() ? std::filesystem::path(".") : folder, true);
}

bool SyncHandle(int handle)
{
    return SyncOpen(handle) == 0;
}

std::optional<std::string> WriteAside(const std::filesystem::path& path, const FileFiller& fill)
{
    std::filesystem::path partial = path;
    partial += ".partial";
    std::error_code error;
    std::optional<std::string> reason = fill(partial);
    if (!reason && !SyncFile(partial)) {
        reason = std::generic_category().message(errno);
    }
    if (!reason) {
        std::filesystem::rename(partial, path, error);
        if (!error) {
            // The new name is in place; a folder that cannot be synced is synced by the system later.
            SyncFolder(path.parent_path());
            return std::nullopt;
        }
        reason = error.message();
    }
    std::filesystem::remove(partial, error);
    return reason;
}

}  // namespace varolis
