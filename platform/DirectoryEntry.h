// Facts of a directory entry (a file, a directory or any other kind) looked up
// by its path without opening it: the size recorded for the entry and its
// last-write time in the local time of the machine. The About box's size and
// date line is built from them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace varolis {

struct LocalTime {
    int year = 0, month = 0, day = 0;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
};

struct DirectoryEntry {
    std::int64_t size = 0;  // bytes; a directory gives the size of its own entry
    LocalTime lastWrite;
};

// nullopt when the path names no entry or the lookup fails. Symbolic links are
// followed, so a link describes the entry it points to.
std::optional<DirectoryEntry> FindDirectoryEntry(const std::filesystem::path& path);

}  // namespace varolis
