// The libraries a Windows program needs to start: the DLL names of its import
// table and of its delay-load imports, read from the PE file without trusting
// it. Before the update puts a new program in place it asks which of them
// neither the program's folder nor the system holds: a release built against
// newer Qt or MinGW DLLs has to come with its installer.
#pragma once

#include "platform/BinaryFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varolis {

// The DLL names the image imports, in the order of its tables, each once
// (names compare without case); nullopt when the file is not a PE image or an
// import table cannot be read: outside the file, without its end within
// MostImportedLibraries entries, or naming something that is not a file name.
std::optional<std::vector<std::string>> ImportedLibraries(const BinaryFile& file);

inline constexpr std::size_t MostImportedLibraries = 1024;  // in each table
inline constexpr std::size_t LongestLibraryName = 255;

// True for the names Windows resolves without looking in any folder: API sets
// (api-ms-win-*, ext-ms-*) and the known DLLs that the system maps itself.
bool IsAlwaysPresentLibrary(std::string_view name);

// The DLLs the program at `program` imports that are neither in `folder`, nor
// in `systemFolder` when there is one, nor always present. Empty when the
// program is not a PE image (an ELF program, whose libraries are not looked
// for) or its imports cannot be read.
std::vector<std::string> MissingLibraries(const std::filesystem::path& program, const std::filesystem::path& folder,
                                          const std::optional<std::filesystem::path>& systemFolder);

}  // namespace varolis
