#include "update/FileReplacement.h"

#include "platform/FileSync.h"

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

// A whole copy of `from` at `to`, written aside and renamed into place so a
// kill never leaves half a file under the kept name.
bool CopyWhole(const fs::path& from, const fs::path& to)
{
    fs::path partial = to;
    partial += ".partial";
    std::error_code error;
    fs::copy_file(from, partial, fs::copy_options::overwrite_existing, error);
    if (!error && SyncFile(partial)) {
        fs::rename(partial, to, error);
        if (!error) {
            return true;
        }
    }
    fs::remove(partial, error);
    return false;
}

// The target under the kept name as well, durably.
bool KeepOld(const fs::path& target, const fs::path& keptOld)
{
    std::error_code error;
    fs::create_hard_link(target, keptOld, error);
    return (!error || CopyWhole(target, keptOld)) && SyncFolder(keptOld.parent_path());
}

}  // namespace

ReplacementResult ReplaceExecutable(const fs::path& target, const fs::path& newFile, const fs::path& keptOld,
                                    const std::function<void(SwapStep)>& afterStep)
{
    const auto reached = [&afterStep](SwapStep step) {
        if (afterStep) {
            afterStep(step);
        }
    };
    std::error_code error;
    const fs::perms permissions = fs::status(target, error).permissions();
    if (!error) {
        fs::permissions(newFile, permissions, fs::perm_options::replace, error);
    }
    if (error) {
        return Refuse(newFile, "cannot give the new file the old one's permissions");
    }
    if (!SyncFile(newFile)) {
        return Refuse(newFile, "cannot write the new file to disk");
    }
    reached(SwapStep::NewFileReady);

    if (IsFileEntry(keptOld)) {
        fs::remove(keptOld, error);  // a failure shows when the old file is kept
    }
    reached(SwapStep::EarlierKeptGone);

    if (!KeepOld(target, keptOld)) {
        return Refuse(newFile, "cannot keep the old file");
    }
    reached(SwapStep::OldFileKept);

    fs::rename(newFile, target, error);
    if (error) {
        fs::remove(keptOld, error);
        return Refuse(newFile, "cannot put the new file in place");
    }
    // The swap has happened; a folder that cannot be synced is synced by the
    // system later, so this is no failure of the update.
    SyncFolder(target.parent_path());
    reached(SwapStep::NewFileInPlace);
    return {true, {}};
}

}  // namespace varolis
