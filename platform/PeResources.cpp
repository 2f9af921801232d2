#include "platform/PeResources.h"

#include <utility>

namespace varolis {

namespace {

constexpr std::uint64_t DosHeaderSize = 64;
constexpr std::uint64_t CoffHeaderSize = 20;
constexpr std::uint64_t SectionHeaderSize = 40;
constexpr std::uint32_t Pe32Magic = 0x10B;
constexpr std::uint32_t Pe32PlusMagic = 0x20B;
constexpr std::uint32_t ResourceDirectoryIndex = 2;
constexpr std::uint32_t SubdirectoryFlag = 0x80000000U;
constexpr std::uint64_t DirectoryHeaderSize = 16;
constexpr std::uint64_t DirectoryEntrySize = 8;
constexpr std::uint64_t DataEntrySize = 16;
constexpr int DirectoryLevels = 3;  // type, name, language

}  // namespace

PeResources::PeResources(BinaryFile& file, std::vector<Section> sections, std::uint32_t directoryRva)
    : file_(&file)
    , sections_(std::move(sections))
    , directoryRva_(directoryRva)
{
}

std::optional<PeResources> PeResources::Open(BinaryFile& file)
{
    const auto dos = file.Read(0, DosHeaderSize);
    if (!dos || (*dos)[0] != 'M' || (*dos)[1] != 'Z') {
        return std::nullopt;
    }
    const std::uint64_t peOffset = UnsignedAt(*dos, 0x3C, 4);
    const auto signatureAndCoff = file.Read(peOffset, 4 + CoffHeaderSize);
    if (!signatureAndCoff || UnsignedAt(*signatureAndCoff, 0, 4) != 0x00004550) {  // "PE\0\0"
        return std::nullopt;
    }
    const auto coff = std::span(*signatureAndCoff).subspan(4);
    const std::uint64_t sectionCount = UnsignedAt(coff, 2, 2);
    const std::uint64_t optionalSize = UnsignedAt(coff, 16, 2);
    const std::uint64_t optionalOffset = peOffset + 4 + CoffHeaderSize;
    const auto optional = file.Read(optionalOffset, optionalSize);
    if (!optional) {
        return std::nullopt;
    }
    const std::uint64_t magic = UnsignedAt(*optional, 0, 2);
    if (magic != Pe32Magic && magic != Pe32PlusMagic) {
        return std::nullopt;
    }
    const std::size_t countOffset = magic == Pe32Magic ? 92 : 108;
    const std::size_t directoriesOffset = countOffset + 4;
    const std::size_t resourceEntry = directoriesOffset + ResourceDirectoryIndex * 8;
    if (UnsignedAt(*optional, countOffset, 4) <= ResourceDirectoryIndex ||
        !Within(resourceEntry, 8, optional->size())) {
        return std::nullopt;
    }
    const auto directoryRva = static_cast<std::uint32_t>(UnsignedAt(*optional, resourceEntry, 4));
    if (directoryRva == 0 || UnsignedAt(*optional, resourceEntry + 4, 4) == 0) {
        return std::nullopt;
    }
    const auto table = file.Read(optionalOffset + optionalSize, sectionCount * SectionHeaderSize);
    if (!table) {
        return std::nullopt;
    }
    std::vector<Section> sections;
    sections.reserve(static_cast<std::size_t>(sectionCount));
    for (std::size_t at = 0; at < table->size(); at += SectionHeaderSize) {
        sections.push_back({static_cast<std::uint32_t>(UnsignedAt(*table, at + 12, 4)),
                            static_cast<std::uint32_t>(UnsignedAt(*table, at + 8, 4)),
                            static_cast<std::uint32_t>(UnsignedAt(*table, at + 16, 4)),
                            static_cast<std::uint32_t>(UnsignedAt(*table, at + 20, 4))});
    }
    return PeResources(file, std::move(sections), directoryRva);
}

// Only bytes that the section holds in the file count: the zero-filled tail of
// a section past its raw data has nothing to read.
std::optional<std::uint64_t> PeResources::FileOffsetOf(std::uint64_t rva, std::uint64_t size) const
{
    for (const Section& section : sections_) {
        if (rva < section.virtualAddress) {
            continue;
        }
        const std::uint64_t into = rva - section.virtualAddress;
        if (Within(into, size, section.rawSize)) {
            const std::uint64_t offset = std::uint64_t{section.rawOffset} + into;
            if (Within(offset, size, file_->Size())) {
                return offset;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> PeResources::ReadDirectoryBytes(std::uint64_t offset, std::uint64_t size) const
{
    const auto fileOffset = FileOffsetOf(std::uint64_t{directoryRva_} + offset, size);
    return fileOffset ? file_->Read(*fileOffset, size) : std::nullopt;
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
    std::uint64_t low = name ? UnsignedAt(*header, 12, 2) : 0;
    std::uint64_t high = UnsignedAt(*header, 12, 2) + UnsignedAt(*header, 14, 2);
    while (low < high) {
        const std::uint64_t middle = name ? low + (high - low) / 2 : low;
        const auto entry = entryAt(middle);
        if (!entry) {
            return std::nullopt;
        }
        const std::uint64_t entryName = UnsignedAt(*entry, 0, 4);
        if (!name || entryName == *name) {
            return static_cast<std::uint32_t>(UnsignedAt(*entry, 4, 4));
        }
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
    const std::optional<std::uint32_t> names[DirectoryLevels] = {type, name, std::nullopt};
    std::uint32_t directory = 0;
    for (int level = 0; level < DirectoryLevels; ++level) {
        const auto entry = EntryOf(directory, names[level]);
        const bool subdirectory = entry && (*entry & SubdirectoryFlag) != 0;
        if (!entry || subdirectory != (level + 1 < DirectoryLevels)) {
            return std::nullopt;
        }
        directory = *entry & ~SubdirectoryFlag;
    }
    const auto data = ReadDirectoryBytes(directory, DataEntrySize);
    if (!data) {
        return std::nullopt;
    }
    const std::uint64_t size = UnsignedAt(*data, 4, 4);
    const auto offset = FileOffsetOf(UnsignedAt(*data, 0, 4), size);
    if (!offset) {
        return std::nullopt;
    }
    return FileRange{*offset, size};
}

}  // namespace varolis
