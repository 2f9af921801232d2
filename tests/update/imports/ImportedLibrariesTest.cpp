// The DLLs a new program imports, read from small PE images made in the test:
// both tables and both kinds of image, names that are in the program's
// folder, in the system folder or always present, and files that are cut
// short or lie about their tables.
#include "update/ImportedLibraries.h"

#include "tests/support/ExecutableFixtures.h"
#include "tests/support/FileContents.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace varolis {
namespace {

using test::Bytes;
using test::PeImport;
using Names = std::vector<std::string>;
using Table = PeImport::Table;

std::optional<Names> Read(const Bytes& bytes)
{
    return ImportedLibraries(BinaryFile(bytes));
}

// Where the first library name lies in the file: after both tables.
std::size_t FirstNameOffset(std::size_t direct, std::size_t delayed)
{
    return test::PeResourceSectionData + (direct + 1) * 20 + (delayed + 1) * 32;
}

TEST(ImportedLibrariesTest, ReadsBothTablesOfBothKindsOfImage)
{
    const std::vector<PeImport> imports = {
        {"Qt6Core.dll"},
        {"KERNEL32.dll"},
        {"libstdc++-6.dll"},
        {"WINMM.dll", Table::DelayRva},
        {"dwmapi.dll", Table::DelayAddress},
        {"qt6core.DLL"},  // the same library again, in other letters
    };
    for (const bool pe32Plus : {false, true}) {
        SCOPED_TRACE(pe32Plus ? "PE32+" : "PE32");
        EXPECT_EQ(Read(test::MakePeImporting(pe32Plus, imports)),
                  (Names{"Qt6Core.dll", "KERNEL32.dll", "libstdc++-6.dll", "WINMM.dll", "dwmapi.dll"}));
        EXPECT_EQ(Read(test::MakePeImporting(pe32Plus, {})), Names{});
    }
    EXPECT_EQ(Read(test::MakePe(false, {})), Names{});  // no import directory at all
}

TEST(ImportedLibrariesTest, RefusesWhatIsNoImageOrNoTable)
{
    const Bytes good = test::MakePeImporting(false, {{"Qt6Core.dll"}, {"WINMM.dll", Table::DelayRva}});
    const std::size_t name = FirstNameOffset(1, 1);
    const auto changed = [&](std::size_t offset, const std::string& bytes) {
        Bytes file = good;
        std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
        return file;
    };
    const struct {
        const char* what;
        Bytes file;
    } rows[] = {
        {"an ELF file", test::MakeElf(true, false, {{".text", Bytes(16, 0x90)}})},
        {"no bytes", {}},
        {"an empty name", changed(name, std::string(1, '\0'))},
        {"a name with a path", changed(name, "..\\evil.dll")},
        {"a name with a control character", changed(name, "Qt6\nCore")},
        {"a name without its end", changed(name, std::string(good.size() - name, 'A'))},
        {"a name outside the image", changed(test::PeResourceSectionData + 12, std::string("\xFF\xFF\xFF\x7F", 4))},
        {"a delayed address below the image base", changed(test::PeResourceSectionData + 40, std::string(4, '\0'))},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Read(row.file), std::nullopt) << row.what;
    }
}

TEST(ImportedLibrariesTest, SurvivesEveryCutAndEndlessTables)
{
    const Bytes good = test::MakePeImporting(true, {{"Qt6Core.dll"}, {"Qt6Gui.dll"}, {"WINMM.dll", Table::DelayRva}});
    const Names all{"Qt6Core.dll", "Qt6Gui.dll", "WINMM.dll"};
    for (std::size_t size = 0; size < good.size(); ++size) {
        const std::optional<Names> names = Read(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)));
        // A file cut inside its tables or names is refused, never read in part.
        EXPECT_TRUE(!names || names == all) << size;
    }

    // Descriptors that never end: each names the same DLL, up to the section's end.
    std::vector<PeImport> many(MostImportedLibraries + 1, PeImport{"same.dll"});
    EXPECT_EQ(Read(test::MakePeImporting(false, many)), std::nullopt);
    many.pop_back();
    EXPECT_EQ(Read(test::MakePeImporting(false, many)), Names{"same.dll"});
}

TEST(ImportedLibrariesTest, MissingAreThoseNeitherBesideNorInTheSystem)
{
    const test::ScratchFolder folder("imports");
    const test::ScratchFolder system("system");
    test::WriteText(folder / "qt6core.DLL", "");
    test::WriteText(system / "WINMM.dll", "");
    const Bytes program = test::MakePeImporting(false, {
                                                           {"Qt6Core.dll"},
                                                           {"Qt6Gui.dll"},
                                                           {"KERNEL32.dll"},
                                                           {"api-ms-win-crt-runtime-l1-1-0.dll"},
                                                           {"WINMM.dll", Table::DelayRva},
                                                           {"libstdc++-6.dll", Table::DelayRva},
                                                       });
    test::WriteBytes(folder / "Varolis.exe.new", program);
    const auto newProgram = folder / "Varolis.exe.new";

    EXPECT_EQ(MissingLibraries(newProgram, folder.path(), system.path()), (Names{"Qt6Gui.dll", "libstdc++-6.dll"}));
    EXPECT_EQ(MissingLibraries(newProgram, folder.path(), std::nullopt),
              (Names{"Qt6Gui.dll", "WINMM.dll", "libstdc++-6.dll"}));
    // A folder that cannot be listed holds nothing.
    EXPECT_EQ(MissingLibraries(newProgram, folder / "none", system.path()),
              (Names{"Qt6Core.dll", "Qt6Gui.dll", "libstdc++-6.dll"}));

    // Programs that are no PE images, and a program that is not there, are not looked into.
    test::WriteBytes(folder / "varolis", test::MakeElf(true, false, {}));
    EXPECT_EQ(MissingLibraries(folder / "varolis", folder.path(), std::nullopt), Names{});
    EXPECT_EQ(MissingLibraries(folder / "absent.exe", folder.path(), std::nullopt), Names{});
}

TEST(ImportedLibrariesTest, AlwaysPresentAreApiSetsAndKnownLibraries)
{
    const struct {
        const char* name;
        bool present;
    } rows[] = {
        {"api-ms-win-crt-runtime-l1-1-0.dll", true},
        {"API-MS-WIN-CORE-SYNCH-L1-2-0.DLL", true},
        {"ext-ms-win-ntuser-window-l1-1-0.dll", true},
        {"KERNEL32.dll", true},
        {"ntdll.dll", true},
        {"msvcrt.dll", true},
        {"USER32.dll", true},
        {"Qt6Core.dll", false},
        {"ucrtbase.dll", false},
        {"kernel32.dll.bak", false},
        {"api-ms-win", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(IsAlwaysPresentLibrary(row.name), row.present) << row.name;
    }
}

}  // namespace
}  // namespace varolis
