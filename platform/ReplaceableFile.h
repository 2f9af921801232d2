// Whether this process can put another file in place of a file by renaming
// over it in its folder: the folder must let it add and remove entries, and
// in a folder with the sticky bit (/tmp and the like) only the owner of the
// file or of the folder, or the administrator, may remove or replace the file.
// The update asks this before it offers to download anything.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace varolis {

// The sticky-bit rule on its own: may `user` replace a file owned by
// `fileOwner` in a folder owned by `folderOwner`? User 0 is the administrator.
bool StickyFolderAllows(bool sticky, unsigned folderOwner, unsigned fileOwner, unsigned user);

enum class ReplaceRefusal {
    FolderNotWritable,   // no entries can be added or removed there
    OwnedByAnotherUser,  // a sticky folder, and the file belongs to another user
};

struct ReplaceCheck {
    std::optional<ReplaceRefusal> refusal;  // none: the file can be replaced
    std::string reason;                     // the system's words, where it gave any
};

ReplaceCheck CheckReplaceable(const std::filesystem::path& file);

}  // namespace varolis
