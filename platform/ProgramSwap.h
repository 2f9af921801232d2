// The file moves of the update's swap, as each system allows them. On POSIX
// systems a running program's file can be replaced by a rename over it, so
// the old file is kept as a second link (or a copy) and the new one renamed
// over the path in one atomic step. On Windows a running program's file
// cannot be replaced, overwritten or deleted, only renamed: the old file
// moves to its kept name, then the new one moves to the freed path, each move
// written through to the disk (MoveFileExW with MOVEFILE_WRITE_THROUGH).
// Between those two moves the path is empty.
#pragma once

#include "platform/Result.h"

#include <filesystem>

namespace varolis {

// Gives `to` the permissions of `from` (an executable stays one); fails when
// `from` cannot be examined or `to` changed. On Windows, where a file's rights
// come from its folder, only checks that both files exist.
Result<> GiveSamePermissions(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames `from` to `to`, replacing a file there, and returns once the change
// is on disk.
Result<> MoveFileThrough(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes the program at `target` also (POSIX) or only (Windows) reachable as
// `kept`, durably; when it cannot, `target` is as it was.
Result<> KeepRunningProgram(const std::filesystem::path& target, const std::filesystem::path& kept);

// Undoes KeepRunningProgram after the new file could not take the path: on
// POSIX the kept name is removed again, on Windows the kept file moves back to
// `target`. When this fails too, the program is only at `kept`
// (Windows) or the kept name stays (POSIX).
Result<> RestoreKeptProgram(const std::filesystem::path& target, const std::filesystem::path& kept);

// Deletes the file `kept` that an earlier update left. A file that cannot be
// deleted (on Windows: that program is still running) is renamed aside, to
// `kept` + ".1", ".2", ... (the first free name), so its name is free again.
// False when the name stays taken.
bool RemoveLeftover(const std::filesystem::path& kept);

}  // namespace varolis
