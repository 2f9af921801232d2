/*
 * Finds a named section of an ELF file by reading its identification bytes, then the file header
 * for the class and byte order found there, then the whole section header table. Each entry's name
 * is looked up in the section-name string table. Every offset and size taken from the file is
 * checked against the file's size before its bytes are used.
 */
#include "platform/ElfSections.h"

#include <algorithm>

namespace varolis {

namespace {

constexpr std::uint64_t IdentSize = 16;
constexpr std::uint8_t Class32 = 1, Class64 = 2;
constexpr std::uint8_t LittleEndian = 1, BigEndian = 2;
constexpr std::uint64_t NoBitsType = 8;

struct Layout {
    std::uint64_t headerSize;
    std::size_t tableOffset, tableOffsetWidth, entrySizeOffset, countOffset, namesIndexOffset;
    std::uint64_t entrySize;
    std::size_t sectionOffset, sectionSize, fieldWidth;
};

// Standard ELF offsets per class: header size, where e_shoff lies and its width, where
// e_shentsize, e_shnum and e_shstrndx lie, the least section header size, and where sh_offset and
// sh_size lie with their width.
constexpr Layout Layout32 = {52, 0x20, 4, 0x2E, 0x30, 0x32, 40, 16, 20, 4};
constexpr Layout Layout64 = {64, 0x28, 8, 0x3A, 0x3C, 0x3E, 64, 24, 32, 8};

}  // namespace

std::optional<FileRange> FindElfSection(BinaryFile& file, std::string_view name)
{
    const auto ident = file.Read(0, IdentSize);
    if (!ident || (*ident)[0] != 0x7F || (*ident)[1] != 'E' || (*ident)[2] != 'L' || (*ident)[3] != 'F') {
        return std::nullopt;
    }
    const std::uint8_t elfClass = (*ident)[4];
    const std::uint8_t order = (*ident)[5];
    if ((elfClass != Class32 && elfClass != Class64) || (order != LittleEndian && order != BigEndian)) {
        return std::nullopt;
    }
    const Layout& layout = elfClass == Class32 ? Layout32 : Layout64;
    const bool big = order == BigEndian;
    const auto header = file.Read(0, layout.headerSize);
    if (!header) {
        return std::nullopt;
    }
    const std::uint64_t tableOffset = UnsignedAt(*header, layout.tableOffset, layout.tableOffsetWidth, big);
    const std::uint64_t entrySize = UnsignedAt(*header, layout.entrySizeOffset, 2, big);
    const std::uint64_t count = UnsignedAt(*header, layout.countOffset, 2, big);
    const std::uint64_t namesIndex = UnsignedAt(*header, layout.namesIndexOffset, 2, big);
    // A smaller entry size would put field reads past each entry, and a string table index outside
    // the table has no entry to read. Both counts are 16 bits, so `count * entrySize` below cannot
    // overflow.
    if (entrySize < layout.entrySize || namesIndex >= count) {
        return std::nullopt;
    }
    const auto table = file.Read(tableOffset, count * entrySize);
    if (!table) {
        return std::nullopt;
    }
    const auto field = [&](std::uint64_t index, std::size_t offset, std::size_t width) {
        return UnsignedAt(*table, static_cast<std::size_t>(index * entrySize) + offset, width, big);
    };
    const std::uint64_t namesOffset = field(namesIndex, layout.sectionOffset, layout.fieldWidth);
    const std::uint64_t namesSize = field(namesIndex, layout.sectionSize, layout.fieldWidth);
    if (!Within(namesOffset, namesSize, file.Size())) {
        return std::nullopt;
    }
    for (std::uint64_t index = 0; index < count; ++index) {
        // sh_name is the first 4 bytes of an entry in both classes.
        const std::uint64_t nameOffset = field(index, 0, 4);
        if (nameOffset >= namesSize) {
            continue;
        }
        // The stored name plus its NUL, as far as the string table holds it.
        const std::uint64_t length = std::min<std::uint64_t>(name.size() + 1, namesSize - nameOffset);
        const auto stored = file.Read(namesOffset + nameOffset, length);
        // A shorter `length` means the string table ends before the stored name's NUL could be
        // seen. For ".varolis.icon" (13 characters) 14 bytes are needed; with 10 left the entry is
        // skipped.
        if (!stored || length != name.size() + 1 || stored->back() != 0 ||
            !std::equal(name.begin(), name.end(), stored->begin())) {
            continue;
        }
        const FileRange range{field(index, layout.sectionOffset, layout.fieldWidth),
                              field(index, layout.sectionSize, layout.fieldWidth)};
        // sh_type lies at offset 4 in both classes, and type 8 (SHT_NOBITS) has no bytes in the
        // file. The search ends at the first matching name either way.
        if (field(index, 4, 4) == NoBitsType || !Within(range.offset, range.size, file.Size())) {
            return std::nullopt;
        }
        return range;
    }
    return std::nullopt;
}

}  // namespace varolis
