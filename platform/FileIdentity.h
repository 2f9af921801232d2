// Which file a name leads to, and in which state: its device and file number
// (a second link or a rename keeps them), its size and its last change. The
// update takes the program's identity when it asks the user, and compares it
// with the file it has kept under the old version's name, so the file it keeps
// is the program the user was asked about.
#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <filesystem>

namespace varolis {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t number = 0;  // inode, or Windows's file index
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // in the system's own unit
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the entry at `path` itself (a link is not followed).
Result<FileIdentity> IdentityOf(const std::filesystem::path& path);

}  // namespace varolis
