/*
 * Tests ReadVersionStrings and ReadFileVersion on version blocks that WriteVersionBlock builds and
 * that are then wrapped in PE resources or ELF sections. The helpers build one string table named
 * 040C04E4 holding the ten About keys, matched by a single translation pair. Each test changes the
 * contents, the container or the file bytes, then compares the outcome and the ten values.
 * Outcomes tell apart a missing path, a file without a usable block, a block without a usable
 * translation, and strings read; a key that is not found gives nullopt in its slot.
 * ReadFileVersion is expected to match the FileVersion string only when strings were read.
 */
#include "fileinfo/VersionInfo.h"

#include "tests/support/ExecutableFixtures.h"
#include "tests/support/FileContents.h"
#include "tests/support/ScratchFolder.h"
#include "tools/VersionBlockWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace varolis {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

// Key order fixes each value's index: index 4 is FileVersion, which several cases below edit by
// position.
const std::vector<std::string> AboutKeys = VersionKeyList();
// The accented letters and the ±, Ω and ™ signs check that non-ASCII text survives the round trip
// through the block unchanged.
const std::array<std::string, 10> AboutValues = {
    "Tervane",     "Varolis",    "Résistances ±5 % en Ω", "1.0",         "1.0.0.2",
    "(C) Tervane", "Four bands", "www.tervane.example",   "Varolis.exe", "Varolis™"};

using Values = std::vector<std::optional<std::string>>;

// The expected values when every key is found.
Values AllAbout()
{
    return Values(AboutValues.begin(), AboutValues.end());
}

// Pairs key i with value i, so the table holds all ten keys in VersionKeyList order under the
// given table name.
VersionBlockContents::StringTable AboutTable(const std::string& name)
{
    VersionBlockContents::StringTable table{name, {}};
    for (std::size_t i = 0; i < AboutKeys.size(); ++i) {
        table.strings.push_back({AboutKeys[i], AboutValues[i]});
    }
    return table;
}

// Baseline contents: a file version, one table, and a translation whose single pair matches the
// table name 040C04E4. Each case below starts from this and changes one part.
VersionBlockContents AboutContents()
{
    VersionBlockContents contents;
    contents.fileVersion = VersionNumbers{1, 0, 0, 2};
    contents.stringTables = {AboutTable("040C04E4")};
    contents.translation = TranslationBytes({{0x040C, 0x04E4}});
    return contents;
}

// If the writer refuses the contents, EXPECT_TRUE marks the current test failed, and an empty
// block is returned so that the test goes on and reports its other failures.
Bytes Block(const VersionBlockContents& contents)
{
    const auto block = WriteVersionBlock(contents);
    EXPECT_TRUE(block.has_value());
    return block.value_or(Bytes{});
}

struct Container {
    const char* name;
    std::function<Bytes(const Bytes& block)> make;
};

// Each container wraps the same block in a different way. Some add neighbouring resources or
// sections, so the reader has to pick the right one rather than the only one.
const Container Containers[] = {
    {"PE32",
     [](const Bytes& b) {
         return test::MakePe(false, {{16, 1, b}});
     }},
    {"PE32+",
     [](const Bytes& b) {
         return test::MakePe(true, {{3, 1, Bytes(40, 1)}, {16, 1, b}, {24, 1, Bytes(9, 2)}});
     }},
    {"ELF32 little-endian",
     [](const Bytes& b) {
         // A section comes before the version section, so the version section is not the first one
         // in the table.
         return test::MakeElf(false, false, {{".text", Bytes(64, 0x90)}, {".varolis.version", b}});
     }},
    {"ELF64 little-endian",
     [](const Bytes& b) {
         return test::MakeElf(true, false, {{".varolis.version", b}});
     }},
    {"ELF32 big-endian",
     [](const Bytes& b) {
         return test::MakeElf(false, true, {{".varolis.version", b}});
     }},
    {"ELF64 big-endian",
     [](const Bytes& b) {
         return test::MakeElf(true, true, {{".data", Bytes(3, 1)}, {".varolis.version", b}});
     }},
};

// The one table of keys that the About box, the build and the tools share is
// spelled as the version resource format names them, in the About box's order.
TEST(VersionKeys, AreTheTenNamesOfTheResourceFormatInTheAboutBoxOrder)
{
    const std::vector<std::string> expected = {
        "CompanyName",    "ProductName", "FileDescription", "ProductVersion",   "FileVersion",
        "LegalCopyright", "Comments",    "InternalName",    "OriginalFilename", "LegalTrademarks"};
    EXPECT_EQ(VersionKeyList(), expected);
    EXPECT_EQ(VersionKeys[FileVersionKey], "FileVersion");
}

class VersionInfoTest : public ::testing::Test {
protected:
    // The default name is program.exe; tests that need several files to exist at the same time
    // pass distinct names.
    fs::path Write(const Bytes& bytes, const std::string& name = "program.exe")
    {
        const fs::path path = folder / name;
        test::WriteBytes(path, bytes);
        return path;
    }

    // Declared before folder so it is constructed first; folder is initialised from its path.
    const test::ScratchFolder scratch{"versioninfo"};
    const fs::path folder = scratch.path();
};

TEST_F(VersionInfoTest, ReadsTheTenKeysFromEveryKindOfExecutable)
{
    const Bytes block = Block(AboutContents());
    for (const auto& container : Containers) {
        // Every container writes to program.exe, so each pass overwrites the previous file.
        const fs::path path = Write(container.make(block));
        const VersionStrings strings = ReadVersionStrings(path, AboutKeys);
        EXPECT_EQ(strings.outcome, VersionReadOutcome::StringsRead) << container.name;
        EXPECT_EQ(strings.values, AllAbout()) << container.name;
        EXPECT_EQ(ReadFileVersion(path), "1.0.0.2") << container.name;
    }
}

TEST_F(VersionInfoTest, LooksUpTheStringsOfTheFirstTranslationPair)
{
    Values sevenOfTen = AllAbout();
    // Indices 6, 7 and 9 are Comments, InternalName and LegalTrademarks, the three keys that the
    // matching case below erases or empties.
    sevenOfTen[6] = sevenOfTen[7] = sevenOfTen[9] = std::nullopt;
    Values emptyVersion = AllAbout();
    // A FileVersion that is present but empty reads as an empty string, which is different from a
    // missing key.
    emptyVersion[4] = "";
    Values cutAtNul = AllAbout();
    // Reading stops at an embedded NUL, so the stored "1.0\0junk" gives 1.0.
    cutAtNul[4] = "1.0";
    // 300 characters, past 256, showing that values are not cut to a fixed length.
    const std::string longValue(300, 'v');
    Values longVersion = AllAbout();
    longVersion[4] = longValue;

    const struct {
        const char* name;
        std::function<void(VersionBlockContents&)> change;
        VersionReadOutcome outcome;
        Values values;
    } cases[] = {
        {"first pair", [](VersionBlockContents&) {}, VersionReadOutcome::StringsRead, AllAbout()},
        {"strings only under the second pair",
         [](VersionBlockContents& c) {
             // The first pair names a table that does not exist. All ten values come back nullopt
             // while the outcome is still StringsRead, so only the first pair is looked up.
             c.translation = TranslationBytes({{0x0409, 0x04B0}, {0x040C, 0x04E4}});
         },
         VersionReadOutcome::StringsRead, Values(10)},
        {"strings under both pairs",
         [](VersionBlockContents& c) {
             // The 040904B0 table, with a different FileVersion, is placed first in the block. The
             // first translation pair still selects 040C04E4, so the order of tables in the block
             // does not decide.
             auto english = AboutTable("040904B0");
             english.strings[4].value = "9.9.9.9";
             c.stringTables.insert(c.stringTables.begin(), english);
             c.translation = TranslationBytes({{0x040C, 0x04E4}, {0x0409, 0x04B0}});
         },
         VersionReadOutcome::StringsRead, AllAbout()},
        {"lower-case table name", [](VersionBlockContents& c) { c.stringTables = {AboutTable("040c04e4")}; },
         VersionReadOutcome::StringsRead, AllAbout()},
        {"lower-case language in the pair",
         [](VersionBlockContents& c) {
             c.stringTables = {AboutTable("0C0A04E4")};
             // 0x0c0a is the same number as 0x0C0A; the case checks that a language whose hex
             // digits include letters is formatted to match the table name 0C0A04E4.
             c.translation = TranslationBytes({{0x0c0a, 0x04e4}});
         },
         VersionReadOutcome::StringsRead, AllAbout()},
        {"three keys missing or of length 0",
         [](VersionBlockContents& c) {
             // Key 7 is kept with an empty value and no terminating NUL. Then key 9 is erased and
             // key 6 after it; erasing the higher index first keeps index 6 pointing at Comments.
             auto& strings = c.stringTables[0].strings;
             strings[7] = {"InternalName", "", false};
             strings.erase(strings.begin() + 9);
             strings.erase(strings.begin() + 6);
         },
         VersionReadOutcome::StringsRead, sevenOfTen},
        {"empty value stored with its NUL",
         [](VersionBlockContents& c) {
             // Here the empty value keeps its NUL and reads as an empty string, unlike the
             // unterminated empty InternalName above, which reads as missing.
             c.stringTables[0].strings[4] = {"FileVersion", ""};
         },
         VersionReadOutcome::StringsRead, emptyVersion},
        {"value without its NUL", [](VersionBlockContents& c) { c.stringTables[0].strings[4].terminated = false; },
         VersionReadOutcome::StringsRead, AllAbout()},
        {"value with a NUL inside",
         [](VersionBlockContents& c) { c.stringTables[0].strings[4].value = std::string("1.0\0junk", 8); },
         VersionReadOutcome::StringsRead, cutAtNul},
        {"value longer than 256 characters",
         [&](VersionBlockContents& c) { c.stringTables[0].strings[4].value = longValue; },
         VersionReadOutcome::StringsRead, longVersion},
        {"keys in another case",
         [](VersionBlockContents& c) {
             for (auto& string : c.stringTables[0].strings) {
                 for (auto& ch : string.key) {
                     // Upper-cases every key, so the lookup must ignore case.
                     ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                 }
             }
         },
         VersionReadOutcome::StringsRead, AllAbout()},
        {"no translation table", [](VersionBlockContents& c) { c.translation.reset(); },
         VersionReadOutcome::NoTranslation, Values(10)},
        {"translation shorter than a pair",
         [](VersionBlockContents& c) {
             // Two bytes, half of a four-byte pair, so no pair can be read.
             c.translation = Bytes{0x0C, 0x04};
         },
         VersionReadOutcome::NoTranslation, Values(10)},
        {"no fixed file information", [](VersionBlockContents& c) { c.fileVersion.reset(); },
         VersionReadOutcome::NoTranslation, Values(10)},
    };
    for (const auto& row : cases) {
        VersionBlockContents contents = AboutContents();
        row.change(contents);
        // Every case uses the little-endian ELF64 container; the test above already covers the
        // other containers.
        const fs::path path = Write(test::MakeElf(true, false, {{".varolis.version", Block(contents)}}));
        const VersionStrings strings = ReadVersionStrings(path, AboutKeys);
        EXPECT_EQ(strings.outcome, row.outcome) << row.name;
        EXPECT_EQ(strings.values, row.values) << row.name;
        // For NoTranslation rows, including the one without fixed file information,
        // ReadFileVersion must give nullopt; otherwise it must match FileVersion at index 4.
        const auto expectedVersion = row.outcome == VersionReadOutcome::StringsRead ? row.values[4] : std::nullopt;
        EXPECT_EQ(ReadFileVersion(path), expectedVersion) << row.name;
    }
}

TEST_F(VersionInfoTest, TellsMissingFilesAndFilesWithoutVersionInformationApart)
{
    // A directory counts as a missing file, while a 70000-byte version resource counts as a file
    // without version information.
    const struct {
        const char* name;
        fs::path path;
        VersionReadOutcome outcome;
    } cases[] = {
        {"missing file", folder / "missing.exe", VersionReadOutcome::FileMissing},
        {"directory", folder, VersionReadOutcome::FileMissing},
        {"PE with an icon only", Write(test::MakePe(false, {{3, 1, Bytes(40, 1)}}), "icon.exe"),
         VersionReadOutcome::NoVersionInfo},
        {"PE with a version resource past 64 KiB", Write(test::MakePe(false, {{16, 1, Bytes(70000, 0)}}), "big.exe"),
         VersionReadOutcome::NoVersionInfo},
        {"ELF without the section", Write(test::MakeElf(true, false, {{".text", Bytes(8, 0)}}), "plain"),
         VersionReadOutcome::NoVersionInfo},
        {"ELF with an empty section", Write(test::MakeElf(true, false, {{".varolis.version", {}}}), "empty"),
         VersionReadOutcome::NoVersionInfo},
        {"ELF with a NOBITS section",
         Write(test::MakeElf(false, false, {{".varolis.version", Bytes(64, 0), 8}}), "nobits"),
         VersionReadOutcome::NoVersionInfo},
        {"text file", Write(Bytes{'h', 'e', 'l', 'l', 'o'}, "hello.txt"), VersionReadOutcome::NoVersionInfo},
        {"empty file", Write({}, "nothing"), VersionReadOutcome::NoVersionInfo},
    };
    for (const auto& row : cases) {
        const VersionStrings strings = ReadVersionStrings(row.path, AboutKeys);
        EXPECT_EQ(strings.outcome, row.outcome) << row.name;
        // Even on failure there are ten values, all nullopt, one per key asked for.
        EXPECT_EQ(strings.values, Values(10)) << row.name;
        EXPECT_EQ(ReadFileVersion(row.path), std::nullopt) << row.name;
    }
    // With an empty key list the values are empty as well, even for a missing file: their count
    // follows the keys.
    EXPECT_TRUE(ReadVersionStrings(folder / "missing.exe", {}).values.empty());
}

// Cuts of a file before the end of its version block, and each byte of the PE
// headers and resource directories set to 0xFF in turn, are read without a
// fault; cuts give no version information, and corruptions give no wrong value.
TEST_F(VersionInfoTest, SurvivesTruncatedAndCorruptedFiles)
{
    const Bytes block = Block(AboutContents());
    for (const auto& container : Containers) {
        const Bytes whole = container.make(block);
        // Lengths 0, 29, 58 and so on, always below the whole size, so the complete file is never
        // among the cuts.
        for (std::size_t length = 0; length < whole.size(); length += 29) {
            const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            const VersionStrings strings = ReadVersionStrings(Write(cut), AboutKeys);
            // Only a cut that no longer contains the whole block must give NoVersionInfo; a cut
            // that still holds the block has no outcome required.
            if (std::search(cut.begin(), cut.end(), block.begin(), block.end()) == cut.end()) {
                EXPECT_EQ(strings.outcome, VersionReadOutcome::NoVersionInfo) << container.name << " cut at " << length;
            }
        }
    }
    // Corruption targets a PE32+ file in which an icon resource comes before the version resource.
    const Bytes pe = test::MakePe(true, {{3, 1, Bytes(40, 1)}, {16, 1, block}});
    // Covers offsets 0x3C up to 0x17F, then jumps to the resource section data and covers 0x80
    // bytes from there.
    for (std::size_t at = 0x3C; at < test::PeResourceSectionData + 0x80; ++at) {
        if (at == 0x180) {
            at = test::PeResourceSectionData;  // past the section table, into the directories
        }
        Bytes corrupted = pe;
        // Only one byte changes per file, so each failure points at a single offset.
        corrupted[at] = 0xFF;
        // A damaged header or directory may hide the block, never change what it says.
        const VersionStrings strings = ReadVersionStrings(Write(corrupted), AboutKeys);
        // A missing value is allowed; any value that is present must equal the original at the
        // same key index.
        for (std::size_t key = 0; key < strings.values.size(); ++key) {
            if (strings.values[key]) {
                EXPECT_EQ(*strings.values[key], AboutValues[key]) << "byte " << at << ", " << AboutKeys[key];
            }
        }
    }
}

}  // namespace
}  // namespace varolis
