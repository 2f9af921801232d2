// Files whose paths Windows's narrow (ANSI) calls cannot name, or whose length
// passes the 260 characters of its plain paths, read, described and swapped
// like any other: the platform layer hands every path to Windows as UTF-16 in
// the extended form. The same rows hold on POSIX systems.
#include "fileinfo/FileAttributes.h"
#include "platform/RegularFile.h"
#include "tests/support/FaultText.h"
#include "tests/support/FileContents.h"
#include "tests/support/ScratchFolder.h"
#include "update/FileReplacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace varolis {
namespace {

namespace fs = std::filesystem;

// The path as the test itself must give it to std::filesystem to create
// entries past Windows's 260 characters.
fs::path Creatable(const fs::path& path)
{
#ifdef _WIN32
    return fs::path(L"\\\\?\\" + path.lexically_normal().make_preferred().native());
#else
    return path;
#endif
}

TEST(WidePath, NonLatinAndLongPathsAreReadDescribedAndSwapped)
{
    const test::ScratchFolder scratch{"wide"};
    const fs::path deep = scratch / std::string(60, 'a') / std::string(60, 'b') / std::string(60, 'c') /
                          std::string(60, 'd') / std::string(60, 'e');
    struct Row {
        const char* what;
        fs::path folder;
    };
    const Row rows[] = {
        {"non-Latin letters", scratch / fs::path(u8"Résistance Ωμέγα 抵抗 Жёлтый")},
        {"over 260 characters", deep},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::create_directories(Creatable(row.folder));
        const fs::path file = row.folder / fs::path(u8"Varolis ж.exe");
        ASSERT_GT(file.native().size(), row.folder == deep ? 260U : 0U);
        test::WriteText(Creatable(file), "old build");

        {
            // (Closed before the swap: Windows renames no file that is open without sharing its deletion.)
            const Result<RegularFile> opening = RegularFile::Open(file);
            ASSERT_TRUE(opening) << test::FaultText(opening.fault());
            EXPECT_EQ(opening->Size(), 9U);
        }
        EXPECT_EQ(FileSizeOf(file), 9);
        EXPECT_GT(FileDateOf(file), 0.0);

        const fs::path newFile = row.folder / "Varolis.new";
        const fs::path kept = row.folder / fs::path(u8"Varolis ж.1.0.0.2.old");
        test::WriteText(Creatable(newFile), "new build");
        const SwapResult result = ReplaceExecutable(file, newFile, kept);
        EXPECT_TRUE(result) << test::FaultText(result.fault().fault);
        EXPECT_EQ(test::ReadText(Creatable(file)), "new build");
        EXPECT_EQ(test::ReadText(Creatable(kept)), "old build");
    }
    // The scratch folder's clean-up takes plain paths: the deep tree goes
    // first, from its bottom up.
    fs::remove(Creatable(deep / fs::path(u8"Varolis ж.exe")));
    fs::remove(Creatable(deep / fs::path(u8"Varolis ж.1.0.0.2.old")));
    for (fs::path folder = deep; folder != scratch.path(); folder = folder.parent_path()) {
        fs::remove(Creatable(folder));
    }
}

}  // namespace
}  // namespace varolis
