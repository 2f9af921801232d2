/*
 * Reads byte ranges from a file or from bytes in memory after checking them against the size, and
 * reads or writes unsigned integers of one to eight bytes in either byte order.
 */
#include "platform/BinaryFile.h"

#include <algorithm>

namespace varolis {

std::optional<std::vector<std::uint8_t>> BinaryFile::Read(std::uint64_t offset, std::uint64_t count,
                                                          std::uint64_t limit) const
{
    // The limit is checked before any buffer is allocated, so an oversized count fails cheaply;
    // Within also rejects ranges that overflow.
    if (count > limit || !Within(offset, count, size_)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    if (file_ != nullptr) {
        if (!file_->ReadAt(offset, bytes)) {
            return std::nullopt;
        }
    } else {
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), bytes.size(), bytes.begin());
    }
    return bytes;
}

std::uint64_t UnsignedAt(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width, bool bigEndian)
{
    if (width == 0 || width > 8 || !Within(offset, width, bytes.size())) {
        return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        // The most significant byte goes in first: for little-endian 01 02 at offset 0, index 1 is
        // read first, giving 0x0201.
        const std::size_t index = bigEndian ? offset + i : offset + width - 1 - i;
        value = (value << 8) | bytes[index];
    }
    return value;
}

void PutUnsigned(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint64_t value, std::size_t width,
                 bool bigEndian)
{
    if (bytes.size() < offset + width) {
        bytes.resize(offset + width, 0);
    }
    for (std::size_t i = 0; i < width; ++i) {
        bytes[bigEndian ? offset + width - 1 - i : offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

}  // namespace varolis
