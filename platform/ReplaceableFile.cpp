#include "platform/ReplaceableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include "platform/WindowsPath.h"

#include <windows.h>

#include <string>
#else
#include <unistd.h>
#endif

namespace varolis {

bool StickyFolderAllows(bool sticky, unsigned folderOwner, unsigned fileOwner, unsigned user)
{
    return !sticky || user == 0 || user == fileOwner || user == folderOwner;
}

#ifdef _WIN32
// Windows has no sticky folders, and a folder's read-only flag says nothing of
// who may add files to it (Program Files is not read-only, yet closed to a
// user): the sure answer is to create a file beside the program, which the
// system deletes again when its handle closes.
ReplaceCheck CheckReplaceable(const std::filesystem::path& file)
{
    const std::wstring base = WindowsPath(file);
    for (unsigned number = 0; number < 100; ++number) {
        const std::wstring probe =
            base + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(number) + L".probe";
        HANDLE handle = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle);
            return {};
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS) {
            return {ReplaceRefusal::FolderNotWritable, std::system_category().message(static_cast<int>(error))};
        }
    }
    // A hundred leftovers of this very name: the swap itself will say what fails.
    return {};
}
#else
ReplaceCheck CheckReplaceable(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return {ReplaceRefusal::FolderNotWritable, std::generic_category().message(errno)};
    }
    struct stat folderStatus { };
    struct stat fileStatus { };
    if (::stat(folder.c_str(), &folderStatus) != 0 || ::lstat(file.c_str(), &fileStatus) != 0) {
        // Nothing to replace, or nothing known about it: the swap itself says what fails.
        return {};
    }
    if (!StickyFolderAllows((folderStatus.st_mode & S_ISVTX) != 0, folderStatus.st_uid, fileStatus.st_uid,
                            ::geteuid())) {
        return {ReplaceRefusal::OwnedByAnotherUser, std::generic_category().message(EPERM)};
    }
    return {};
}
#endif

}  // namespace varolis
