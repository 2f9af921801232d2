#include "update/FileReplacement.h"

#include "fileinfo/VersionInfo.h"
#include "tests/support/FileContents.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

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
    EXPECT_EQ(result.reason, "cannot keep the old file: Is a directory");
    EXPECT_EQ(ReadText(target), "old build");
    EXPECT_EQ(ReadText(keptOld / "inside"), "kept");
    EXPECT_FALSE(fs::exists(newFile));
}

TEST_F(FileReplacement, ANewFileThatCannotBeMovedInLeavesTheOldOneAlone)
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
    EXPECT_EQ(result.reason, "cannot put the new file in place: Invalid cross-device link");
    EXPECT_EQ(ReadText(target), "old build");
    EXPECT_FALSE(fs::exists(keptOld));
    EXPECT_FALSE(fs::exists(foreignNew));
}

TEST_F(FileReplacement, AMissingNewFileTouchesNothing)
{
    Write(keptOld, "earlier kept build", fs::perms::owner_read | fs::perms::owner_write);

    const ReplacementResult result = ReplaceExecutable(target, newFile, keptOld);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "cannot give the new file the old one's permissions: No such file or directory");
    EXPECT_EQ(ReadText(target), "old build");
    EXPECT_EQ(ReadText(keptOld), "earlier kept build");
}

// The swap runs in a child process that kills itself with SIGKILL as one step
// completes. Whatever the step, the program's path then holds one whole build
// that runs and reports its own version, and nothing is left in the folder but
// the target, the new file and the kept file.
TEST(FileReplacementKill, AKillAfterAnyStepLeavesAWholeProgramThatRuns)
{
    using test::ReadBytes;
    const std::vector<std::uint8_t> oldBuild = ReadBytes(UPDATE_TARGET_OLD);
    const std::vector<std::uint8_t> newBuild = ReadBytes(UPDATE_TARGET_NEW);
    ASSERT_FALSE(oldBuild.empty());
    ASSERT_NE(oldBuild, newBuild);
    const std::string earlierKept = "kept by an earlier update";

    enum class Kept { Earlier, None, OldBuild };
    struct Row {
        const char* what;
        SwapStep killedAfter;
        bool targetIsNew;
        bool newFileLeft;
        Kept kept;
    };
    const Row rows[] = {
        {"new file ready", SwapStep::NewFileReady, false, true, Kept::Earlier},
        {"earlier kept file deleted", SwapStep::EarlierKeptGone, false, true, Kept::None},
        {"old file kept", SwapStep::OldFileKept, false, true, Kept::OldBuild},
        {"new file in place", SwapStep::NewFileInPlace, true, false, Kept::OldBuild},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const test::ScratchFolder scratch{"kill"};
        const fs::path target = scratch / "Varolis";
        const fs::path newFile = scratch / "Varolis.new";
        const fs::path keptOld = scratch / "Varolis.1.0.0.2.old";
        test::WriteBytes(target, oldBuild);
        fs::permissions(target, fs::perms::owner_all);
        test::WriteBytes(newFile, newBuild);
        test::WriteText(keptOld, earlierKept);

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ReplaceExecutable(target, newFile, keptOld, [&row](SwapStep step) {
                if (step == row.killedAfter) {
                    std::raise(SIGKILL);
                }
            });
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed";

        std::set<fs::path> left;
        for (const fs::directory_entry& entry : fs::directory_iterator(scratch.path())) {
            left.insert(entry.path().filename());
        }
        std::set<fs::path> expected{"Varolis"};
        if (row.newFileLeft) {
            expected.insert("Varolis.new");
        }
        if (row.kept != Kept::None) {
            expected.insert("Varolis.1.0.0.2.old");
        }
        EXPECT_EQ(left, expected);

        EXPECT_EQ(ReadBytes(target), row.targetIsNew ? newBuild : oldBuild);
        EXPECT_EQ(ReadFileVersion(target), row.targetIsNew ? "1.0.0.3" : "1.0.0.2");
        EXPECT_EQ(std::system(("'" + target.string() + "'").c_str()), 0) << "the program does not run";
        if (row.kept == Kept::Earlier) {
            EXPECT_EQ(ReadText(keptOld), earlierKept);
        } else if (row.kept == Kept::OldBuild) {
            EXPECT_EQ(ReadBytes(keptOld), oldBuild);
        }
    }
}

}  // namespace
}  // namespace varolis
