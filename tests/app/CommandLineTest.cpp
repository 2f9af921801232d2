// The command line before any window: help, version, wrong arguments and a
// missing display, each with what it prints and the status it ends with.
#include "app/CommandLine.h"

#include "InstallationSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace varolis {
namespace {

// Holds what HandleCommandLine returned and wrote. An empty status means the program goes on to
// open its window. A value is the exit status to end with.
struct Outcome {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// Only the first field is set, holding the X11 display name. Invoke uses it by default so that
// tests not about the display still get a window.
const DisplayEnvironment X11{":0", nullptr, nullptr};

// Sets or (with nothing) removes a variable of the process's environment.
void SetVariable(const char* name, const std::optional<std::string>& value)
{
#ifdef _WIN32
    // On Windows, _putenv_s with an empty value removes the variable, so this one call both sets
    // and removes.
    _putenv_s(name, value ? value->c_str() : "");
#else
    if (value) {
        // The overwrite flag 1 replaces any current value, which the restore in
        // TheProcessWithoutDisplayVariables needs.
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
#endif
}

// Takes the arguments by value and puts a program path in front as argv[0], so callers list only
// the options. Both streams are captured as strings.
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
    // Keeps the text up to the first newline. With no newline, find gives npos and the whole
    // output is kept.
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

// The "--help", "--bogus" row shows that help wins over the version but not over an unknown
// option: the whole line is refused. "--version=" is not read as "--version", and "-platform" is
// refused like any other option.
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

// Neither option ends the program: each leaves the status empty so a window opens. FinderValue and
// CombinationValue read the window's value back. A value starting with "-", such as "-4k7", is
// still taken as the finder's value. With both options given, only the finder gets a value.
TEST(CommandLineTest, FindAndCombineOpenTheirWindowAloneWithAnOptionalValue)
{
    const struct {
        std::vector<const char*> arguments;
        std::optional<std::string> value;    // the finder's
        std::optional<std::string> combine;  // the standard-parts window's
    } cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{"--find"}, "", std::nullopt},
        {{"--find", "4k7"}, "4k7", std::nullopt},
        {{"--find", "10 \u03A9 \u00B15%"}, "10 \u03A9 \u00B15%", std::nullopt},
        {{"--find", "-4k7"}, "-4k7", std::nullopt},  // the finder says why it reads no value
        {{"--combine"}, std::nullopt, ""},
        {{"--combine", "5k"}, std::nullopt, "5k"},
        {{"--combine", "4,7 k\u03A9"}, std::nullopt, "4,7 k\u03A9"},
        {{"--combine", "5k", "--find"}, "", std::nullopt},  // the finder comes first
    };
    for (const auto& row : cases) {
        const Outcome outcome = Invoke(row.arguments);
        EXPECT_FALSE(outcome.status.has_value());
        EXPECT_EQ(outcome.err, "");
        // FinderValue and CombinationValue take the full argument list, program name first, so one
        // is put in front here as Invoke does.
        std::vector<const char*> arguments = row.arguments;
        arguments.insert(arguments.begin(), "varolis");
        EXPECT_EQ(FinderValue(arguments), row.value);
        EXPECT_EQ(CombinationValue(arguments), row.combine);
    }
    // One value at most, and each window once; help still wins.
    EXPECT_EQ(Invoke({"--find", "4k7", "2k2"}).status, ExitUsage);
    // Repeating an option is refused like a second value.
    EXPECT_EQ(Invoke({"--find", "--find"}).status, ExitUsage);
    EXPECT_EQ(Invoke({"--combine", "5k", "6k"}).status, ExitUsage);
    EXPECT_EQ(Invoke({"--combine", "--combine"}).status, ExitUsage);
    // Help still ends the program with status 0, even after an option that opens a window.
    EXPECT_EQ(Invoke({"--find", "--help"}).status, 0);
    EXPECT_NE(Invoke({"--help"}).out.find("--find [VALUE]"), std::string::npos);
    EXPECT_NE(Invoke({"--help"}).out.find("--combine [VALUE]"), std::string::npos);
    // An empty environment stops "--find" with ExitNoDisplay, so these options need a display like
    // the plain window.
    EXPECT_EQ(Invoke({"--find"}, {}).status, ExitNoDisplay);
}

// Empty strings count as unset variables. The "offscreen" row shows that a platform variable alone
// is enough. The fourth field, true in the last two rows, marks Windows, where no variable is
// needed.
TEST(CommandLineTest, WithoutADisplayOneLineAndStatusOne)
{
    const char* const noDisplay = "varolis: cannot open a display (DISPLAY and WAYLAND_DISPLAY are unset)\n";
    const struct {
        DisplayEnvironment environment;
        bool opensWindow;
    } cases[] = {
        {{nullptr, nullptr, nullptr}, false},
        {{"", "", ""}, false},
        {{":13", nullptr, nullptr}, true},
        {{nullptr, "wayland-0", nullptr}, true},
        {{nullptr, nullptr, "offscreen"}, true},  // a platform that needs no display
        // Windows's desktop is there without any variable.
        {{nullptr, nullptr, nullptr, true}, true},
        {{"", "", "", true}, true},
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

// The program's own environment with none of the variables set, as in a
// session that Windows's Start menu starts: Windows opens the window, an X11
// or Wayland system says that no display can be reached.
TEST(CommandLineTest, TheProcessWithoutDisplayVariables)
{
    // Saves and removes the three variables, runs Invoke between removing and restoring them, and
    // restores them before any expectation. A failed check therefore cannot leave the process's
    // environment changed for later tests.
    const char* const names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        SetVariable(name, std::nullopt);
    }
    // ProcessDisplayEnvironment is called while none of the three variables is set.
    const Outcome outcome = Invoke({}, ProcessDisplayEnvironment());
    for (const auto& [name, value] : saved) {
        SetVariable(name.c_str(), value);
    }
#ifdef _WIN32
    EXPECT_FALSE(outcome.status.has_value());
    EXPECT_EQ(outcome.err, "");
#else
    EXPECT_EQ(outcome.status, ExitNoDisplay);
#endif
}

TEST(CommandLineTest, AnOutputThatCannotBeWrittenFails)
{
    std::ostringstream out;
    // The badbit makes every write to out fail. The version text therefore cannot be printed, and
    // the status is 1 with a message on err.
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    const std::vector<const char*> arguments{"varolis", "--version"};
    EXPECT_EQ(HandleCommandLine(arguments, X11, out, err), 1);
    EXPECT_EQ(err.str(), "varolis: cannot write to standard output\n");
}

// Every text passes through the translation it is given, the argument put in
// its place; the program's name and the version line stay as they are.
TEST(CommandLineTest, TextsComeFromTheTranslation)
{
    // Records each request as "context: text" so the test can count the requests and check the
    // context.
    std::vector<std::string> asked;
    // Gives a French text for the unknown-option template and wraps every other text in angle
    // brackets. This shows both a replaced template and which texts were asked for.
    const TranslateText shout = [&asked](const char* context, const char* text) {
        asked.push_back(std::string(context) + ": " + text);
        return std::string(text) == "unknown option '%1' (see 'varolis --help')" ? std::string("Option %1 inconnue")
                                                                                 : std::string("<") + text + ">";
    };
    const auto invoke = [&shout](std::vector<const char*> arguments, const DisplayEnvironment& environment) {
        arguments.insert(arguments.begin(), "varolis");
        std::ostringstream out;
        std::ostringstream err;
        const std::optional<int> status = HandleCommandLine(arguments, environment, out, err, shout);
        return Outcome{status, out.str(), err.str()};
    };
    // The argument replaces %1 in the translated text. The "varolis: " prefix comes after
    // translation and stays as it is.
    EXPECT_EQ(invoke({"--bogus"}, X11).err, "varolis: Option --bogus inconnue\n");
    EXPECT_EQ(invoke({"file"}, X11).err, "varolis: <unexpected argument 'file' (see 'varolis --help')>\n");
    EXPECT_EQ(invoke({}, {}).err, "varolis: <cannot open a display (DISPLAY and WAYLAND_DISPLAY are unset)>\n");
    EXPECT_TRUE(invoke({"--help"}, X11).out.starts_with("<Usage: varolis"));
    // The version line starts "varolis " with no bracket, so it bypasses the translation.
    EXPECT_EQ(invoke({"--version"}, X11).out.substr(0, 8), "varolis ");
    // Four requests come from five calls. The bogus option, the file, the display and the usage
    // text each show a translation, so each asked exactly once and "--version" asked none.
    EXPECT_EQ(asked.size(), 4U);
    // Every request carries the context "varolis::CommandLine".
    for (const std::string& text : asked) {
        EXPECT_TRUE(text.starts_with("varolis::CommandLine: ")) << text;
    }
}

}  // namespace
}  // namespace varolis
