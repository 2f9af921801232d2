// Making changes to files survive a power cut: the contents of a file, and
// the entries of a folder (a rename or a new link is only durable once its
// folder is synced). The file swap of the update uses them around its one
// atomic rename.
#pragma once

#include "platform/Result.h"

#include <filesystem>
#include <functional>

namespace varolis {

// Writes the file's contents through to the disk.
Result<> SyncFile(const std::filesystem::path& path);

// Writes the folder's entries through to the disk.
Result<> SyncFolder(const std::filesystem::path& folder);

// Writes the contents of the file open under `handle` (a descriptor), known
// as `path`, through to the disk.
Result<> SyncHandle(int handle, const std::filesystem::path& path);

// Creates a new file for writing at `path`, failing rather than opening
// anything already there (a file or a link); the descriptor, readable and
// writable by its owner alone.
Result<int> CreateNewFile(const std::filesystem::path& path);

// Closes a descriptor of CreateNewFile.
void CloseNewFile(int handle);

// What fills a new file at the path it is given.
using FileFiller = std::function<Result<>(const std::filesystem::path& partial)>;

// Puts a whole new file under `path`, replacing any file there: `fill` writes
// it aside (at `path` + ".partial"), which is synced to disk and renamed over
// `path`, and the folder is synced. A kill or a power cut leaves the old file
// or the whole new one under the name, never half of one. On a failure the
// aside file is removed and the fault given.
Result<> WriteAside(const std::filesystem::path& path, const FileFiller& fill);

}  // namespace varolis
