/*
 * Tests the opening and reading of files that must be regular. Each special entry (a pipe, socket,
 * folder or endless device) is refused with its reason and its path as the subject, both by
 * RegularFile::Open and by ReadWholeFile. A regular file, or a link to one, opens with its size
 * and reads at given offsets. Whole-file reads stop at an inclusive size limit. The readers of
 * outside files give up on every special entry at the open step. Each test works in its own
 * scratch folder, with the special entries made inside it.
 */
#include "platform/RegularFile.h"

#include "fileinfo/VersionInfo.h"
#include "platform/FileIcon.h"
#include "tests/support/FaultText.h"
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
    // Members are built in the order they are declared, so scratch must stay above special, which
    // takes its path.
    const test::ScratchFolder scratch{"rf"};
    const test::SpecialFiles special{scratch.path()};
};

// Each of these would block a plain open or read for ever (a pipe without a
// writer), fail it late (a socket, a folder) or never end (/dev/zero).
TEST_F(RegularFileTest, RefusesEverythingButARegularFileWithItsKind)
{
    for (const test::SpecialFile& entry : special.All()) {
        SCOPED_TRACE(entry.kind);
        // Open and ReadWholeFile must agree on the same reason for each entry.
        const Result<RegularFile> opening = RegularFile::Open(entry.path);
        ASSERT_FALSE(opening);
        EXPECT_EQ(opening.fault().SystemWords(), entry.reason);
        EXPECT_EQ(opening.fault().subject, entry.path.string());
        const Result<Bytes> whole = ReadWholeFile(entry.path, 1 << 20);
        ASSERT_FALSE(whole);
        EXPECT_EQ(whole.fault().SystemWords(), entry.reason);
    }
    // A missing path is named by its error code and Doing::Open, not by the words the special
    // entries carry.
    const Result<RegularFile> absent = RegularFile::Open(scratch / "absent");
    ASSERT_FALSE(absent);
    EXPECT_EQ(absent.fault().doing, Doing::Open);
    EXPECT_EQ(absent.fault().code, std::errc::no_such_file_or_directory);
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
        const Result<RegularFile> opening = RegularFile::Open(scratch / name);
        ASSERT_TRUE(opening) << test::FaultText(opening.fault());
        EXPECT_EQ(opening->Size(), 10u);
        Bytes piece(4);
        ASSERT_TRUE(opening->ReadAt(3, piece));
        EXPECT_EQ(std::string(piece.begin(), piece.end()), "3456");
        // With the 4-byte piece and the 10-byte file, offset 8 reaches only bytes 8 and 9. Offset
        // 2^64-2 plus 4 passes 2^64. Both must be refused as EndOfFile, not as a system error.
        for (const std::uint64_t offset : {std::uint64_t{8}, ~std::uint64_t{0} - 1}) {
            SCOPED_TRACE(offset);  // two bytes short; past any file
            const Result<> past = opening->ReadAt(offset, piece);
            ASSERT_FALSE(past);
            EXPECT_EQ(past.fault().doing, Doing::Read);
            EXPECT_EQ(past.fault().code, FileRefusal::EndOfFile);
        }
    }
}

TEST_F(RegularFileTest, WholeFileIsBoundedByItsLimit)
{
    test::WriteText(scratch / "plain", "0123456789");
    const Result<Bytes> fits = ReadWholeFile(scratch / "plain", 10);
    ASSERT_TRUE(fits) << test::FaultText(fits.fault());
    EXPECT_EQ(std::string(fits->begin(), fits->end()), "0123456789");
    // The limit is inclusive: a limit of 10 takes the 10-byte file, and 9 refuses it.
    const Result<Bytes> tooLarge = ReadWholeFile(scratch / "plain", 9);
    ASSERT_FALSE(tooLarge);
    EXPECT_EQ(tooLarge.fault().code, FileRefusal::TooLarge);
    test::WriteText(scratch / "empty", "");
    // A limit of zero still reads an empty file, giving no bytes.
    const Result<Bytes> empty = ReadWholeFile(scratch / "empty", 0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, Bytes{});
}

// The readers of outside files answer at once on each entry, as they would
// for a file that holds nothing of theirs.
TEST_F(RegularFileTest, ReadersOfOutsideFilesReturnAtOnce)
{
    for (const test::SpecialFile& entry : special.All()) {
        SCOPED_TRACE(entry.kind);
        // The refusal must come at the open step with the entry's own reason, so the check never
        // reads the entry.
        const SignatureResult signature =
            VerifySignedFile(entry.path, MinisignPublicKeyBase64(MinisignPublicKey{}), "Varolis", "1.0.0.3");
        ASSERT_FALSE(signature);
        EXPECT_EQ(signature.fault().doing, Doing::Open);
        EXPECT_EQ(signature.fault().SystemWords(), entry.reason);
        const VersionStrings strings = ReadVersionStrings(entry.path, {"FileVersion"});
        // Any outcome but StringsRead passes, since a special entry may be reported in more than
        // one way.
        EXPECT_NE(strings.outcome, VersionReadOutcome::StringsRead);
        EXPECT_EQ(ReadFileVersion(entry.path), std::nullopt);
        EXPECT_EQ(ExtractFirstIcon(entry.path), std::nullopt);
    }
}

}  // namespace
}  // namespace varolis
