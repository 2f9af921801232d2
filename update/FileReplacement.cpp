#include "update/FileReplacement.h"

#include "platform/FileSync.h"

#include <cerrno>
#include <optional>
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

// The system's words for the latest failed call.
std::string LastSystemError()
{
    return std::generic_category().message(errno);
}

// The target under the kept name as well, durably; the reason when it fails.
std::optional<std::string> KeepOld(const fs::path& target, const fs::path& keptOld)
{
    std::error_code error;
    fs::create_hard_link(target, keptOld, error);
    if (error) {
        // No links on this file system: a whole copy, so a kill never leaves
        // half a file under the kept name.
        std::optional<std::string> reason = WriteAside(keptOld, [&target](const fs::path& partial) {
            std::error_code copyError;
            fs::copy_file(target, partial, fs::copy_options::overwrite_existing, copyError);
            return copyError ? std::optional<std::string>(copyError.message()) : std::nullopt;
        });
        if (reason) {
            return reason;
        }
    }
    if (!SyncFolder(keptOld.parent_path())) {
        return LastSystemError();
    }
    return std::nullopt;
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
        return Refuse(newFile, "cannot give the new file the old one's permissions: " + error.message());
    }
    if (!SyncFile(newFile)) {
        return Refuse(newFile, "cannot write the new file to disk: " + LastSystemError());
    }
    reached(SwapStep::NewFileReady);

    if (IsFileEntry(keptOld)) {
        fs::remove(keptOld, error);  // a failure shows when the old file is kept
    }
    reached(SwapStep::EarlierKeptGone);

    if (const std::optional<std::string> reason = KeepOld(target, keptOld)) {
        return Refuse(newFile, "cannot keep the old file: " + *reason);
    }
    reached(SwapStep::OldFileKept);

    fs::rename(newFile, target, error);
    if (error) {
        std::string reason = "cannot put the new file in place: " + error.message();
        fs::remove(keptOld, error);
        return Refuse(newFile, std::move(reason));
    }
    // The swap has happened; a folder that cannot be synced is synced by the
    // system later, so this is no failure of the update.
    SyncFolder(target.parent_path());
    reached(SwapStep::NewFileInPlace);
    return {true, {}};
}

}  // namespace varolis
