#include "update/FileReplacement.h"

#include "tests/support/FileContents.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace varolis {
namespace {
namespace fs = std::filesystem;

using test::ReadText;

void Write(const fs::path& path, const std::string& text, fs::perms permissions)
{
    test::WriteText(path, text);
    fs::permissions(path, permissions, fs::perm_options::replace);
}

class FileReplacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        Write(target, "old build", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    }

    const test::ScratchFolder scratch{"replace"};
    const fs::path folder = scratch.path();
    const fs::path target = folder / "Varolis.exe";
    const fs::path newFile = folder / "Varolis.new";
    const fs::path keptOld = folder / "Varolis.1.0.0.2.old";
};

TEST_F(FileReplacement, SwapsTheFilesAndKeepsTheOldOne)
{
    Write(newFile, "new build", fs::perms::owner_read | fs::perms::owner_write);
    Write(keptOld, "earlier kept build", fs::perms::owner_read | fs::perms::owner_write);

    const ReplacementResult result = ReplaceExecutable(target, newFile, keptOld);

    EXPECT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(ReadText(target), "new build");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(ReadText(keptOld), "old build");
    EXPECT_FALSE(fs::exists(newFile));
}

TEST_F(FileReplacement, AFolderInTheKeptOldPlaceLeavesTheTargetAlone)
{
    // A non-empty folder cannot be deleted as a file nor renamed over, even by root.
    Write(newFile, "new build", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directory(keptOld);
    Write(keptOld / "inside", "kept", fs::perms::owner_read | fs::perms::owner_write);

    const ReplacementResult result = ReplaceExecutable(target, newFile, keptOld);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "cannot keep the old file");
    EXPECT_EQ(ReadText(target), "old build");
    EXPECT_EQ(ReadText(keptOld / "inside"), "kept");
    EXPECT_FALSE(fs::exists(newFile));
}

TEST_F(FileReplacement, ANewFileThatCannotBeMovedInPutsTheOldOneBack)
{
    // A rename across file systems fails; /dev/shm is a separate one on most systems.
    const fs::path otherFileSystem = "/dev/shm";
    if (!fs::is_directory(otherFileSystem)) {
        GTEST_SKIP() << "no second file system at hand";
    }
    const test::ScratchFolder elsewhere{"replace", otherFileSystem};
    const fs::path foreignNew = elsewhere / "Varolis.new";
    Write(foreignNew, "new build", fs::perms::owner_read | fs::perms::owner_write);
    std::error_code probe;
    fs::rename(foreignNew, folder / "probe", probe);
    if (!probe) {
        GTEST_SKIP() << "the temporary folder and /dev/shm share a file system";
    }

    const ReplacementResult result = ReplaceExecutable(target, foreignNew, keptOld);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "cannot put the new file in place");
    EXPECT_EQ(ReadText(target), "old build");
    EXPECT_FALSE(fs::exists(keptOld));
    EXPECT_FALSE(fs::exists(foreignNew));
}

TEST_F(FileReplacement, AMissingNewFileTouchesNothing)
{
    Write(keptOld, "earlier kept build", fs::perms::owner_read | fs::perms::owner_write);

    const ReplacementResult result = ReplaceExecutable(target, newFile, keptOld);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(ReadText(target), "old build");
    EXPECT_EQ(ReadText(keptOld), "earlier kept build");
}

}  // namespace
}  // namespace varolis
