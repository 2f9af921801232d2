// Bounded reading of an outside file whose contents are not trusted: the
// readers of executable resources and sections seek to the parts they need and
// read them in small pieces, each checked against the size of the file first.
// The file is a regular file opened by RegularFile, or bytes already in memory.
#pragma once

#include "platform/RegularFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace varolis {

// Where some contents lie in a file.
struct FileRange {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

class BinaryFile {
public:
    // Both must outlive the BinaryFile.
    explicit BinaryFile(const RegularFile& file) : file_(&file), size_(file.Size()) { }
    explicit BinaryFile(std::span<const std::uint8_t> bytes) : bytes_(bytes), size_(bytes.size()) { }

    std::uint64_t Size() const { return size_; }

    // The `count` bytes at `offset`, or nullopt when they do not all lie within
    // the file, when `count` exceeds `limit` or when reading fails.
    std::optional<std::vector<std::uint8_t>> Read(std::uint64_t offset, std::uint64_t count,
                                                  std::uint64_t limit = DefaultLimit) const;

    static constexpr std::uint64_t DefaultLimit = std::uint64_t{16} << 20;

private:
    const RegularFile* file_ = nullptr;
    std::span<const std::uint8_t> bytes_;
    std::uint64_t size_ = 0;
};

// The unsigned integer of `width` bytes (1 to 8) at `offset` of `bytes`, in
// little- or big-endian order; 0 when it does not lie within `bytes`.
std::uint64_t UnsignedAt(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width,
                         bool bigEndian = false);

// Its counterpart: writes `value` as an unsigned integer of `width` bytes (1
// to 8) at `offset` of `bytes`, in little- or big-endian order, first growing
// `bytes` with zeros where it ends before (an offset of bytes.size() appends).
void PutUnsigned(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint64_t value, std::size_t width,
                 bool bigEndian = false);

// True when `offset` + `count` stays within `size` without overflowing.
constexpr bool Within(std::uint64_t offset, std::uint64_t count, std::uint64_t size)
{
    return offset <= size && count <= size - offset;
}

}  // namespace varolis
