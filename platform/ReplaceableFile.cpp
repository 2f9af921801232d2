#include "platform/ReplaceableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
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

namespace {

class ReplaceRefusalCategoryType : public std::error_category {
public:
    const char* name() const noexcept override { return "replace"; }
    std::string message(int code) const override
    {
        switch (static_cast<ReplaceRefusal>(code)) {
        case ReplaceRefusal::OwnedByAnotherUser:
            return "belongs to another user in a folder where only its owner may replace it";
        case ReplaceRefusal::FolderOpenToOthers:
            return "another user can write in the folder";
        case ReplaceRefusal::ChangedSinceQuestion:
            return "changed since the question";
        }
        return "replace refusal " + std::to_string(code);
    }
};

}  // namespace

const std::error_category& ReplaceRefusalCategory()
{
    static const ReplaceRefusalCategoryType category;
    return category;
}

std::error_code make_error_code(ReplaceRefusal refusal)
{
    return {static_cast<int>(refusal), ReplaceRefusalCategory()};
}

#ifdef _WIN32
// Windows has no sticky folders, and a folder's read-only flag says nothing of
// who may add files to it (Program Files is not read-only, yet closed to a
// user): the sure answer is to create a file beside the program, as the
// update's own new file will be, and remove it again.
Result<> CheckReplaceable(const std::filesystem::path& file)
{
    std::filesystem::path stem = file;
    stem += ".probe";
    const PrivateFile probe(stem);
    if (!probe.IsOpen()) {
        Fault fault = probe.CreationFault();
        fault.doing = Doing::AddToFolder;
        fault.subject = FaultPath(file.parent_path());
        return fault;
    }
    return Done{};
}
#else
Result<> CheckReplaceable(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return ErrnoFault(Doing::AddToFolder, folder);
    }
    struct stat folderStatus { };
    struct stat fileStatus { };
    if (::stat(folder.c_str(), &folderStatus) != 0 || ::lstat(file.c_str(), &fileStatus) != 0) {
        // Nothing to replace, or nothing known about it: the swap itself says what fails.
        return Done{};
    }
    if (!StickyFolderAllows((folderStatus.st_mode & S_ISVTX) != 0, folderStatus.st_uid, fileStatus.st_uid,
                            ::geteuid())) {
        return Fault{Doing::Rename, FaultPath(file), make_error_code(ReplaceRefusal::OwnedByAnotherUser)};
    }
    // As OpenSSH's StrictModes: whoever else may write the folder, sticky or
    // not, could put a program of theirs where the update puts its files.
    const uid_t user = ::geteuid();
    if ((folderStatus.st_mode & (S_IWGRP | S_IWOTH)) != 0 ||
        (folderStatus.st_uid != user && folderStatus.st_uid != 0)) {
        return Fault{Doing::AddToFolder, FaultPath(folder), make_error_code(ReplaceRefusal::FolderOpenToOthers)};
    }
    return Done{};
}
#endif

}  // namespace varolis
