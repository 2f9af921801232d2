// The one way the program and its tools open a file to read it. Only a regular
// file (after symbolic links) is read: the file is opened without waiting
// (a named pipe with no writer would otherwise block the open for ever), its
// kind is taken from the open handle, and pipes, sockets, devices and folders
// are refused with a reason a status line or the release tool can show. Reads
// are positioned and bounded by the size measured at the open.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace varolis {

struct FileOpening;

class RegularFile {
public:
    // The file at `path`, or the reason it is not read ("is a named pipe", ...).
    static FileOpening Open(const std::filesystem::path& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // The size when the file was opened.
    std::uint64_t Size() const { return size_; }

    // Fills `into` with the bytes at `offset`; false unless every byte was read.
    bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) const;

private:
    RegularFile(int handle, std::uint64_t size) : handle_(handle), size_(size) { }

    int handle_ = -1;
    std::uint64_t size_ = 0;
};

struct FileOpening {
    std::optional<RegularFile> file;
    std::string reason;  // short, when file is nullopt
};

struct WholeFile {
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string reason;  // short, when bytes is nullopt
};

// Every byte of the regular file at `path`; refused when it holds more than
// `limit` bytes.
WholeFile ReadWholeFile(const std::filesystem::path& path, std::uint64_t limit);

}  // namespace varolis
