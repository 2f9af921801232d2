#include "platform/ReplaceableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include "platform/PrivateFile.h"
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
// user): the sure answer is to create a file beside the program, as the
// update's own new file will be, and remove it again.
ReplaceCheck CheckReplaceable(const std::filesystem::path& file)
{
    std::filesystem::path stem = file;
    stem += ".probe";
    const PrivateFile probe(stem);
    if (!probe.IsOpen()) {
        return {ReplaceRefusal::FolderNotWritable, probe.Reason()};
    }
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
