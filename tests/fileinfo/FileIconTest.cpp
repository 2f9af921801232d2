/*
 * Checks ExtractFirstIcon against synthetic executables that are written into a scratch folder and
 * read back. PE files are built from lists of resources, and ELF files are built from named
 * sections. For a PE the expected result is an ICO file assembled from the first icon group and
 * the icon images it names. For an ELF it is the bytes of the .varolis.icon section, unchanged.
 * The remaining cases cover missing groups, images and sections, an inflated entry count, non-icon
 * data, truncation, a missing path and a directory, and each must give no icon.
 */
#include "platform/FileIcon.h"

#include "tests/support/ExecutableFixtures.h"
#include "tests/support/FileContents.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace varolis {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::IconImage;

// Resource type numbers passed to MakePe; icon images, icon groups and the version block are told
// apart only by these.
constexpr std::uint32_t IconType = 3, GroupType = 14, VersionType = 16;

// Three images with distinct names (the second field), sizes and fill bytes, so any mix-up or
// reordering of images fails the comparison.
const std::vector<IconImage> Images = {{16, 1, Bytes(40, 0x11)}, {32, 2, Bytes(70, 0x22)}, {48, 3, Bytes(5, 0x33)}};

// Stores each image as an icon resource under the image's own name, which is the name a group
// entry refers to.
std::vector<test::PeResource> IconResources(const std::vector<IconImage>& images)
{
    std::vector<test::PeResource> resources;
    for (const auto& image : images) {
        resources.push_back({IconType, image.name, image.bytes});
    }
    return resources;
}

class FileIconTest : public ::testing::Test {
protected:
    // Every call writes to the same path, overwriting the previous file, and returns whatever
    // ExtractFirstIcon reads back.
    std::optional<Bytes> IconOf(const Bytes& file)
    {
        const fs::path path = folder / "program";
        test::WriteBytes(path, file);
        return ExtractFirstIcon(path);
    }

    // Declared before folder, so it is constructed first and folder can be initialised from its
    // path.
    const test::ScratchFolder scratch{"fileicon"};
    const fs::path folder = scratch.path();
};

TEST_F(FileIconTest, WindowsProgramGivesItsFirstIconGroupWithItsImages)
{
    // A second group with its own image 9, placed after the first group; only the first group's
    // images may appear in the result.
    const std::vector<IconImage> second = {{64, 9, Bytes(12, 0x99)}};
    auto resources = IconResources(Images);
    resources.push_back({IconType, 9, second[0].bytes});
    resources.push_back({GroupType, 7, test::MakeGroupIcon(Images)});
    resources.push_back({GroupType, 8, test::MakeGroupIcon(second)});
    // An unrelated version resource, which must not disturb the icon lookup.
    resources.push_back({VersionType, 1, Bytes(100, 0)});
    // PE32 and PE32+ layouts must give the same ICO.
    for (const bool pe32Plus : {false, true}) {
        EXPECT_EQ(IconOf(test::MakePe(pe32Plus, resources)), test::MakeIcoFile(Images)) << pe32Plus;
    }
}

TEST_F(FileIconTest, ImagesTheFileLacksAreLeftOut)
{
    // The group names images 1, 2 and 3, but only 1 and 3 exist as resources; the absent image is
    // dropped and the group's order is kept, rather than the whole icon failing.
    auto resources = IconResources({Images[0], Images[2]});
    resources.push_back({GroupType, 1, test::MakeGroupIcon(Images)});
    EXPECT_EQ(IconOf(test::MakePe(false, resources)), test::MakeIcoFile({Images[0], Images[2]}));
}

TEST_F(FileIconTest, OurProgramGivesTheIconOfItsSection)
{
    // The ELF section already holds a complete ICO and comes back byte for byte, in all four class
    // and byte-order combinations, with a version section alongside.
    const Bytes ico = test::MakeIcoFile(Images);
    for (const bool is64 : {false, true}) {
        for (const bool big : {false, true}) {
            EXPECT_EQ(IconOf(test::MakeElf(is64, big, {{".varolis.version", Bytes(8, 0)}, {".varolis.icon", ico}})),
                      ico)
                << is64 << big;
        }
    }
}

TEST_F(FileIconTest, NoIconWhereThereIsNone)
{
    // Setting both bytes to 0xFF makes the group's entry count exceed the entries it actually
    // holds.
    Bytes hugeCount = test::MakeGroupIcon(Images);
    hugeCount[4] = hugeCount[5] = 0xFF;
    Bytes notIcon = test::MakeIcoFile(Images);
    notIcon[2] = 2;  // a cursor file
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"PE without icons", test::MakePe(true, {{VersionType, 1, Bytes(100, 0)}})},
        {"PE group without its images", test::MakePe(false, {{GroupType, 1, test::MakeGroupIcon(Images)}})},
        {"PE group counting more entries than it holds",
         [&] {
             auto resources = IconResources(Images);
             resources.push_back({GroupType, 1, hugeCount});
             return test::MakePe(false, resources);
         }()},
        {"ELF without the section", test::MakeElf(true, false, {{".text", Bytes(8, 0)}})},
        {"ELF section that is no icon", test::MakeElf(true, false, {{".varolis.icon", notIcon}})},
        {"ELF section cut short",
         test::MakeElf(false, false, {{".varolis.icon", Bytes(notIcon.begin(), notIcon.begin() + 20)}})},
        {"text", Bytes{'M', 'Z'}},
        {"empty", {}},
    };
    // Each row must give no icon at all, not a partial one.
    for (const auto& row : cases) {
        EXPECT_EQ(IconOf(row.file), std::nullopt) << row.name;
    }
    // A missing path and a directory also give nullopt rather than an error.
    EXPECT_EQ(ExtractFirstIcon(folder / "missing"), std::nullopt);
    EXPECT_EQ(ExtractFirstIcon(folder), std::nullopt);
}

// A group naming one image many times gives a bounded icon: its images stop at
// 256 entries.
TEST_F(FileIconTest, HostileGroupIsBounded)
{
    // 1000 entries that all name image 2, which exists only once as a resource.
    std::vector<IconImage> repeated(1000, Images[1]);
    auto resources = IconResources({Images[1]});
    resources.push_back({GroupType, 1, test::MakeGroupIcon(repeated)});
    const auto icon = IconOf(test::MakePe(false, resources));
    ASSERT_TRUE(icon.has_value());
    // Exactly 256 copies are expected: the other 744 entries are dropped, and the group is not
    // refused.
    EXPECT_EQ(*icon, test::MakeIcoFile(std::vector<IconImage>(256, Images[1])));
}

}  // namespace
}  // namespace varolis
