/*
 * Parses the command line with one pass and answers from its result: HandleCommandLine reports an
 * unknown argument first, then prints help or version, then checks that a display can be reached,
 * and returns nothing only when a window should open. FinderValue and CombinationValue parse the
 * same arguments again, so they agree with what HandleCommandLine let through. Every message goes
 * through Translated under one context, with %1 filled in after translation so the argument itself
 * is never translated.
 */
#include "app/CommandLine.h"

#include "InstallationSettings.h"
#include "platform/DesktopSystem.h"
#include "platform/Translatable.h"

#include <cstdlib>

namespace varolis {
namespace {

// Prefixes every line written to `err` and starts the version line.
constexpr std::string_view ProgramName = "varolis";

// The context of the command line's texts among the translations.
constexpr const char* Context = "varolis::CommandLine";

//: The output of "varolis --help". Keep the option names, the link's name "About "
//: (the window shows it in English) and DISPLAY, WAYLAND_DISPLAY as they are.
constexpr const char* HelpText = VAROLIS_TRANSLATABLE(
    "varolis::CommandLine", "Usage: varolis [--help | --version | --find [VALUE] | --combine [VALUE]]\n"
                            "\n"
                            "Reads four-band resistor colour codes. Click a colour in each column of the\n"
                            "window: the band is painted on the resistor and its value and tolerance are\n"
                            "written above it. The \"About \" link describes the installed program.\n"
                            "\n"
                            "The colour code finder goes the other way: type a value (4k7, 4.7 kOhm,\n"
                            "470R, 10 Ohm +/-5%) and it shows the colours of a 3- to 6-band code, the\n"
                            "E-series that holds the value or the nearest standard values, and the\n"
                            "tolerance range. Open it with Ctrl+F, or from the window's context menu\n"
                            "(right button, Menu key or Shift+F10). In the window, Ctrl+C copies the\n"
                            "value as shown, Ctrl+Alt+C the value in ohms and Ctrl+Shift+C the colours.\n"
                            "\n"
                            "The standard parts window (Ctrl+P) finds the parts of a series (E3 to E192,\n"
                            "or your own list) that make a value in series and in parallel, and the pairs\n"
                            "of a voltage divider, each with its error and worst case.\n"
                            "\n"
                            "Options:\n"
                            "  -h, --help          print this help and exit\n"
                            "      --version       print the program's version and exit\n"
                            "      --find [VALUE]  open the colour code finder alone, with VALUE typed in\n"
                            "      --combine [VALUE]\n"
                            "                      open the standard parts window alone, with VALUE to make\n"
                            "\n"
                            "Otherwise the program opens its window; it needs a display\n"
                            "(DISPLAY or WAYLAND_DISPLAY).\n");

// The text with %1 replaced by the argument.
std::string Filled(std::string text, std::string_view argument)
{
    // Only the first "%1" is replaced, and a text without one is returned unchanged: "unknown
    // option '%1'" with "-x" gives "unknown option '-x'".
    if (const std::size_t at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, argument);
    }
    return text;
}

// The arguments as the program reads them; `wrong` is the first it does not know.
struct Arguments {
    bool help = false;
    bool version = false;
    std::optional<std::string> find;
    std::optional<std::string> combine;
    std::optional<std::string_view> wrong;
};

// Skips arguments[0] and stops at the first unknown argument; a null entry reads as an empty
// string, which is unknown and does not start with '-', so it is reported as an unexpected
// argument.
Arguments ReadArguments(std::span<const char* const> arguments)
{
    Arguments read;
    for (std::size_t i = 1; i < arguments.size() && !read.wrong; ++i) {
        const std::string_view argument = arguments[i] ? arguments[i] : "";
        if (argument == "--help" || argument == "-h") {
            read.help = true;
        } else if (argument == "--version") {
            read.version = true;
        } else if ((argument == "--find" && !read.find) || (argument == "--combine" && !read.combine)) {
            std::optional<std::string>& value = argument == "--find" ? read.find : read.combine;
            value = "";
            // The value is the next argument, unless that is an option.
            const std::string_view next = i + 1 < arguments.size() && arguments[i + 1] ? arguments[i + 1] : "--";
            if (!next.starts_with("--")) {
                value = std::string(next);
                ++i;
            }
        } else {
            read.wrong = argument;
        }
    }
    return read;
}

// Null and empty both count as unset, as DisplayEnvironment requires.
bool IsSet(const char* value)
{
    return value != nullptr && *value != '\0';
}

}  // namespace

DisplayEnvironment ProcessDisplayEnvironment()
{
    return {std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"),
            DesktopWithoutDisplayVariables};
}

std::optional<int> HandleCommandLine(std::span<const char* const> arguments, const DisplayEnvironment& environment,
                                     std::ostream& out, std::ostream& err, const TranslateText& translate)
{
    const Arguments read = ReadArguments(arguments);
    // An unknown argument outranks help and version: "--help --bogus" ends with ExitUsage and
    // prints no help.
    if (read.wrong) {
        const std::string_view argument = *read.wrong;
        const char* complaint =
            argument.starts_with('-')
                ? VAROLIS_TRANSLATABLE("varolis::CommandLine", "unknown option '%1' (see 'varolis --help')")
                : VAROLIS_TRANSLATABLE("varolis::CommandLine", "unexpected argument '%1' (see 'varolis --help')");
        err << ProgramName << ": " << Filled(Translated(translate, Context, complaint), argument) << '\n';
        return ExitUsage;
    }
    // With both options, only the help is printed.
    if (read.help || read.version) {
        if (read.help) {
            out << Translated(translate, Context, HelpText);
        } else {
            out << ProgramName << ' ' << installation::FileVersion << '\n' << installation::Copyright << '\n';
        }
        // The flush surfaces a write error, such as a closed or full standard output, that would
        // otherwise go unnoticed before the program exits with success.
        if (!out.flush()) {
            err << ProgramName << ": "
                << Translated(translate, Context,
                              VAROLIS_TRANSLATABLE("varolis::CommandLine", "cannot write to standard output"))
                << '\n';
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    }
    // A platform chosen by name (offscreen, for instance) is left to the toolkit.
    if (!environment.desktopOfItsOwn && !IsSet(environment.display) && !IsSet(environment.waylandDisplay) &&
        !IsSet(environment.qtPlatform)) {
        err << ProgramName << ": "
            << Translated(translate, Context,
                          VAROLIS_TRANSLATABLE("varolis::CommandLine",
                                               "cannot open a display (DISPLAY and WAYLAND_DISPLAY are unset)"))
            << '\n';
        return ExitNoDisplay;
    }
    return std::nullopt;
}

std::optional<std::string> FinderValue(std::span<const char* const> arguments)
{
    // Parsing stops at the first unknown argument, so this is meaningful only for arguments that
    // HandleCommandLine accepted.
    return ReadArguments(arguments).find;
}

std::optional<std::string> CombinationValue(std::span<const char* const> arguments)
{
    const Arguments read = ReadArguments(arguments);
    // When both options are given, "--find" wins and the standard-parts window is not opened.
    return read.find ? std::nullopt : read.combine;
}

}  // namespace varolis
