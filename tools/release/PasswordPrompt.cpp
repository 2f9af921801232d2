/*
 * Reads one password line from standard input, prompting on standard error with echo off only on a
 * terminal; nullopt when no line is read.
 */
#include "tools/release/PasswordPrompt.h"

#include "platform/ConsoleEcho.h"

#include <cstdio>
#include <iostream>

namespace varolis {

std::optional<std::string> ReadPassword(const char* prompt)
{
    std::string password;
    if (StandardInputIsTerminal()) {
        std::fputs(prompt, stderr);
        std::fflush(stderr);
        const ConsoleEchoOff echoOff;
        if (!std::getline(std::cin, password)) {
            return std::nullopt;
        }
    } else if (!std::getline(std::cin, password)) {
        return std::nullopt;
    }
    // Drops the CR that getline leaves from a CR LF line end.
    if (!password.empty() && password.back() == '\r') {
        password.pop_back();
    }
    return password;
}

}  // namespace varolis
