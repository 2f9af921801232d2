/*
 * Tests the low-level version reader. QueryVersionValue walks a version block by a
 * backslash-separated path, and ReadVersionBlock extracts that block from a PE or ELF image held
 * in memory. A sample block with one string table and two translation pairs serves every test.
 * Lengths come back in characters for text values and in bytes for binary ones. The remaining
 * tests cut or overwrite bytes of the block or of the headers, and require either no result or a
 * result that lies within the given bytes.
 */
#include "platform/VersionResource.h"

#include "platform/BinaryFile.h"
#include "tests/support/ExecutableFixtures.h"
#include "tools/VersionBlockWriter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace varolis {
namespace {

using test::Bytes;

// Three strings, one of them an empty Comments value, and two translation pairs, so Translation
// holds 8 bytes. value() throws if the writer refuses the contents.
Bytes SampleBlock()
{
    VersionBlockContents contents;
    contents.fileVersion = VersionNumbers{1, 0, 0, 2};
    contents.stringTables = {{"040C04E4", {{"CompanyName", "Tervane"}, {"FileVersion", "1.0.0.2"}, {"Comments", ""}}}};
    contents.translation = TranslationBytes({{0x040C, 0x04E4}, {0x0409, 0x04B0}});
    return WriteVersionBlock(contents).value();
}

// Reads the block straight from the bytes in memory, with no file involved.
std::optional<Bytes> BlockOf(const Bytes& file)
{
    return ReadVersionBlock(file);
}

TEST(QueryVersionValue, ReportsLengthsInBytesOrCharactersAndMatchesNamesInAnyCase)
{
    const Bytes block = SampleBlock();
    const struct {
        const char* path;
        std::uint32_t length;
        bool text;
        const char* utf8;  // text values only
    } cases[] = {
        {"\\", 52, false, nullptr},
        {"\\VarFileInfo\\Translation", 8, false, nullptr},
        {"\\StringFileInfo\\040C04E4\\FileVersion", 8, true, "1.0.0.2"},
        {"\\stringfileinfo\\040c04e4\\FILEVERSION", 8, true, "1.0.0.2"},
        {"StringFileInfo\\040C04E4\\CompanyName\\", 8, true, "Tervane"},
        {"\\StringFileInfo\\040C04E4\\Comments", 1, true, ""},
    };
    // The rows show that a path may lack its leading backslash or carry a trailing one, and that
    // names match in any case.
    for (const auto& row : cases) {
        const auto value = QueryVersionValue(block, row.path);
        ASSERT_TRUE(value.has_value()) << row.path;
        EXPECT_EQ(value->length, row.length) << row.path;
        EXPECT_EQ(value->text, row.text) << row.path;
        if (row.utf8 != nullptr) {
            // The comparison includes the terminating NUL, so Tervane has text length 8 (seven
            // characters plus NUL) and the empty Comments has length 1.
            EXPECT_EQ(value->Text(), std::string(row.utf8, std::char_traits<char>::length(row.utf8) + 1)) << row.path;
        }
    }
    // A table that does not exist, a key one letter short, a path that goes below a leaf, and a
    // path that stops at an inner node all give nothing.
    for (const char* missing : {"\\StringFileInfo\\040904B0\\FileVersion", "\\StringFileInfo\\040C04E4\\FileVersio",
                                "\\VarFileInfo\\Translation\\More", "\\StringFileInfo"}) {
        EXPECT_EQ(QueryVersionValue(block, missing), std::nullopt) << missing;
    }
}

// Some resource compilers write the type word 0 (binary) for Strings; their
// length still counts characters.
TEST(QueryVersionValue, AStringIsTextWhateverItsTypeWord)
{
    Bytes block = SampleBlock();
    const std::u16string key = u"CompanyName";
    // Writes each UTF-16 unit of the key as two bytes, so the key can be located inside the block.
    const Bytes keyBytes = [&] {
        Bytes bytes;
        for (const char16_t unit : key) {
            PutUnsigned(bytes, bytes.size(), unit, 2);
        }
        return bytes;
    }();
    const auto found = std::search(block.begin(), block.end(), keyBytes.begin(), keyBytes.end());
    ASSERT_NE(found, block.end());
    // Points at the first byte of the two-byte type word just before the key; only this byte is
    // checked and changed.
    const auto typeWord = found - 2;
    ASSERT_EQ(*typeWord, 1) << "the writer marks Strings as text";
    *typeWord = 0;

    const auto value = QueryVersionValue(block, "\\StringFileInfo\\040C04E4\\CompanyName");
    ASSERT_TRUE(value.has_value());
    // The value stays text, and its length is still counted in characters, 8 including the NUL.
    EXPECT_TRUE(value->text);
    EXPECT_EQ(value->length, 8u);
    EXPECT_EQ(value->Text(), std::string("Tervane", 8));
    EXPECT_EQ(QueryVersionValue(block, "\\StringFileInfo\\040C04E4\\FileVersion")->Text(), std::string("1.0.0.2", 8))
        << "the next String is found after it";
    // A binary value elsewhere keeps its byte count.
    EXPECT_EQ(QueryVersionValue(block, "\\VarFileInfo\\Translation")->length, 8u);
}

// Every cut of a block leaves the root's length past its end; every byte set
// to 0x00 or 0xFF in turn leaves a block that is queried without a fault.
TEST(QueryVersionValue, SurvivesCutAndCorruptedBlocks)
{
    const Bytes block = SampleBlock();
    const char* paths[] = {"\\", "\\VarFileInfo\\Translation", "\\StringFileInfo\\040C04E4\\Comments"};
    // Every length from 0 to one below the block size, each tried with all three paths.
    for (std::size_t length = 0; length < block.size(); ++length) {
        const Bytes cut(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(length));
        for (const char* path : paths) {
            EXPECT_EQ(QueryVersionValue(cut, path), std::nullopt) << path << " cut at " << length;
        }
    }
    for (std::size_t at = 0; at < block.size(); ++at) {
        // Each offset is tried with both 0x00 and 0xFF.
        for (const std::uint8_t byte : {0x00, 0xFF}) {
            Bytes corrupted = block;
            corrupted[at] = byte;
            for (const char* path : paths) {
                // A value found is a piece of the block itself, measured as
                // its kind is measured (characters of text, bytes otherwise).
                const auto value = QueryVersionValue(corrupted, path);
                if (value) {
                    EXPECT_NE(std::search(corrupted.begin(), corrupted.end(), value->bytes.begin(), value->bytes.end()),
                              corrupted.end())
                        << path << " byte " << at;
                    // For example, a text value of length 8 must hold 16 bytes.
                    EXPECT_EQ(value->bytes.size(), value->length * (value->text ? 2u : 1u)) << path << " byte " << at;
                }
            }
        }
    }
}

TEST(ReadVersionBlock, RefusesHostileHeadersAndDirectories)
{
    const Bytes block = SampleBlock();
    const Bytes pe = test::MakePe(false, {{16, 1, block}});
    // The untouched image must give the block exactly, so each refusal below comes from its one
    // change.
    ASSERT_EQ(BlockOf(pe), block);
    // Where MakePe places the resource section data; the directory offsets in the cases are
    // relative to it.
    constexpr std::size_t resources = test::PeResourceSectionData;
    // The cases treat 0x40 + 24 as the start of the optional header.
    constexpr std::size_t optional = 0x40 + 24;
    const struct {
        const char* name;
        std::size_t offset;
        std::uint32_t value;
        std::size_t width;
    } cases[] = {
        {"PE header past the end", 0x3C, 0xFFFFFFF0, 4},
        {"section table past the end", 0x40 + 6, 0xFFFF, 2},
        {"optional header past the end", 0x40 + 20, 0xFFFF, 2},
        {"unknown optional header", optional, 0x0107, 2},
        {"no resource directory", optional + 92, 2, 4},
        {"type entry leads back to the root", resources + 0x14, 0x80000000, 4},
        {"name entry is data, not a directory", resources + 0x2C, 0x48, 4},
        {"directory claims 65535 entries", resources + 0x0E, 0xFFFF, 2},
        {"data size past the section", resources + 0x4C, 0xFFFFFFFF, 4},
        {"data address outside every section", resources + 0x48, 0x10, 4},
    };
    for (const auto& row : cases) {
        Bytes hostile = pe;
        for (std::size_t i = 0; i < row.width; ++i) {
            // Writes the value low byte first, across width bytes starting at the offset.
            hostile[row.offset + i] = static_cast<std::uint8_t>(row.value >> (8 * i));
        }
        EXPECT_EQ(BlockOf(hostile), std::nullopt) << row.name;
    }
}

TEST(ReadVersionBlock, RefusesHostileElfHeaders)
{
    const Bytes block = SampleBlock();
    for (const bool is64 : {false, true}) {
        // Only big-endian images are built, so the writes below store each value high byte first.
        const Bytes elf = test::MakeElf(is64, true, {{".varolis.version", block}});
        // The untouched image must give the block exactly before any byte is changed.
        ASSERT_EQ(BlockOf(elf), block) << is64;
        const struct {
            const char* name;
            std::size_t offset;  // 32-bit, 64-bit
            std::size_t offset64;
            std::uint64_t value;
            std::size_t width;
        } cases[] = {
            {"section table past the end", 32, 40, 0xFFFFFFF0, 4},
            {"65535 sections", 48, 60, 0xFFFF, 2},
            {"entries too small", 46, 58, 8, 2},
            {"name table index past the table", 50, 62, 200, 2},
            {"unknown class", 4, 4, 3, 1},
            {"unknown byte order", 5, 5, 0, 1},
        };
        for (const auto& row : cases) {
            Bytes hostile = elf;
            // The same header field sits at different offsets in the two classes, so each case
            // carries both offsets.
            const std::size_t offset = is64 ? row.offset64 : row.offset;
            for (std::size_t i = 0; i < row.width; ++i) {
                hostile[offset + row.width - 1 - i] = static_cast<std::uint8_t>(row.value >> (8 * i));  // big-endian
            }
            EXPECT_EQ(BlockOf(hostile), std::nullopt) << row.name << (is64 ? " (64)" : " (32)");
        }
    }
}

}  // namespace
}  // namespace varolis
