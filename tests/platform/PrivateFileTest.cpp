#include "platform/PrivateFile.h"

#include "tests/support/FaultText.h"
#include "tests/support/FileContents.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

namespace varolis {
namespace {

namespace fs = std::filesystem;

class PrivateFileTest : public ::testing::Test {
protected:
    const test::ScratchFolder scratch{"pf"};
    const fs::path stem = scratch.path() / "varolis.new";
};

// Each file is new, under a name of its own beside the stem (never the stem
// itself), and for its owner's eyes only.
TEST_F(PrivateFileTest, MakesANewOwnerOnlyFileUnderAnUnguessedName)
{
    std::set<fs::path> names;
    for (int i = 0; i < 20; ++i) {
        PrivateFile file(stem);
        ASSERT_TRUE(file.IsOpen()) << test::FaultText(file.CreationFault());
        EXPECT_EQ(file.Path().parent_path(), stem.parent_path());
        EXPECT_TRUE(file.Path().filename().string().starts_with("varolis.new-"));
        EXPECT_GE(file.Path().filename().string().size(), std::string("varolis.new-").size() + 10);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file.Path())));
#ifndef _WIN32  // Windows files have no POSIX modes
        EXPECT_EQ(fs::status(file.Path()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
#endif
        EXPECT_EQ(fs::file_size(file.Path()), 0u);
        names.insert(file.Path());
    }
    EXPECT_EQ(names.size(), 20u);
    EXPECT_TRUE(fs::is_empty(scratch.path())) << "a file left unused is removed with its object";
}

// What is written through the descriptor is the file's content; Remove deletes it.
TEST_F(PrivateFileTest, TheDescriptorWritesTheFileAndRemoveDeletesIt)
{
    PrivateFile file(stem);
    ASSERT_TRUE(file.IsOpen()) << test::FaultText(file.CreationFault());
    ASSERT_EQ(::write(file.Descriptor(), "bytes", 5), 5);
    EXPECT_EQ(test::ReadText(file.Path()), "bytes");
    file.Remove();
    EXPECT_FALSE(fs::exists(file.Path()));
}

// A folder that cannot take the file gives the system's reason.
TEST_F(PrivateFileTest, AFolderThatCannotTakeTheFileGivesTheSystemsReason)
{
    const PrivateFile missing(scratch.path() / "absent" / "varolis.new");
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.CreationFault().doing, Doing::Create);
    EXPECT_EQ(missing.CreationFault().code, std::errc::no_such_file_or_directory);
    if (fs::is_directory("/proc/self")) {
        const PrivateFile proc("/proc/self/varolis.new");  // nobody, root included, makes files there
        EXPECT_FALSE(proc.IsOpen());
        EXPECT_TRUE(proc.CreationFault().code) << "no system error";
    }
}

}  // namespace
}  // namespace varolis
