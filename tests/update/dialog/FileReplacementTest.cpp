#include "update/FileReplacement.h"

#include "fileinfo/VersionInfo.h"
#include "platform/ReplaceableFile.h"
#include "tests/support/FaultText.h"
#include "tests/support/FileContents.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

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

    const SwapResult result = ReplaceExecutable(target, newFile, keptOld);

    EXPECT_TRUE(result) << test::FaultText(result.fault().fault);
    EXPECT_EQ(ReadText(target), "new build");
    EXPECT_EQ(ReadText(keptOld), "old build");
    EXPECT_FALSE(fs::exists(newFile));
}

TEST_F(FileReplacement, TheNewFileTakesTheOldOnesPermissions)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no POSIX modes (only a read-only flag)";
#endif
    Write(newFile, "new build", fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(ReplaceExecutable(target, newFile, keptOld));

    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST_F(FileReplacement, AFolderInTheKeptOldPlaceLeavesTheTargetAlone)
{
    // A non-empty folder cannot be deleted as a file nor renamed over, even by root.
    Write(newFile, "new build", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directory(keptOld);
    Write(keptOld / "inside", "kept", fs::perms::owner_read | fs::perms::owner_write);

    const SwapResult result = ReplaceExecutable(target, newFile, keptOld);

    ASSERT_FALSE(result);
    EXPECT_EQ(result.fault().unreached, SwapStep::OldFileKept);
    EXPECT_EQ(result.fault().fault.doing, Doing::Rename);
#ifndef _WIN32  // Windows says it in its own words
    EXPECT_EQ(result.fault().fault.code, std::errc::is_a_directory) << test::FaultText(result.fault().fault);
#endif
    EXPECT_FALSE(result.fault().undo);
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

    const SwapResult result = ReplaceExecutable(target, foreignNew, keptOld);

    ASSERT_FALSE(result);
    EXPECT_EQ(result.fault().unreached, SwapStep::NewFileInPlace);
    EXPECT_EQ(result.fault().fault.doing, Doing::Rename);
    EXPECT_EQ(result.fault().fault.code, std::errc::cross_device_link);
    EXPECT_EQ(result.fault().fault.other, target.string());
    EXPECT_FALSE(result.fault().undo) << "the kept name was removed again";
    EXPECT_EQ(ReadText(target), "old build");
    EXPECT_FALSE(fs::exists(keptOld));
    EXPECT_FALSE(fs::exists(foreignNew));
}

TEST_F(FileReplacement, AMissingNewFileTouchesNothing)
{
    Write(keptOld, "earlier kept build", fs::perms::owner_read | fs::perms::owner_write);

    const SwapResult result = ReplaceExecutable(target, newFile, keptOld);

    ASSERT_FALSE(result);
    EXPECT_EQ(result.fault().unreached, SwapStep::NewFileReady);
    EXPECT_EQ(result.fault().fault.subject, newFile.string());
#ifndef _WIN32  // Windows says it in its own words
    EXPECT_EQ(result.fault().fault.code, std::errc::no_such_file_or_directory);
#endif
    EXPECT_EQ(ReadText(target), "old build");
    EXPECT_EQ(ReadText(keptOld), "earlier kept build");
}

// When the new file cannot take the path and the old program cannot be put
// back either, both faults come back: the move's and the undo's. Here the new
// file vanishes and a folder that cannot be deleted takes the kept name once
// the old file is kept. On Windows the undo is the move back of the kept file.
TEST_F(FileReplacement, AFailedUndoIsReportedBesideTheFailedMove)
{
    Write(newFile, "new build", fs::perms::owner_read | fs::perms::owner_write);
    const auto spoil = [this](SwapStep step) {
        if (step == SwapStep::OldFileKept) {
            fs::remove(newFile);
#ifdef _WIN32
            // The program is only at its kept name now; a folder at the target's
            // name keeps it from moving back.
            fs::create_directories(target / "inside");
#else
            fs::remove(keptOld);
            fs::create_directories(keptOld / "inside");
#endif
        }
    };

    const SwapResult result = ReplaceExecutable(target, newFile, keptOld, std::nullopt, spoil);

    ASSERT_FALSE(result);
    EXPECT_EQ(result.fault().unreached, SwapStep::NewFileInPlace);
    EXPECT_EQ(result.fault().fault.doing, Doing::Rename);
    EXPECT_EQ(result.fault().fault.subject, newFile.string());
    ASSERT_TRUE(result.fault().undo.has_value()) << "the failed undo was not reported";
#ifdef _WIN32
    EXPECT_EQ(result.fault().undo->doing, Doing::Rename);
    EXPECT_EQ(result.fault().undo->subject, keptOld.string());
#else
    EXPECT_EQ(result.fault().undo->doing, Doing::Remove);
    EXPECT_EQ(result.fault().undo->subject, keptOld.string());
    EXPECT_EQ(ReadText(target), "old build");
#endif
}

// Another program renamed over the path between the question and the keeping
// of the old file is neither kept under the old version's name nor replaced:
// the swap compares the kept file with the program the user was asked about.
TEST_F(FileReplacement, AProgramChangedSinceTheQuestionIsNeitherKeptNorReplaced)
{
    Write(newFile, "new build", fs::perms::owner_read | fs::perms::owner_write);
    const Result<FileIdentity> asked = IdentityOf(target);
    ASSERT_TRUE(asked);
    const auto slipIn = [this](SwapStep step) {
        if (step == SwapStep::EarlierKeptGone) {
            Write(folder / "other", "other build", fs::perms::owner_all);
            fs::rename(folder / "other", target);
        }
    };

    const SwapResult result = ReplaceExecutable(target, newFile, keptOld, *asked, slipIn);

    ASSERT_FALSE(result);
    EXPECT_EQ(result.fault().unreached, SwapStep::OldFileKept);
    EXPECT_EQ(result.fault().fault.code, ReplaceRefusal::ChangedSinceQuestion);
    EXPECT_FALSE(result.fault().undo);
    EXPECT_EQ(ReadText(target), "other build");
    EXPECT_FALSE(fs::exists(keptOld)) << "the step was not undone";
    EXPECT_FALSE(fs::exists(newFile));
}

// The swap runs in a child process that kills itself with SIGKILL as one step
// completes. Whatever the step, the program's path then holds one whole build
// that runs and reports its own version, and nothing is left in the folder but
// the target, the new file and the kept file.
TEST(FileReplacementKill, AKillAfterAnyStepLeavesAWholeProgramThatRuns)
{
#ifdef _WIN32
    GTEST_SKIP() << "the swap is killed in a forked child with SIGKILL; Windows has neither fork nor signals";
#else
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
            const SwapResult unreached =
                ReplaceExecutable(target, newFile, keptOld, std::nullopt, [&row](SwapStep step) {
                    if (step == row.killedAfter) {
                        std::raise(SIGKILL);
                    }
                });
            std::_Exit(unreached ? 0 : 1);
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
#endif
}

// A build started from `program` with the argument "hold": it runs until the
// object ends its standard input.
class RunningProgram {
public:
    explicit RunningProgram(const fs::path& program)
    {
        const fs::path started = program.string() + ".started";
        fs::remove(started);
#ifdef _WIN32
        // cmd.exe /c strips the outer quotes of the whole line.
        pipe_ = ::_popen(("\"\"" + program.string() + "\" hold\"").c_str(), "w");
#else
        pipe_ = ::popen(("'" + program.string() + "' hold").c_str(), "w");
#endif
        // The program says it runs by leaving its marker; nothing else tells.
        for (int i = 0; i < 1000 && !fs::exists(started); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(fs::exists(started)) << program << " did not start";
    }
    // The program's exit status once its input has ended.
    int End()
    {
#ifdef _WIN32
        const int status = pipe_ != nullptr ? ::_pclose(pipe_) : -1;
#else
        const int status = pipe_ != nullptr ? ::pclose(pipe_) : -1;
#endif
        pipe_ = nullptr;
        return status;
    }
    ~RunningProgram()
    {
        End();
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

private:
    std::FILE* pipe_ = nullptr;
};

// The program is running while its file is swapped (Windows lets a running
// program's file be renamed, never replaced or deleted), and the next update
// finds the first one's kept file still running: that file cannot be deleted
// on Windows, so it is renamed aside and the kept name taken again.
TEST(FileReplacementRunning, SwapsARunningProgramAndPassesAKeptOneStillRunning)
{
    using test::ReadBytes;
    const test::ScratchFolder scratch{"running"};
    const fs::path target = scratch / "Varolis.exe";
    const fs::path newFile = scratch / "Varolis.new";
    const fs::path keptOld = scratch / "Varolis.1.0.0.2.old";
    const std::vector<std::uint8_t> oldBuild = ReadBytes(UPDATE_TARGET_OLD);
    const std::vector<std::uint8_t> newBuild = ReadBytes(UPDATE_TARGET_NEW);
    const std::vector<std::uint8_t> newerBuild = ReadBytes(UPDATE_TARGET_NEWER);
    test::WriteBytes(target, oldBuild);
    fs::permissions(target, fs::perms::owner_all);

    RunningProgram first(target);
    test::WriteBytes(newFile, newBuild);
    SwapResult result = ReplaceExecutable(target, newFile, keptOld);
    ASSERT_TRUE(result) << test::FaultText(result.fault().fault);
    EXPECT_EQ(ReadBytes(target), newBuild);
    EXPECT_EQ(ReadBytes(keptOld), oldBuild);
    EXPECT_FALSE(fs::exists(newFile));

    RunningProgram second(target);
    test::WriteBytes(newFile, newerBuild);
    result = ReplaceExecutable(target, newFile, keptOld);
    ASSERT_TRUE(result) << test::FaultText(result.fault().fault);
    EXPECT_EQ(ReadBytes(target), newerBuild);
    EXPECT_EQ(ReadBytes(keptOld), newBuild);
    const fs::path aside = keptOld.string() + ".1";
#ifdef _WIN32
    EXPECT_EQ(ReadBytes(aside), oldBuild) << "the running kept file is renamed aside";
#else
    EXPECT_FALSE(fs::exists(aside)) << "a running file is deleted like any other";
#endif
    EXPECT_EQ(ReadFileVersion(target), "1.0.0.4");
    EXPECT_EQ(second.End(), 0);
    EXPECT_EQ(first.End(), 0);
}

}  // namespace
}  // namespace varolis
