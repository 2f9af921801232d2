// The built program carries the version block and icon of the installation's
// settings, as the About box and the update read them from its file.
#include "InstallationSettings.h"
#include "fileinfo/VersionInfo.h"
#include "platform/FileIcon.h"
#include "tests/support/FileContents.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace varolis
