#include "platform/RegularFile.h"

#include "fileinfo/VersionInfo.h"
#include "platform/FileIcon.h"
#include "tests/support/FileContents.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SpecialFiles.h"
#include "update/Minisign.h"
#include "update/Signature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace varolis {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class RegularFileTest : public ::testing::Test {
protected:
    const test::ScratchFolder scratch{"rf"};
    const test::SpecialFiles special{scratch.path()};
};

// Each of these would block a plain open or read for ever (a pipe without a
// writer), fail it late (a socket, a folder) or never end (/dev/zero).
TEST_F(RegularFileTest, RefusesEverythingButARegularFileWithItsKind)
{
    for (const test::SpecialFile& entry : special.All()) {
        SCOPED_TRACE(entry.kind);
        const FileOpening opening = RegularFile::Open(entry.path);
        EXPECT_FALSE(opening.file.has_value());
        EXPECT_EQ(opening.reason, entry.reason);
        const WholeFile whole = ReadWholeFile(entry.path, 1 << 20);
        EXPECT_FALSE(whole.bytes.has_value());
        EXPECT_EQ(whole.reason, entry.reason);
    }
    EXPECT_EQ(RegularFile::Open(scratch / "absent").reason, "no such file");
}

TEST_F(RegularFileTest, ReadsARegularFileDirectlyOrThroughALink)
{
#ifdef _WIN32
    GTEST_SKIP() << "making a symbolic link needs a privilege on Windows that a user (and Wine) does not have";
#endif
    test::WriteText(scratch / "plain", "0123456789");
    fs::create_symlink(scratch / "plain", scratch / "link");
    for (const char* name : {"plain", "link"}) {
        SCOPED_TRACE(name);
        const FileOpening opening = RegularFile::Open(scratch / name);
        ASSERT_TRUE(opening.file.has_value()) << opening.reason;
        EXPECT_EQ(opening.file->Size(), 10u);
        Bytes piece(4);
        ASSERT_TRUE(opening.file->ReadAt(3, piece));
        EXPECT_EQ(std::string(piece.begin(), piece.end()), "3456");
        EXPECT_FALSE(opening.file->ReadAt(8, piece)) << "two bytes short";
        EXPECT_FALSE(opening.file->ReadAt(~std::uint64_t{0} - 1, piece)) << "offset past any file";
    }
}

TEST_F(RegularFileTest, WholeFileIsBoundedByItsLimit)
{
    test::WriteText(scratch / "plain", "0123456789");
    const WholeFile fits = ReadWholeFile(scratch / "plain", 10);
    ASSERT_TRUE(fits.bytes.has_value()) << fits.reason;
    EXPECT_EQ(std::string(fits.bytes->begin(), fits.bytes->end()), "0123456789");
    const WholeFile tooLarge = ReadWholeFile(scratch / "plain", 9);
    EXPECT_FALSE(tooLarge.bytes.has_value());
    EXPECT_EQ(tooLarge.reason, "is too large");
    test::WriteText(scratch / "empty", "");
    EXPECT_EQ(ReadWholeFile(scratch / "empty", 0).bytes, Bytes{});
}

// The readers of outside files answer at once on each entry, as they would
// for a file that holds nothing of theirs.
TEST_F(RegularFileTest, ReadersOfOutsideFilesReturnAtOnce)
{
    for (const test::SpecialFile& entry : special.All()) {
        SCOPED_TRACE(entry.kind);
        const SignatureResult signature =
            VerifySignedFile(entry.path, MinisignPublicKeyBase64(MinisignPublicKey{}), "Varolis", "1.0.0.3");
        EXPECT_FALSE(signature.ok);
        EXPECT_EQ(signature.reason, std::string(signature_reason::CannotRead) + ": " + entry.reason);
        const VersionStrings strings = ReadVersionStrings(entry.path, {"FileVersion"});
        EXPECT_NE(strings.outcome, VersionReadOutcome::StringsRead);
        EXPECT_EQ(ReadFileVersion(entry.path), std::nullopt);
        EXPECT_EQ(ExtractFirstIcon(entry.path), std::nullopt);
    }
}

}  // namespace
}  // namespace varolis
