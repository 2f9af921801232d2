// A test program that carries its own version block and icon, put in by the
// build's embedding function with chosen texts; it reads them back from its
// own file.
#include "InstallationSettings.h"
#include "fileinfo/VersionInfo.h"
#include "platform/BinaryFile.h"
#include "platform/FileIcon.h"
#include "platform/VersionResource.h"
#include "tests/support/FileContents.h"

#include <gtest/gtest.h>

namespace varolis {
namespace {

// The program these tests read is this test program's own file, named by the build through
// VAROLIS_TEST_PROGRAM, into which the build's embedding function put the texts, numbers and icon
// checked below.
const std::filesystem::path Program = VAROLIS_TEST_PROGRAM;

TEST(EmbeddedVersion, ReadsTheTextsGivenToTheBuild)
{
    std::vector<std::string> keys = VersionKeyList();
    // Values come back in the order of the keys asked for, so the added key lines up with the last
    // expected entry, std::nullopt, which is what a key absent from the block reads as.
    keys.push_back("PrivateBuild");  // not written by the build
    const VersionStrings strings = ReadVersionStrings(Program, keys);
    ASSERT_EQ(strings.outcome, VersionReadOutcome::StringsRead);
    const std::vector<std::optional<std::string>> expected = {"Tervane Test",
                                                              "Programme d’essai Ω",
                                                              std::string(installation::Description),
                                                              "7.1",
                                                              "2.3.4.5",
                                                              std::string(installation::Copyright),
                                                              "",
                                                              "test.example",
                                                              Program.filename().string(),
                                                              std::string(installation::Trademarks),
                                                              std::nullopt};
    // The comparison covers each key, so a key read under the wrong name or in the wrong position
    // fails here.
    EXPECT_EQ(strings.values, expected);
    EXPECT_EQ(ReadFileVersion(Program), "2.3.4.5");
}

TEST(EmbeddedVersion, FixedFileInformationHoldsTheVersionNumbers)
{
    const std::uint32_t size = VersionInfoSize(Program);
    const auto block = ReadVersionInfo(Program, size);
    ASSERT_TRUE(block.has_value());
    // The query "\\" asks for the block's fixed part, 52 bytes read as thirteen four-byte fields.
    const auto fixed = QueryVersionValue(*block, "\\");
    ASSERT_TRUE(fixed.has_value());
    ASSERT_EQ(fixed->length, 52U);
    const auto dword = [&](std::size_t index) { return UnsignedAt(fixed->bytes, 4 * index, 4); };
    EXPECT_EQ(dword(0), 0xFEEF04BDU);
    // Each field holds two 16-bit numbers, the higher one first: 0x00020003 is 2 and 3.
    EXPECT_EQ(dword(2), 0x00020003U);  // file version 2.3
    EXPECT_EQ(dword(3), 0x00040005U);  // .4.5
    EXPECT_EQ(dword(4), 0x00070001U);  // product version 7.1
    EXPECT_EQ(dword(5), 0x00000000U);
    const auto translation = QueryVersionValue(*block, "\\VarFileInfo\\Translation");
    ASSERT_TRUE(translation.has_value());
    // The translation value is checked byte for byte, as the build wrote it.
    EXPECT_EQ(translation->bytes, (std::vector<std::uint8_t>{0x0C, 0x04, 0xE4, 0x04}));
}

TEST(EmbeddedVersion, CarriesTheIconGivenToTheBuild)
{
    const std::vector<std::uint8_t> icon = test::ReadBytes(VAROLIS_TEST_ICON);
    // Checked first so that two empty results cannot compare equal and pass.
    ASSERT_FALSE(icon.empty());
    EXPECT_EQ(ExtractFirstIcon(Program), icon);
}

}  // namespace
}  // namespace varolis
