// Paths as the Windows file calls take them (Windows builds only): UTF-16,
// absolute, with "." and ".." resolved and the "\\?\" prefix ("\\?\UNC\" for
// a network share) that lifts the 260-character limit of the plain form. The
// readers and writers of files in platform/ open every file through it, so a
// file with non-Latin letters in its name or deep in a folder tree opens as
// any other.
#pragma once

#ifdef _WIN32

#include <filesystem>
#include <string>

namespace varolis {

std::wstring WindowsPath(const std::filesystem::path& path);

}  // namespace varolis

#endif
