/*
 * Gives the program's arguments as UTF-8. On Windows they are rebuilt from the wide command line
 * and converted, and the block from CommandLineToArgvW is freed.
 */
#include "platform/ProgramArguments.h"

#ifdef _WIN32
#include "platform/Utf16.h"

#include <windows.h>

#include <shellapi.h>  // after windows.h, which it needs
#endif

namespace varolis {

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
#ifdef _WIN32
    int count = 0;
    if (wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        std::vector<std::string> arguments;
        arguments.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            arguments.push_back(Utf8FromUtf16(reinterpret_cast<const char16_t*>(wide[i])));
        }
        ::LocalFree(wide);
        return arguments;
    }
#endif
    // Used on other systems, and on Windows when CommandLineToArgvW fails.
    return std::vector<std::string>(argv, argv + argc);
}

}  // namespace varolis
