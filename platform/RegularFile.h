// The one way the program and its tools open a file to read it. Only a regular
// file (after symbolic links) is read: the file is opened without waiting
// (a named pipe with no writer would otherwise block the open for ever), its
// kind is taken from the open handle, and pipes, sockets, devices and folders
// are refused with a code that says which kind they are. Reads
// are positioned and bounded by the size measured at the open.
#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

namespace varolis {

// Why a file is not read, beside the system's own errors.
enum class FileRefusal {
    IsFolder = 1,
    IsNamedPipe,
    IsSocket,
    IsDevice,
    NotRegular,  // another kind of entry
    TooLarge,    // more bytes than the reader accepts
    EndOfFile,   // the file ends before the bytes asked for
};

// The category of FileRefusal codes; its messages are the short English
// names the release tool prints ("is a named pipe").
const std::error_category& FileRefusalCategory();
std::error_code make_error_code(FileRefusal refusal);

class RegularFile {
public:
    // The file at `path`, or the fault that keeps it from being read.
    static Result<RegularFile> Open(const std::filesystem::path& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // The size when the file was opened.
    std::uint64_t Size() const { return size_; }

    // Fills `into` with the bytes at `offset`; a fault unless every byte was
    // read (FileRefusal::EndOfFile when the file ends before).
    Result<> ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) const;

private:
    RegularFile(int handle, std::uint64_t size, std::filesystem::path path)
        : handle_(handle)
        , size_(size)
        , path_(std::move(path))
    {
    }

    int handle_ = -1;
    std::uint64_t size_ = 0;
    std::filesystem::path path_;
};

// Every byte of the regular file at `path`; refused (FileRefusal::TooLarge)
// when it holds more than `limit` bytes.
Result<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::uint64_t limit);

}  // namespace varolis

template <>
struct std::is_error_code_enum<varolis::FileRefusal> : std::true_type {
};
