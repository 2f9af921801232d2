/*
 * Finds where a resource's data lies in a PE file by walking the resource directory's three
 * levels: type, name and language. Open takes the image and its resource directory. Find then
 * calls EntryOf once per level, and each call follows the offset the previous level gave. All
 * directory reads go through ReadDirectoryBytes, so each one is taken relative to directoryRva_
 * and bounded by PeImage::ReadAt. The last level leads to a data entry, whose image address and
 * size FileOffsetOf turns into a file range.
 */
#include "platform/PeResources.h"

#include <utility>

namespace varolis {

namespace {

// In an entry's OffsetToData word the high bit marks a subdirectory; the other bits are an offset
// from the start of the resource directory.
constexpr std::uint32_t SubdirectoryFlag = 0x80000000U;
constexpr std::uint64_t DirectoryHeaderSize = 16;
constexpr std::uint64_t DirectoryEntrySize = 8;
constexpr std::uint64_t DataEntrySize = 16;
constexpr int DirectoryLevels = 3;  // type, name, language

}  // namespace

PeResources::PeResources(PeImage image, std::uint32_t directoryRva)
    : image_(std::move(image))
    , directoryRva_(directoryRva)
{
}

std::optional<PeResources> PeResources::Open(BinaryFile& file)
{
    auto image = PeImage::Open(file);
    const auto directory = image ? image->Directory(pe_directory::Resource) : std::nullopt;
    if (!directory) {
        return std::nullopt;
    }
    return PeResources(std::move(*image), directory->rva);
}

std::optional<std::vector<std::uint8_t>> PeResources::ReadDirectoryBytes(std::uint64_t offset, std::uint64_t size) const
{
    // Directory offsets count from the directory's start; the sum is taken in 64 bits, so a large
    // rva plus offset cannot wrap around.
    return image_.ReadAt(std::uint64_t{directoryRva_} + offset, size);
}

// The OffsetToData word of the directory's entry named `name` (an integer
// name), or of its first entry when `name` is nullopt. Integer names follow the
// string names in ascending order, so a binary search finds one with a few
// small reads however many entries the directory claims.
std::optional<std::uint32_t> PeResources::EntryOf(std::uint32_t directoryOffset,
                                                  std::optional<std::uint32_t> name) const
{
    const auto header = ReadDirectoryBytes(directoryOffset, DirectoryHeaderSize);
    if (!header) {
        return std::nullopt;
    }
    const std::uint64_t entriesOffset = std::uint64_t{directoryOffset} + DirectoryHeaderSize;
    const auto entryAt = [&](std::uint64_t index) {
        return ReadDirectoryBytes(entriesOffset + index * DirectoryEntrySize, DirectoryEntrySize);
    };
    // Header bytes 12-13 count the string-named entries and 14-15 the integer-named ones. With 2
    // and 3, a search for a name runs over indexes 2 to 4, and a nullopt name reads index 0.
    std::uint64_t low = name ? UnsignedAt(*header, 12, 2) : 0;
    std::uint64_t high = UnsignedAt(*header, 12, 2) + UnsignedAt(*header, 14, 2);
    while (low < high) {
        // Without a name, middle stays at low, so only that entry is read and returned.
        const std::uint64_t middle = name ? low + (high - low) / 2 : low;
        const auto entry = entryAt(middle);
        if (!entry) {
            return std::nullopt;
        }
        const std::uint64_t entryName = UnsignedAt(*entry, 0, 4);
        if (!name || entryName == *name) {
            return static_cast<std::uint32_t>(UnsignedAt(*entry, 4, 4));
        }
        // A directory whose integer names are not ascending just makes the search miss and return
        // nullopt.
        if (entryName < *name) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return std::nullopt;
}

std::optional<FileRange> PeResources::Find(std::uint32_t type, std::optional<std::uint32_t> name) const
{
    // The language level always takes its first entry.
    const std::optional<std::uint32_t> names[DirectoryLevels] = {type, name, std::nullopt};
    std::uint32_t directory = 0;
    for (int level = 0; level < DirectoryLevels; ++level) {
        const auto entry = EntryOf(directory, names[level]);
        const bool subdirectory = entry && (*entry & SubdirectoryFlag) != 0;
        // The first two levels must lead to subdirectories and the third to a data entry; any
        // other shape gives nullopt rather than a misread.
        if (!entry || subdirectory != (level + 1 < DirectoryLevels)) {
            return std::nullopt;
        }
        directory = *entry & ~SubdirectoryFlag;
    }
    const auto data = ReadDirectoryBytes(directory, DataEntrySize);
    if (!data) {
        return std::nullopt;
    }
    // A data entry holds an image address at byte 0 and a size at byte 4. That address is relative
    // to the image, not to the directory, so it goes straight to FileOffsetOf.
    const std::uint64_t size = UnsignedAt(*data, 4, 4);
    const auto offset = image_.FileOffsetOf(UnsignedAt(*data, 0, 4), size);
    if (!offset) {
        return std::nullopt;
    }
    return FileRange{*offset, size};
}

}  // namespace varolis
