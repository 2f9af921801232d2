// A program of the desktop kind (on Windows, no console of its own) that
// prints its arguments as the program reads them, one a line, where the
// command line's texts go: standard output, or standard error after
// "--errors". Its exit status tells whether the text was written.
#include "platform/CommandLineConsole.h"
#include "platform/ProgramArguments.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments = varolis::ProgramArguments(argc, argv);
    varolis::CommandLineConsole console("Command line probe");
    const bool errors = arguments.size() > 1 && arguments[1] == "--errors";
    std::ostream& stream = errors ? console.Errors() : console.Output();
    for (std::size_t i = errors ? 2 : 1; i < arguments.size(); ++i) {
        stream << arguments[i] << '\n';
    }
    return stream.flush() ? 0 : 1;
}
