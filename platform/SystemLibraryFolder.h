// Where the system keeps its own DLLs, which every program may load: the
// Windows system folder. The update looks there for the libraries a new
// program imports. Systems whose programs are no PE images have none.
#pragma once

#include <filesystem>
#include <optional>

namespace varolis {

std::optional<std::filesystem::path> SystemLibraryFolder();

}  // namespace varolis
