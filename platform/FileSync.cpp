/*
 * Flushes files and folders to disk and creates new files exclusively. WriteAside puts the pieces
 * together: the filler writes the aside file, SyncFile flushes it, a rename puts it in place, and
 * SyncFolder makes the rename durable.
 */
#include "platform/FileSync.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <system_error>

#ifdef _WIN32
#include "platform/WindowsPath.h"

#include <io.h>
#include <share.h>
#else
#include <unistd.h>
#endif

namespace varolis {

namespace {

#ifdef _WIN32
// The folder flag is not used here: Windows needs no folder sync, so a path that will not open as
// a file but is a folder counts as synced.
Result<> Sync(const std::filesystem::path& path, bool)
{
    // A folder cannot be opened as a file here, and its entries are written
    // through by the file system itself.
    const int handle = ::_wopen(WindowsPath(path).c_str(), _O_RDWR | _O_BINARY);
    if (handle < 0) {
        if (std::filesystem::is_directory(path)) {
            return Done{};
        }
        return ErrnoFault(Doing::Sync, path);
    }
    Result<> synced = SyncHandle(handle, path);
    ::_close(handle);
    return synced;
}
int SyncOpen(int handle)
{
    return ::_commit(handle);
}
#else
Result<> Sync(const std::filesystem::path& path, bool folder)
{
    // O_NONBLOCK keeps the open from blocking on a special file, and O_DIRECTORY makes a folder
    // request fail if the path is not a folder.
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (folder ? O_DIRECTORY : 0));
    if (handle < 0) {
        return ErrnoFault(Doing::Sync, path);
    }
    Result<> synced = SyncHandle(handle, path);
    ::close(handle);
    return synced;
}
int SyncOpen(int handle)
{
    return ::fsync(handle);
}
#endif

}  // namespace

Result<> SyncFile(const std::filesystem::path& path)
{
    return Sync(path, false);
}

Result<> SyncFolder(const std::filesystem::path& folder)
{
    // A bare file name has an empty parent path, e.g. "name.exe", so the current folder "." is
    // synced in its place.
    return Sync(folder.empty() ? std::filesystem::path(".") : folder, true);
}

Result<> SyncHandle(int handle, const std::filesystem::path& path)
{
    if (SyncOpen(handle) != 0) {
        return ErrnoFault(Doing::Sync, path);
    }
    return Done{};
}

#ifdef _WIN32
// _wsopen_s reports its error as an errno value, which is wrapped in the generic category; _O_EXCL
// makes an existing file fail rather than be opened.
Result<int> CreateNewFile(const std::filesystem::path& path)
{
    int handle = -1;
    const errno_t error =
        ::_wsopen_s(&handle, WindowsPath(path).c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _SH_DENYNO, _S_IREAD | _S_IWRITE);
    if (error != 0) {
        return Fault{Doing::Create, FaultPath(path), std::error_code(error, std::generic_category())};
    }
    return handle;
}
void CloseNewFile(int handle)
{
    ::_close(handle);
}
#else
Result<int> CreateNewFile(const std::filesystem::path& path)
{
    // O_EXCL with O_CREAT also refuses a symbolic link at the name.
    const int handle = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (handle < 0) {
        return ErrnoFault(Doing::Create, path);
    }
    return handle;
}
void CloseNewFile(int handle)
{
    ::close(handle);
}
#endif

// The aside name adds to the whole name, e.g. "Varolis.exe" becomes "Varolis.exe.partial".
Result<> WriteAside(const std::filesystem::path& path, const FileFiller& fill)
{
    std::filesystem::path partial = path;
    partial += ".partial";
    Result<> written = fill(partial);
    // The sync runs only when the fill succeeded, and the rename only when both did.
    if (written) {
        written = SyncFile(partial);
    }
    std::error_code error;
    if (written) {
        std::filesystem::rename(partial, path, error);
        if (!error) {
            // The new name is in place; a folder that cannot be synced is synced by the system later.
            (void)SyncFolder(path.parent_path());
            return Done{};
        }
        written = Fault{Doing::Rename, FaultPath(partial), error, FaultPath(path)};
    }
    // This runs after any failed step, including a fill that made no file; the error_code form
    // keeps a failed removal from throwing, and `written` keeps the first fault.
    std::filesystem::remove(partial, error);
    return written;
}

}  // namespace varolis
