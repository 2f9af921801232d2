// Whether this process can put another file in place of a file by renaming
// over it in its folder: the folder must let it add and remove entries, and
// in a folder with the sticky bit (/tmp and the like) only the owner of the
// file or of the folder, or the administrator, may remove or replace the file.
// The update asks this before it offers to download anything.
#pragma once

#include "platform/Result.h"

#include <filesystem>
#include <system_error>
#include <type_traits>

namespace varolis {

// The sticky-bit rule on its own: may `user` replace a file owned by
// `fileOwner` in a folder owned by `folderOwner`? User 0 is the administrator.
bool StickyFolderAllows(bool sticky, unsigned folderOwner, unsigned fileOwner, unsigned user);

// Why the file is not replaced, beside the system's own errors.
enum class ReplaceRefusal {
    OwnedByAnotherUser = 1,  // a sticky folder, and the file belongs to another user
    FolderOpenToOthers,      // the folder's group or everyone may write in it, or it belongs to another user
    ChangedSinceQuestion,    // the file is another than the one the user was asked about
};

const std::error_category& ReplaceRefusalCategory();
std::error_code make_error_code(ReplaceRefusal refusal);

// Passes when the file can be replaced, by this user alone; otherwise the
// fault: the folder takes no new entries (Doing::AddToFolder on the folder,
// with the system's error), the file is another user's in a sticky folder
// (Doing::Rename on the file), or another user could write in the folder
// (Doing::AddToFolder). Windows, whose folders have access lists instead,
// only checks that the folder takes a new file.
Result<> CheckReplaceable(const std::filesystem::path& file);

}  // namespace varolis

template <>
struct std::is_error_code_enum<varolis::ReplaceRefusal> : std::true_type {
};
