// What the program does with its command line before any window exists:
// "--help" and "--version" print to standard output and end the program, an
// argument it does not know ends it with a one-line complaint, and a desktop
// session without a display ends it with one line instead of the toolkit's
// abort. With no argument and a display, the program opens its window and
// reads nothing else from the command line; "--find [VALUE]" opens the colour
// code finder alone instead, with the value in its field, and "--combine
// [VALUE]" the standard-parts window with the value to make. Plain C++, so the
// rules are tested without a display; the Qt layer hands in the translation of
// its texts.
#pragma once

#include "platform/Translatable.h"

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace varolis {

// What tells whether a display can be reached. On X11 and Wayland systems
// the variables do, a null or empty value counting as unset; a system whose
// desktop is always there (Windows) needs none of them.
struct DisplayEnvironment {
    const char* display = nullptr;         // DISPLAY (X11)
    const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
    const char* qtPlatform = nullptr;      // QT_QPA_PLATFORM: a chosen platform may need no display
    bool desktopOfItsOwn = false;          // the system's own desktop, reached without variables
};

// The process's own environment, on the system the program runs on.
DisplayEnvironment ProcessDisplayEnvironment();

// Exit statuses of the command line.
inline constexpr int ExitNoDisplay = 1;
inline constexpr int ExitUsage = 2;

// Handles the arguments (arguments[0] is the program's own path): returns the
// status to exit with after printing to `out` (help, version) or `err`
// (anything wrong), or nothing when the program should open its window. The
// texts are in English unless `translate` gives them in the user's language.
std::optional<int> HandleCommandLine(std::span<const char* const> arguments, const DisplayEnvironment& environment,
                                     std::ostream& out, std::ostream& err, const TranslateText& translate = {});

// For arguments that HandleCommandLine lets through: the value to open the
// finder alone with (empty after a bare "--find"), or nothing when the main
// window opens.
std::optional<std::string> FinderValue(std::span<const char* const> arguments);

// For arguments that HandleCommandLine lets through: the value to open the
// standard-parts window alone with (empty after a bare "--combine"), or
// nothing when another window opens ("--find" comes first).
std::optional<std::string> CombinationValue(std::span<const char* const> arguments);

}  // namespace varolis
