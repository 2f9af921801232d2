#include "platform/FileSync.h"

#include <fcntl.h>

#ifdef _WIN32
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
    const int handle = ::_wopen(path.c_str(), _O_RDWR | _O_BINARY);
    if (handle < 0) {
        return std::filesystem::is_directory(path);
    }
    const bool synced = ::_commit(handle) == 0;
    ::_close(handle);
    return synced;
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

}  // namespace varolis
