// Puts a downloaded executable in place of the one it updates, keeping the old
// file under another name. Either both moves happen, or the target is left as
// it was (the old file moved back) and the new file is removed; the caller
// learns which and why.
#pragma once

#include <filesystem>
#include <string>

namespace varolis {

struct ReplacementResult {
    bool ok = false;
    std::string reason;  // short, for the status line
};

// 1. The new file gets the target's permissions (an executable stays one).
// 2. A file (not a folder) at keptOld is deleted; the target is renamed to keptOld.
// 3. A file still found at the target path is deleted; the new file is renamed to it.
// A failure of step 1 or 2 leaves the target untouched; a failure of step 3
// renames keptOld back to the target. The new file is removed after any failure.
ReplacementResult ReplaceExecutable(const std::filesystem::path& target, const std::filesystem::path& newFile,
                                    const std::filesystem::path& keptOld);

}  // namespace varolis
