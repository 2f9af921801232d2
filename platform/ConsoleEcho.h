// Asking for a secret on the terminal (the release tool's key password):
// whether standard input is a terminal (a console on Windows), and the
// terminal's echo switched off while a ConsoleEchoOff lives, so the typed
// secret is not shown.
#pragma once

#include <memory>

namespace varolis {

bool StandardInputIsTerminal();

class ConsoleEchoOff {
public:
    // Switches the echo of standard input off when it is a terminal.
    ConsoleEchoOff();
    // Switches it back on and ends the line the typed secret stood on.
    ~ConsoleEchoOff();
    ConsoleEchoOff(const ConsoleEchoOff&) = delete;
    ConsoleEchoOff& operator=(const ConsoleEchoOff&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;  // null when the echo was not switched off
};

}  // namespace varolis
