/*
 * Builds Fault values from the error the failing call has just left, errno or GetLastError, with
 * both paths turned into UTF-8 text.
 */
#include "platform/Fault.h"

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#endif

namespace varolis {

std::string FaultPath(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

Fault ErrnoFault(Doing doing, const std::filesystem::path& subject, const std::filesystem::path& other)
{
    // errno is copied before the paths are converted, since that conversion may allocate and
    // change errno.
    const int error = errno;
    return {doing, FaultPath(subject), std::error_code(error, std::generic_category()), FaultPath(other)};
}

#ifdef _WIN32
Fault LastWindowsFault(Doing doing, const std::filesystem::path& subject, const std::filesystem::path& other)
{
    const auto error = static_cast<int>(::GetLastError());
    return {doing, FaultPath(subject), std::error_code(error, std::system_category()), FaultPath(other)};
}
#endif

}  // namespace varolis
