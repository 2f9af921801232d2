#include "update/FileReplacement.h"

#include "platform/FileSync.h"
#include "platform/ProgramSwap.h"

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

}  // namespace

ReplacementResult ReplaceExecutable(const fs::path& target, const fs::path& newFile, const fs::path& keptOld,
                                    const std::function<void(SwapStep)>& afterStep)
{
    const auto reached = [&afterStep](SwapStep step) {
        if (afterStep) {
            afterStep(step);
        }
    };
    if (const std::optional<std::string> reason = GiveSamePermissions(target, newFile)) {
        return Refuse(newFile, "cannot give the new file the old one's permissions: " + *reason);
    }
    if (!SyncFile(newFile)) {
        return Refuse(newFile, "cannot write the new file to disk: " + LastSystemError());
    }
    reached(SwapStep::NewFileReady);

    if (IsFileEntry(keptOld)) {
        RemoveLeftover(keptOld);  // a failure shows when the old file is kept
    }
    reached(SwapStep::EarlierKeptGone);

    if (const std::optional<std::string> reason = KeepRunningProgram(target, keptOld)) {
        return Refuse(newFile, "cannot keep the old file: " + *reason);
    }
    reached(SwapStep::OldFileKept);

    if (const std::optional<std::string> reason = MoveFileThrough(newFile, target)) {
        RestoreKeptProgram(target, keptOld);
        return Refuse(newFile, "cannot put the new file in place: " + *reason);
    }
    reached(SwapStep::NewFileInPlace);
    return {true, {}};
}

}  // namespace varolis
