/*
 * Switches off the echo of standard input while a ConsoleEchoOff lives, through the console mode
 * on Windows and the termios settings elsewhere, and puts the saved state back when it is
 * destroyed. `saved_` is set only when the switch succeeded, so the destructor restores nothing
 * and writes no newline when input was not a terminal.
 */
#include "platform/ConsoleEcho.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace varolis {

#ifdef _WIN32

struct ConsoleEchoOff::Saved {
    HANDLE input;
    DWORD mode;
};

bool StandardInputIsTerminal()
{
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

ConsoleEchoOff::ConsoleEchoOff()
{
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (::GetConsoleMode(input, &mode) != 0 && ::SetConsoleMode(input, mode & ~DWORD{ENABLE_ECHO_INPUT}) != 0) {
        saved_ = std::make_unique<Saved>(Saved{input, mode});
    }
}

ConsoleEchoOff::~ConsoleEchoOff()
{
    if (saved_) {
        ::SetConsoleMode(saved_->input, saved_->mode);
        std::fputc('\n', stderr);
    }
}

#else

struct ConsoleEchoOff::Saved {
    termios settings;
};

bool StandardInputIsTerminal()
{
    return ::isatty(STDIN_FILENO) != 0;
}

ConsoleEchoOff::ConsoleEchoOff()
{
    termios settings{};
    if (::tcgetattr(STDIN_FILENO, &settings) == 0) {
        termios quiet = settings;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        // TCSAFLUSH applies the change once pending output is written and discards input not yet
        // read, so keys typed before the prompt do not end up in the secret.
        if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0) {
            saved_ = std::make_unique<Saved>(Saved{settings});
        }
    }
}

ConsoleEchoOff::~ConsoleEchoOff()
{
    if (saved_) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_->settings);
        std::fputc('\n', stderr);
    }
}

#endif

}  // namespace varolis
