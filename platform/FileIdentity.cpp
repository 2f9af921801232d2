/*
 * Identifies a file system entry without following a link. It gives the entry's volume or device,
 * its file number, its size and its last write time. It opens no file on POSIX, and on Windows it
 * opens the entry only to read its attributes.
 */
#include "platform/FileIdentity.h"

#ifdef _WIN32
#include "platform/WindowsPath.h"

#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace varolis {

#ifdef _WIN32
Result<FileIdentity> IdentityOf(const std::filesystem::path& path)
{
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself, as lstat does, and
    // FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened too; the share flags keep other programs'
    // open handles from making this call fail.
    const HANDLE handle = ::CreateFileW(WindowsPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return LastWindowsFault(Doing::Examine, path);
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool read = ::GetFileInformationByHandle(handle, &information) != 0;
    // Each 64-bit value joins its high and low halves, e.g. nFileIndexHigh 1 and nFileIndexLow 2
    // give 0x100000002; the write time stays in FILETIME's 100-nanosecond units.
    Result<FileIdentity> identity =
        read ? Result<FileIdentity>(FileIdentity{
                   information.dwVolumeSerialNumber,
                   (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow,
                   (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow,
                   static_cast<std::int64_t>((std::uint64_t{information.ftLastWriteTime.dwHighDateTime} << 32) |
                                             information.ftLastWriteTime.dwLowDateTime)})
             : Result<FileIdentity>(LastWindowsFault(Doing::Examine, path));
    ::CloseHandle(handle);
    // The handle is closed on both outcomes before the result or its fault is returned.
    return identity;
}
#else
Result<FileIdentity> IdentityOf(const std::filesystem::path& path)
{
    struct stat status { };
    if (::lstat(path.c_str(), &status) != 0) {
        return ErrnoFault(Doing::Examine, path);
    }
    // The change time is counted in nanoseconds, e.g. 5 s and 7 ns give 5000000007, so POSIX and
    // Windows values never share a unit.
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                        static_cast<std::uint64_t>(status.st_size),
                        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}
#endif

}  // namespace varolis
