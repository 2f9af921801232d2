// The program's command line as UTF-8 texts, the program's path first. On
// Windows the C runtime's argv is in the ANSI code page, where "Ω" has no
// place, so the arguments are read from the wide command line instead, split
// as the runtime splits them (CommandLineToArgvW). POSIX systems hand argv over
// in the locale's encoding, UTF-8.
#pragma once

#include <string>
#include <vector>

namespace varolis {

std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace varolis
