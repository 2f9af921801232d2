#include "platform/BinaryFile.h"

#include <limits>
#include <system_error>

namespace varolis {

BinaryFile::BinaryFile(std::istream& stream) : stream_(stream)
{
    stream_.seekg(0, std::ios::end);
    const std::streamoff end = stream_.tellg();
    size_ = stream_ && end > 0 ? static_cast<std::uint64_t>(end) : 0;
}

std::optional<std::vector<std::uint8_t>> BinaryFile::Read(std::uint64_t offset, std::uint64_t count,
                                                          std::uint64_t limit)
{
    if (count > limit || !Within(offset, count, size_) ||
        offset > static_cast<std::uint64_t>(std::numeric_limits<std::streamoff>::max())) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>(offset), std::ios::beg);
    stream_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    if (!stream_ || static_cast<std::uint64_t>(stream_.gcount()) != count) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::ifstream> OpenRegularFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    return stream;
}

std::uint64_t UnsignedAt(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width, bool bigEndian)
{
    if (width == 0 || width > 8 || !Within(offset, width, bytes.size())) {
        return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t index = bigEndian ? offset + i : offset + width - 1 - i;
        value = (value << 8) | bytes[index];
    }
    return value;
}

}  // namespace varolis
