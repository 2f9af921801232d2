/*
 * Builds a minimal 64-bit little-endian ELF image in memory: an ELF header, the version block that
 * VersionBlockWriter makes, a section-name table, and three section headers. The first header
 * stays all zero as the null section, the second describes the names, and the third points at the
 * block. It has no program headers, only what a section reader needs.
 */
#include "tests/support/VersionedPayload.h"

#include "platform/BinaryFile.h"
#include "tools/VersionBlockWriter.h"

#include <stdexcept>
#include <string>

namespace varolis::test {

namespace {

// One ELF64 little-endian section header: name, type, flags, offset, size.
void PutSection(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t name, std::uint32_t type,
                std::uint64_t flags, std::uint64_t offset, std::uint64_t size)
{
    // Offsets are those of an Elf64_Shdr; the address, link and info fields stay zero because the
    // vector starts zeroed.
    PutUnsigned(bytes, at, name, 4);
    PutUnsigned(bytes, at + 4, type, 4);
    PutUnsigned(bytes, at + 8, flags, 8);
    PutUnsigned(bytes, at + 24, offset, 8);
    PutUnsigned(bytes, at + 32, size, 8);
    PutUnsigned(bytes, at + 48, 1, 8);  // alignment
}

}  // namespace

std::vector<std::uint8_t> VersionedPayload(std::string_view fileVersion)
{
    VersionBlockContents contents;
    contents.fileVersion = ParseVersionNumbers(fileVersion);
    // The table's name repeats, in hexadecimal, the language and code-page pair given as the
    // translation below.
    contents.stringTables.push_back({"040C04E4",
                                     {{"CompanyName", "Tervane", true},
                                      {"FileVersion", std::string(fileVersion), true},
                                      {"ProductName", "Varolis", true}}});
    contents.translation = TranslationBytes({{0x040C, 0x04E4}});
    const auto block = WriteVersionBlock(contents);
    if (!block) {
        throw std::runtime_error("version block too large");
    }

    // The explicit length keeps the embedded nulls: ".shstrtab" begins at offset 1 and
    // ".varolis.version" at offset 11, which are the name values passed to PutSection.
    constexpr std::string_view names("\0.shstrtab\0.varolis.version\0", 28);
    constexpr std::size_t headerSize = 64, entrySize = 64, sections = 3;
    const std::size_t blockAt = headerSize;
    const std::size_t namesAt = blockAt + block->size();
    // Rounded up to 8 bytes, e.g. a 101-byte block puts the names at 165 and the table at (193 +
    // 7) / 8 * 8 = 200.
    const std::size_t tableAt = (namesAt + names.size() + 7) / 8 * 8;
    std::vector<std::uint8_t> bytes(tableAt + sections * entrySize);
    // Class 2 means 64-bit, data 1 means little-endian, and the last byte is ELF version 1.
    const std::uint8_t ident[] = {0x7F, 'E', 'L', 'F', 2, 1, 1};
    std::copy(std::begin(ident), std::end(ident), bytes.begin());
    PutUnsigned(bytes, 16, 2, 2);          // executable
    PutUnsigned(bytes, 18, 62, 2);         // x86-64
    PutUnsigned(bytes, 20, 1, 4);          // version
    PutUnsigned(bytes, 0x28, tableAt, 8);  // section header table
    PutUnsigned(bytes, 0x34, headerSize, 2);
    PutUnsigned(bytes, 0x3A, entrySize, 2);
    PutUnsigned(bytes, 0x3C, sections, 2);
    PutUnsigned(bytes, 0x3E, 1, 2);  // names in section 1
    std::copy(block->begin(), block->end(), bytes.begin() + static_cast<std::ptrdiff_t>(blockAt));
    std::copy(names.begin(), names.end(), bytes.begin() + static_cast<std::ptrdiff_t>(namesAt));
    // Type 3 is a string table; type 1 with flag 2 is allocated program data.
    PutSection(bytes, tableAt + entrySize, 1, 3, 0, namesAt, names.size());        // .shstrtab
    PutSection(bytes, tableAt + 2 * entrySize, 11, 1, 2, blockAt, block->size());  // .varolis.version
    return bytes;
}

}  // namespace varolis::test
