// Making changes to files survive a power cut: the contents of a file, and
// the entries of a folder (a rename or a new link is only durable once its
// folder is synced). The file swap of the update uses them around its one
// atomic rename.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace varolis {

// Writes the file's contents through to the disk; false when it cannot.
bool SyncFile(const std::filesystem::path& path);

// Writes the folder's entries through to the disk; false when it cannot.
bool SyncFolder(const std::filesystem::path& folder);

// Writes the contents of the file open under `handle` (a descriptor) through
// to the disk; false when it cannot, with the reason in errno.
bool SyncHandle(int handle);

// What fills a new file at the path it is given; the reason when it cannot.
using FileFiller = std::function<std::optional<std::string>(const std::filesystem::path& partial)>;

// Puts a whole new file under `path`, replacing any file there: `fill` writes
// it aside (at `path` + ".partial"), which is synced to disk and renamed over
// `path`, and the folder is synced. A kill or a power cut leaves the old file
// or the whole new one under the name, never half of one. On a failure the
// aside file is removed and the reason given, in the system's words.
std::optional<std::string> WriteAside(const std::filesystem::path& path, const FileFiller& fill);

}  // namespace varolis
