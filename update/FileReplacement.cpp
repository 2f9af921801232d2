#include "update/FileReplacement.h"

#include "platform/FileSync.h"
#include "platform/ProgramSwap.h"
#include "platform/ReplaceableFile.h"

#include <system_error>
#include <utility>

namespace varolis {
namespace fs = std::filesystem;
namespace {

bool IsFileEntry(const fs::path& path)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    return !error && fs::exists(status) && !fs::is_directory(status);
}

// Whether the file kept is the program the user was asked about: the same file
// (a second link, or on Windows the program moved), or, where the file system
// has no links, a copy of the same size made while that program was still at
// the path.
bool KeptIsAsked(const fs::path& target, const fs::path& keptOld, const FileIdentity& asked)
{
    const Result<FileIdentity> kept = IdentityOf(keptOld);
    if (!kept) {
        return false;
    }
    if (*kept == asked) {
        return true;
    }
    const Result<FileIdentity> program = IdentityOf(target);
    return program && *program == asked && kept->size == asked.size;
}

SwapFault Refuse(const fs::path& newFile, SwapStep unreached, Fault fault, std::optional<Fault> undo = std::nullopt)
{
    std::error_code ignored;
    fs::remove(newFile, ignored);
    return {unreached, std::move(fault), std::move(undo)};
}

}  // namespace

SwapResult ReplaceExecutable(const fs::path& target, const fs::path& newFile, const fs::path& keptOld,
                             const std::optional<FileIdentity>& asked, const std::function<void(SwapStep)>& afterStep)
{
    const auto reached = [&afterStep](SwapStep step) {
        if (afterStep) {
            afterStep(step);
        }
    };
    if (Result<> given = GiveSamePermissions(target, newFile); !given) {
        return Refuse(newFile, SwapStep::NewFileReady, given.fault());
    }
    if (Result<> synced = SyncFile(newFile); !synced) {
        return Refuse(newFile, SwapStep::NewFileReady, synced.fault());
    }
    reached(SwapStep::NewFileReady);

    if (IsFileEntry(keptOld)) {
        RemoveLeftover(keptOld);  // a failure shows when the old file is kept
    }
    reached(SwapStep::EarlierKeptGone);

    if (Result<> kept = KeepRunningProgram(target, keptOld); !kept) {
        return Refuse(newFile, SwapStep::OldFileKept, kept.fault());
    }
    // A program put at the path after the question (and before the link) is
    // not the one to keep under the old version's name.
    if (asked && !KeptIsAsked(target, keptOld, *asked)) {
        Result<> restored = RestoreKeptProgram(target, keptOld);
        return Refuse(newFile, SwapStep::OldFileKept,
                      Fault{Doing::Check, FaultPath(target), make_error_code(ReplaceRefusal::ChangedSinceQuestion)},
                      restored ? std::nullopt : std::optional<Fault>(restored.fault()));
    }
    reached(SwapStep::OldFileKept);

    if (Result<> moved = MoveFileThrough(newFile, target); !moved) {
        Result<> restored = RestoreKeptProgram(target, keptOld);
        return Refuse(newFile, SwapStep::NewFileInPlace, moved.fault(),
                      restored ? std::nullopt : std::optional<Fault>(restored.fault()));
    }
    reached(SwapStep::NewFileInPlace);
    return Done{};
}

}  // namespace varolis
