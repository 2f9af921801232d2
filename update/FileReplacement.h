// Puts a downloaded executable in place of the one it updates, keeping the old
// file under another name. On POSIX systems at every instant the program's
// path holds either the complete old or the complete new program, also when
// the process is killed or the power fails half-way: the old file gains its
// kept name as a second link before one atomic rename moves the new file over
// the path. On Windows, where a running program can only be renamed, the old
// file moves to its kept name and the new one to the path, each move on disk
// before the next; only between the two is the path empty
// (platform/ProgramSwap.h). On a failure the target is left as it was and the
// new file is removed; the caller learns which step failed and why, and
// whether the undo of the step before failed too.
#pragma once

#include "platform/FileIdentity.h"
#include "platform/Result.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace varolis {

// The points between the steps of the swap, in their order.
enum class SwapStep {
    NewFileReady,     // the new file has the target's permissions and is on disk
    EarlierKeptGone,  // a file left at the kept name by an earlier update is deleted
    OldFileKept,      // the target is also reachable under the kept name, on disk
    NewFileInPlace,   // the new file has replaced the target, on disk
};

// Why the swap stopped: the point it did not reach, the fault there, and the
// fault of the undo when the old file could not be put back either (the old
// program is then only under the kept name on Windows).
struct SwapFault {
    SwapStep unreached = SwapStep::NewFileReady;
    Fault fault;
    std::optional<Fault> undo;
};

using SwapResult = Result<Done, SwapFault>;

// 1. The new file gets the target's permissions (an executable stays one) and
//    is synced to disk.
// 2. A file (not a folder) at keptOld is deleted; one that cannot be (a program
//    of an earlier update still running on Windows) is renamed aside.
// 3. The target is hard-linked to keptOld (copied where the file system has no
//    links, through keptOld + ".partial"; on Windows renamed to keptOld); the
//    folder is synced.
//    When `asked` is given, the kept file must be that file (the program the
//    user was asked about): another one undoes the step and refuses
//    (ReplaceRefusal::ChangedSinceQuestion on the target).
// 4. The new file is renamed over the target; the folder is synced.
// A failure of step 1 or 3 leaves the target untouched; a failure of step 4
// undoes step 3 (the undo's own fault is kept). The new file is removed after any failure. A
// process killed between steps leaves the target whole; only the new file, the
// kept file and (during a copy) its ".partial" file may then remain.
// `afterStep`, when given, is called as each step completes.
SwapResult ReplaceExecutable(const std::filesystem::path& target, const std::filesystem::path& newFile,
                             const std::filesystem::path& keptOld,
                             const std::optional<FileIdentity>& asked = std::nullopt,
                             const std::function<void(SwapStep)>& afterStep = {});

}  // namespace varolis
