#include "app/CommandLine.h"

#include "InstallationSettings.h"

#include <cstdlib>

namespace varolis {
namespace {

constexpr std::string_view ProgramName = "varolis";

constexpr std::string_view HelpText = "Usage: varolis [--help | --version]\n"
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
                                      "(DISPLAY or WAYLAND_DISPLAY).\n";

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
                                     std::ostream& out, std::ostream& err)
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
            const std::string_view kind = argument.starts_with('-') ? "unknown option" : "unexpected argument";
            err << ProgramName << ": " << kind << " '" << argument << "' (see 'varolis --help')\n";
            return ExitUsage;
        }
    }
    if (help || version) {
        if (help) {
            out << HelpText;
        } else {
            out << ProgramName << ' ' << installation::FileVersion << '\n' << installation::Copyright << '\n';
        }
        if (!out.flush()) {
            err << ProgramName << ": cannot write to standard output\n";
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    }
    // A platform chosen by name (offscreen, for instance) is left to the toolkit.
    if (!IsSet(environment.display) && !IsSet(environment.waylandDisplay) && !IsSet(environment.qtPlatform)) {
        err << ProgramName << ": cannot open a display (DISPLAY and WAYLAND_DISPLAY are unset)\n";
        return ExitNoDisplay;
    }
    return std::nullopt;
}

}  // namespace varolis
