// Where the command line's texts go (the help, the version, the complaints):
// the user sees them where the command was typed, in every language.
//
// On POSIX systems these are the process's standard output and error. A
// Windows program of the desktop has neither when started from a console:
// it attaches to the console it was typed in and writes there in UTF-16
// (WriteConsoleW, so that "Ω" and "±" show whatever the console's code page);
// output redirected to a file or a pipe gets UTF-8 with Windows's line ends;
// and a program started without any console (from the Start menu, the Run box
// or a shortcut) shows the texts in a message box when it ends them.
#pragma once

#include <memory>
#include <ostream>
#include <string>

namespace varolis {

class CommandLineConsole {
public:
    // `title`: the message box's title, the program's name.
    explicit CommandLineConsole(std::string title);
    // Shows what no console took (Windows): the texts together, in one box.
    ~CommandLineConsole();
    CommandLineConsole(const CommandLineConsole&) = delete;
    CommandLineConsole& operator=(const CommandLineConsole&) = delete;

    // UTF-8 text; a flush that cannot write sets the stream's badbit.
    std::ostream& Output();
    std::ostream& Errors();

private:
    struct Streams;
    std::unique_ptr<Streams> streams_;  // null where the standard streams serve
};

}  // namespace varolis
