// Making changes to files survive a power cut: the contents of a file, and
// the entries of a folder (a rename or a new link is only durable once its
// folder is synced). The file swap of the update uses them around its one
// atomic rename.
#pragma once

#include <filesystem>

namespace varolis {

// Writes the file's contents through to the disk; false when it cannot.
bool SyncFile(const std::filesystem::path& path);

// Writes the folder's entries through to the disk; false when it cannot.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace varolis
