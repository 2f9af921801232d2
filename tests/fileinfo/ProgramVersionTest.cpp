// The built program carries the version block and icon of the installation's
// settings, as the About box and the update read them from its file, and on
// Windows the application manifest Windows reads when it starts the program.
#include "InstallationSettings.h"
#include "fileinfo/VersionInfo.h"
#include "platform/BinaryFile.h"
#include "platform/FileIcon.h"
#include "platform/PeResources.h"
#include "tests/support/FileContents.h"

#include <gtest/gtest.h>

#include <string>

namespace varolis {
namespace {

const std::filesystem::path Program = VAROLIS_PROGRAM;

TEST(ProgramVersion, CarriesTheSettingsOfTheInstallation)
{
    namespace settings = installation;
    const VersionStrings strings = ReadVersionStrings(Program, VersionKeyList());
    ASSERT_EQ(strings.outcome, VersionReadOutcome::StringsRead);
    const std::vector<std::optional<std::string>> expected = {
        std::string(settings::Company),     "Varolis",
        std::string(settings::Description), std::string(settings::ProductVersion),
        std::string(settings::FileVersion), std::string(settings::Copyright),
        std::string(settings::Comments),    std::string(settings::WebHost),
        Program.filename().string(),        std::string(settings::Trademarks)};
    EXPECT_EQ(strings.values, expected);
    EXPECT_EQ(ReadFileVersion(Program), std::string(settings::FileVersion));
}

TEST(ProgramVersion, CarriesTheProgramIcon)
{
    const std::vector<std::uint8_t> icon = test::ReadBytes(VAROLIS_PROGRAM_ICON);
    ASSERT_FALSE(icon.empty());
    EXPECT_EQ(ExtractFirstIcon(Program), icon);
}

#ifdef _WIN32
// Resource 1 of type RT_MANIFEST. (That Windows accepts it, the tests that
// start the program show: a manifest it cannot read stops the start.)
TEST(ProgramVersion, CarriesItsApplicationManifest)
{
    const std::vector<std::uint8_t> program = test::ReadBytes(Program);
    BinaryFile file(program);
    const std::optional<PeResources> resources = PeResources::Open(file);
    ASSERT_TRUE(resources.has_value());
    const std::optional<FileRange> range = resources->Find(resource_type::Manifest, 1);
    ASSERT_TRUE(range.has_value());
    const std::optional<std::vector<std::uint8_t>> bytes = file.Read(range->offset, range->size);
    ASSERT_TRUE(bytes.has_value());
    const std::string manifest(bytes->begin(), bytes->end());
    const char* const settings[] = {
        "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",  // Windows 10 and 11
        ">PerMonitorV2, PerMonitor</dpiAwareness>",
        ">true/pm</dpiAware>",
        ">true</longPathAware>",
        ">UTF-8</activeCodePage>",
        "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>",
    };
    for (const char* setting : settings) {
        EXPECT_NE(manifest.find(setting), std::string::npos) << setting;
    }
    EXPECT_NE(manifest.find("version=\"" + std::string(installation::FileVersion) + "\""), std::string::npos);
}
#endif

}  // namespace
}  // namespace varolis
