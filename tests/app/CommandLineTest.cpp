// The command line before any window: help, version, wrong arguments and a
// missing display, each with what it prints and the status it ends with.
#include "app/CommandLine.h"

#include "InstallationSettings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace varolis {
namespace {

struct Outcome {
    std::optional<int> status;
    std::string out;
    std::string err;
};

const DisplayEnvironment X11{":0", nullptr, nullptr};

Outcome Invoke(std::vector<const char*> arguments, const DisplayEnvironment& environment = X11)
{
    arguments.insert(arguments.begin(), "/usr/bin/varolis");
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = HandleCommandLine(arguments, environment, out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLineTest, NoArgumentOpensTheWindowSilently)
{
    const Outcome outcome = Invoke({});
    EXPECT_FALSE(outcome.status.has_value());
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");
}

TEST(CommandLineTest, VersionNamesTheProgramAndItsFileVersion)
{
    const Outcome outcome = Invoke({"--version"});
    ASSERT_EQ(outcome.status, 0);
    const std::string firstLine = outcome.out.substr(0, outcome.out.find('\n'));
    EXPECT_EQ(firstLine, "varolis " + std::string(installation::FileVersion));
    EXPECT_NE(outcome.out.find(installation::Copyright), std::string::npos);
    EXPECT_EQ(outcome.err, "");
}

TEST(CommandLineTest, HelpListsTheOptions)
{
    for (const char* option : {"--help", "-h"}) {
        const Outcome outcome = Invoke({option});
        ASSERT_EQ(outcome.status, 0) << option;
        EXPECT_TRUE(outcome.out.starts_with("Usage: varolis")) << option;
        EXPECT_NE(outcome.out.find("--version"), std::string::npos) << option;
        EXPECT_EQ(outcome.err, "") << option;
    }
    // Help wins over the version, wherever it stands.
    EXPECT_TRUE(Invoke({"--version", "--help"}).out.starts_with("Usage:"));
}

TEST(CommandLineTest, AnythingElseIsRefusedInOneLineWithStatusTwo)
{
    const struct {
        std::vector<const char*> arguments;
        const char* line;
    } cases[] = {
        {{"--verbose"}, "varolis: unknown option '--verbose' (see 'varolis --help')\n"},
        {{"-platform"}, "varolis: unknown option '-platform' (see 'varolis --help')\n"},
        {{"resistor.txt"}, "varolis: unexpected argument 'resistor.txt' (see 'varolis --help')\n"},
        {{""}, "varolis: unexpected argument '' (see 'varolis --help')\n"},
        {{"--help", "--bogus"}, "varolis: unknown option '--bogus' (see 'varolis --help')\n"},
        {{"--version="}, "varolis: unknown option '--version=' (see 'varolis --help')\n"},
    };
    for (const auto& row : cases) {
        const Outcome outcome = Invoke(row.arguments);
        EXPECT_EQ(outcome.status, ExitUsage) << row.line;
        EXPECT_EQ(outcome.err, row.line);
        EXPECT_EQ(outcome.out, "") << row.line;
    }
}

TEST(CommandLineTest, WithoutADisplayOneLineAndStatusOne)
{
    const char* const noDisplay = "varolis: cannot open a display (DISPLAY and WAYLAND_DISPLAY are unset)\n";
    const struct {
        DisplayEnvironment environment;
        bool opensWindow;
    } cases[] = {
        {{nullptr, nullptr, nullptr}, false},    {{"", "", ""}, false},
        {{":13", nullptr, nullptr}, true},       {{nullptr, "wayland-0", nullptr}, true},
        {{nullptr, nullptr, "offscreen"}, true},  // a platform that needs no display
    };
    for (const auto& row : cases) {
        const Outcome outcome = Invoke({}, row.environment);
        if (row.opensWindow) {
            EXPECT_FALSE(outcome.status.has_value());
            EXPECT_EQ(outcome.err, "");
        } else {
            EXPECT_EQ(outcome.status, ExitNoDisplay);
            EXPECT_EQ(outcome.err, noDisplay);
        }
        EXPECT_EQ(outcome.out, "");
    }
    // Help and version need no display.
    EXPECT_EQ(Invoke({"--version"}, {}).status, 0);
    EXPECT_EQ(Invoke({"--help"}, {}).status, 0);
}

TEST(CommandLineTest, AnOutputThatCannotBeWrittenFails)
{
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    const std::vector<const char*> arguments{"varolis", "--version"};
    EXPECT_EQ(HandleCommandLine(arguments, X11, out, err), 1);
    EXPECT_EQ(err.str(), "varolis: cannot write to standard output\n");
}

}  // namespace
}  // namespace varolis
