#include "app/CommandLine.h"

#include "InstallationSettings.h"
#include "platform/Translatable.h"

#include <cstdlib>

namespace varolis {
namespace {

constexpr std::string_view ProgramName = "varolis";

// The context of the command line's texts among the translations.
constexpr const char* Context = "varolis::CommandLine";

//: The output of "varolis --help". Keep the option names, the link's name "About "
//: (the window shows it in English) and DISPLAY, WAYLAND_DISPLAY as they are.
constexpr const char* HelpText = VAROLIS_TRANSLATABLE(
    "varolis::CommandLine", "Usage: varolis [--help | --version]\n"
                            "\n"
                            "Reads four-band resistor colour codes. Click a colour in each column of the\n"
                            "window: the band is painted on the resistor and its value and tolerance are\n"
                            "written above it. The \"About \" link describes the installed program.\n"
                            "\n"
                            "Options:\n"
                            "  -h, --help     print this help and exit\n"
                            "      --version  print the program's version and exit\n"
                            "\n"
                            "Without an option the program opens its window; it needs a display\n"
                            "(DISPLAY or WAYLAND_DISPLAY).\n");

// The text with %1 replaced by the argument.
std::string Filled(std::string text, std::string_view argument)
{
    if (const std::size_t at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, argument);
    }
    return text;
}

bool IsSet(const char* value)
{
    return value != nullptr && *value != '\0';
}

}  // namespace

DisplayEnvironment ProcessDisplayEnvironment()
{
    return {std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM")};
}

std::optional<int> HandleCommandLine(std::span<const char* const> arguments, const DisplayEnvironment& environment,
                                     std::ostream& out, std::ostream& err, const TranslateText& translate)
{
    bool help = false;
    bool version = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i] ? arguments[i] : "";
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else {
            const char* complaint =
                argument.starts_with('-')
                    ? VAROLIS_TRANSLATABLE("varolis::CommandLine", "unknown option '%1' (see 'varolis --help')")
                    : VAROLIS_TRANSLATABLE("varolis::CommandLine", "unexpected argument '%1' (see 'varolis --help')");
            err << ProgramName << ": " << Filled(Translated(translate, Context, complaint), argument) << '\n';
            return ExitUsage;
        }
    }
    if (help || version) {
        if (help) {
            out << Translated(translate, Context, HelpText);
        } else {
            out << ProgramName << ' ' << installation::FileVersion << '\n' << installation::Copyright << '\n';
        }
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
    if (!IsSet(environment.display) && !IsSet(environment.waylandDisplay) && !IsSet(environment.qtPlatform)) {
        err << ProgramName << ": "
            << Translated(translate, Context,
                          VAROLIS_TRANSLATABLE("varolis::CommandLine",
                                               "cannot open a display (DISPLAY and WAYLAND_DISPLAY are unset)"))
            << '\n';
        return ExitNoDisplay;
    }
    return std::nullopt;
}

}  // namespace varolis
