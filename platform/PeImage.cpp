/*
 * Reads a PE image's headers from a BinaryFile and maps relative virtual addresses (RVAs) to file
 * bytes. Open checks the MZ and PE signatures and reads the image base, the data directories and
 * the section table. The image keeps a pointer to the file, so the file must outlive it. The
 * readers translate an RVA through the first section that holds it in the file.
 */
#include "platform/PeImage.h"

#include <algorithm>
#include <utility>

namespace varolis {

namespace {

constexpr std::uint64_t DosHeaderSize = 64;
constexpr std::uint64_t CoffHeaderSize = 20;
constexpr std::uint64_t SectionHeaderSize = 40;
constexpr std::uint64_t DirectoryEntrySize = 8;
// The format has at most 16 data directories, so a larger count in the header is cut down to this.
constexpr std::uint64_t MostDirectories = 16;
// These are the optional header's magic values for 32-bit and 64-bit images.
constexpr std::uint32_t Pe32Magic = 0x10B;
constexpr std::uint32_t Pe32PlusMagic = 0x20B;

}  // namespace

PeImage::PeImage(const BinaryFile& file, std::uint64_t imageBase, std::vector<ImageRange> directories,
                 std::vector<Section> sections)
    : file_(&file)
    , imageBase_(imageBase)
    , directories_(std::move(directories))
    , sections_(std::move(sections))
{
}

std::optional<PeImage> PeImage::Open(const BinaryFile& file)
{
    const auto dos = file.Read(0, DosHeaderSize);
    if (!dos || (*dos)[0] != 'M' || (*dos)[1] != 'Z') {
        return std::nullopt;
    }
    // Offset 0x3C of the DOS header holds the file offset of the PE signature.
    const std::uint64_t peOffset = UnsignedAt(*dos, 0x3C, 4);
    const auto signatureAndCoff = file.Read(peOffset, 4 + CoffHeaderSize);
    if (!signatureAndCoff || UnsignedAt(*signatureAndCoff, 0, 4) != 0x00004550) {  // "PE\0\0"
        return std::nullopt;
    }
    const auto coff = std::span(*signatureAndCoff).subspan(4);
    // In the COFF header the section count is at offset 2 and the optional header's size at offset
    // 16.
    const std::uint64_t sectionCount = UnsignedAt(coff, 2, 2);
    const std::uint64_t optionalSize = UnsignedAt(coff, 16, 2);
    // The optional header follows the signature and the COFF header, e.g. a peOffset of 0x80 puts
    // it at 0x98.
    const std::uint64_t optionalOffset = peOffset + 4 + CoffHeaderSize;
    const auto optional = file.Read(optionalOffset, optionalSize);
    if (!optional) {
        return std::nullopt;
    }
    const std::uint64_t magic = UnsignedAt(*optional, 0, 2);
    if (magic != Pe32Magic && magic != Pe32PlusMagic) {
        return std::nullopt;
    }
    const bool plus = magic == Pe32PlusMagic;
    const std::uint64_t imageBase = plus ? UnsignedAt(*optional, 24, 8) : UnsignedAt(*optional, 28, 4);
    // The directories the header counts, as far as the optional header holds them.
    const std::size_t countOffset = plus ? 108 : 92;
    const std::size_t directoriesOffset = countOffset + 4;
    const std::uint64_t held =
        optional->size() > directoriesOffset ? (optional->size() - directoriesOffset) / DirectoryEntrySize : 0;
    // For example, a PE32 optional header of 224 bytes holds (224 - 96) / 8 = 16 entries, so a
    // header that claims 20 gives 16.
    const std::uint64_t count = std::min({UnsignedAt(*optional, countOffset, 4), held, MostDirectories});
    std::vector<ImageRange> directories;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::size_t entry = directoriesOffset + static_cast<std::size_t>(i * DirectoryEntrySize);
        // Each entry is an RVA followed by a size.
        directories.push_back({static_cast<std::uint32_t>(UnsignedAt(*optional, entry, 4)),
                               static_cast<std::uint32_t>(UnsignedAt(*optional, entry + 4, 4))});
    }
    // The section table starts after the optional header's declared size, with 40 bytes per
    // section.
    const auto table = file.Read(optionalOffset + optionalSize, sectionCount * SectionHeaderSize);
    if (!table) {
        return std::nullopt;
    }
    std::vector<Section> sections;
    sections.reserve(static_cast<std::size_t>(sectionCount));
    for (std::size_t at = 0; at < table->size(); at += SectionHeaderSize) {
        // The fields are taken from offsets 12 (virtual address), 8, 16 (raw size) and 20 (raw
        // offset).
        sections.push_back({static_cast<std::uint32_t>(UnsignedAt(*table, at + 12, 4)),
                            static_cast<std::uint32_t>(UnsignedAt(*table, at + 8, 4)),
                            static_cast<std::uint32_t>(UnsignedAt(*table, at + 16, 4)),
                            static_cast<std::uint32_t>(UnsignedAt(*table, at + 20, 4))});
    }
    return PeImage(file, imageBase, std::move(directories), std::move(sections));
}

std::optional<ImageRange> PeImage::Directory(std::uint32_t index) const
{
    // A zero RVA or a zero size marks a directory as absent.
    if (index >= directories_.size() || directories_[index].rva == 0 || directories_[index].size == 0) {
        return std::nullopt;
    }
    return directories_[index];
}

// Only bytes that the section holds in the file count: the zero-filled tail of
// a section past its raw data has nothing to read.
std::optional<FileRange> PeImage::HeldBy(const Section& section, std::uint64_t rva) const
{
    // Take a section at 0x1000 with 0x200 raw bytes at file offset 0x400: an RVA of 0x1080 maps to
    // 0x480 with 0x180 bytes left, and an RVA of 0x1200 gives an empty range.
    if (rva < section.virtualAddress || rva - section.virtualAddress > section.rawSize) {
        return std::nullopt;
    }
    const std::uint64_t into = rva - section.virtualAddress;
    const std::uint64_t offset = std::uint64_t{section.rawOffset} + into;
    if (offset > file_->Size()) {
        return std::nullopt;
    }
    return FileRange{offset, std::min(section.rawSize - into, file_->Size() - offset)};
}

std::optional<std::uint64_t> PeImage::FileOffsetOf(std::uint64_t rva, std::uint64_t size) const
{
    for (const Section& section : sections_) {
        // The first section that holds the whole size from the RVA onward wins.
        if (const auto held = HeldBy(section, rva); held && size <= held->size) {
            return held->offset;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> PeImage::ReadAt(std::uint64_t rva, std::uint64_t size) const
{
    const auto offset = FileOffsetOf(rva, size);
    return offset ? file_->Read(*offset, size) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> PeImage::ReadUpTo(std::uint64_t rva, std::uint64_t most) const
{
    for (const Section& section : sections_) {
        if (const auto held = HeldBy(section, rva); held && held->size > 0) {
            // Any non-empty hold is accepted, so the result may be shorter than `most`.
            return file_->Read(held->offset, std::min(held->size, most));
        }
    }
    return std::nullopt;
}

}  // namespace varolis
