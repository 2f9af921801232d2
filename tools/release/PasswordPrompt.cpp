#include "tools/release/PasswordPrompt.h"

#include <cstdio>
#include <iostream>

#include <termios.h>
#include <unistd.h>

namespace varolis {

namespace {

// Switches the terminal's echo off while it lives.
class EchoOff {
public:
    EchoOff()
    {
        if (tcgetattr(STDIN_FILENO, &saved_) == 0) {
            termios quiet = saved_;
            quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
            active_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        }
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;
    ~EchoOff()
    {
        if (active_) {
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
            std::fputc('\n', stderr);
        }
    }

private:
    termios saved_{};
    bool active_ = false;
};

}  // namespace

std::optional<std::string> ReadPassword(const char* prompt)
{
    std::string password;
    if (isatty(STDIN_FILENO) != 0) {
        std::fputs(prompt, stderr);
        std::fflush(stderr);
        const EchoOff echoOff;
        if (!std::getline(std::cin, password)) {
            return std::nullopt;
        }
    } else if (!std::getline(std::cin, password)) {
        return std::nullopt;
    }
    if (!password.empty() && password.back() == '\r') {
        password.pop_back();
    }
    return password;
}

}  // namespace varolis
