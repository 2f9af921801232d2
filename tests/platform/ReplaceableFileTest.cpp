#include "platform/ReplaceableFile.h"

#include "tests/support/FaultText.h"
#include "tests/support/FileContents.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace varolis {
namespace {

namespace fs = std::filesystem;

TEST(ReplaceableFileTest, TheStickyBitLeavesAFileToItsOwnerTheFoldersAndTheAdministrator)
{
    struct Case {
        const char* what;
        bool sticky;
        unsigned folderOwner, fileOwner, user;
        bool allowed;
    };
    const Case cases[] = {
        {"no sticky bit, another user's file", false, 1, 2, 3, true},
        {"sticky, own file", true, 1, 3, 3, true},
        {"sticky, own folder", true, 3, 2, 3, true},
        {"sticky, administrator", true, 1, 2, 0, true},
        {"sticky, another user's file in another user's folder", true, 1, 2, 3, false},
        {"sticky, the folder owner's file", true, 1, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StickyFolderAllows(c.sticky, c.folderOwner, c.fileOwner, c.user), c.allowed);
    }
}

TEST(ReplaceableFileTest, AFileInAWritableFolderCanBeReplaced)
{
    const test::ScratchFolder scratch{"rp"};
    test::WriteText(scratch.path() / "varolis", "program");
    const Result<> check = CheckReplaceable(scratch.path() / "varolis");
    EXPECT_TRUE(check) << test::FaultText(check.fault());
    // Asking leaves nothing behind in the program's folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 1);
}

TEST(ReplaceableFileTest, AFileInAMissingFolderIsRefusedWithTheSystemsWords)
{
    const test::ScratchFolder scratch{"rp"};
    const Result<> check = CheckReplaceable(scratch.path() / "gone" / "varolis");
    ASSERT_FALSE(check);
    EXPECT_EQ(check.fault().doing, Doing::AddToFolder);
    EXPECT_EQ(check.fault().subject, (scratch.path() / "gone").string());
    EXPECT_EQ(check.fault().code, std::errc::no_such_file_or_directory);
}

#ifndef _WIN32
// A folder whose group or everyone may write in it, sticky or not, is refused:
// another user could put a program of theirs where the update puts its files.
TEST(ReplaceableFileTest, AFolderOthersCanWriteIsRefused)
{
    const test::ScratchFolder scratch{"rp"};
    const fs::path folder = scratch.path() / "shared";
    fs::create_directory(folder);
    test::WriteText(folder / "varolis", "program");
    for (const mode_t mode : {0775, 0757, 01777, 01775}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(folder.c_str(), mode), 0);
        const Result<> check = CheckReplaceable(folder / "varolis");
        ASSERT_FALSE(check);
        EXPECT_EQ(check.fault().code, ReplaceRefusal::FolderOpenToOthers);
        EXPECT_EQ(check.fault().subject, folder.string());
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    EXPECT_TRUE(CheckReplaceable(folder / "varolis"));
}

// As another user, in a world-writable sticky folder (as /tmp is), a file of
// the folder's owner is refused before anything is done; so is a file in a
// folder that user cannot write. Run in a child process that gives up the
// administrator's rights, so only when the test runs as root.
TEST(ReplaceableFileTest, AnotherUsersFileInAStickyFolderIsRefused)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs to switch users";
    }
    const test::ScratchFolder scratch{"rp"};
    const fs::path sticky = scratch.path() / "sticky";
    const fs::path closed = scratch.path() / "closed";
    fs::create_directory(sticky);
    fs::create_directory(closed);
    ASSERT_EQ(::chmod(sticky.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(closed.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(scratch.path().c_str(), 0755), 0);
    test::WriteText(sticky / "varolis", "root's program");
    test::WriteText(closed / "varolis", "root's program");

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 65534: the unprivileged "nobody".
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(10);
        }
        const Result<> inSticky = CheckReplaceable(sticky / "varolis");
        const Result<> inClosed = CheckReplaceable(closed / "varolis");
        const int result = (!inSticky && inSticky.fault().code == ReplaceRefusal::OwnedByAnotherUser ? 0 : 1) |
                           (!inClosed && inClosed.fault().doing == Doing::AddToFolder ? 0 : 2) |
                           (!inClosed && inClosed.fault().code == std::errc::permission_denied ? 0 : 4);
        ::_exit(result);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: sticky folder not refused, 2: closed folder not refused, "
                                         "4: no system reason, 10: cannot switch users";
}
#endif

}  // namespace
}  // namespace varolis
