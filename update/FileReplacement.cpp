#include "update/FileReplacement.h"

#include <system_error>

namespace varolis {
namespace fs = std::filesystem;
namespace {

bool IsFileEntry(const fs::path& path)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    return !error && fs::exists(status) && !fs::is_directory(status);
}

ReplacementResult Refuse(const fs::path& newFile, std::string reason)
{
    std::error_code ignored;
    fs::remove(newFile, ignored);
    return {false, std::move(reason)};
}

}  // namespace

ReplacementResult ReplaceExecutable(const fs::path& target, const fs::path& newFile, const fs::path& keptOld)
{
    std::error_code error;
    const fs::perms permissions = fs::status(target, error).permissions();
    if (!error) {
        fs::permissions(newFile, permissions, fs::perm_options::replace, error);
    }
    if (error) {
        return Refuse(newFile, "cannot give the new file the old one's permissions");
    }

    if (IsFileEntry(keptOld)) {
        fs::remove(keptOld, error);  // a failure shows in the rename below
    }
    fs::rename(target, keptOld, error);
    if (error) {
        return Refuse(newFile, "cannot keep the old file");
    }

    if (IsFileEntry(target)) {
        fs::remove(target, error);  // a failure shows in the rename below
    }
    fs::rename(newFile, target, error);
    if (error) {
        fs::rename(keptOld, target, error);
        if (error) {
            return Refuse(newFile, "cannot put the new file in place; the old one is " + keptOld.filename().string());
        }
        return Refuse(newFile, "cannot put the new file in place");
    }
    return {true, {}};
}

}  // namespace varolis
