#include "platform/RunningMark.h"

#ifdef _WIN32
#include "platform/Utf16.h"

#include <windows.h>
#endif

namespace varolis {

std::string RunningMarkName(std::string_view applicationId)
{
    return "Local\\" + std::string(applicationId);
}

#ifdef _WIN32

RunningMark::RunningMark(std::string_view applicationId)
{
    // Another instance's mutex is opened instead, and counts the same: the
    // mutex lives as long as any instance holds it. Without one (a name taken
    // by another kind of object) the program runs unmarked.
    const std::u16string name = Utf16FromUtf8(RunningMarkName(applicationId));
    mutex_ = ::CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(name.c_str()));
}

RunningMark::~RunningMark()
{
    if (mutex_ != nullptr) {
        ::CloseHandle(mutex_);
    }
}

#else

RunningMark::RunningMark(std::string_view /*applicationId*/)
{
}

RunningMark::~RunningMark() = default;

#endif

}  // namespace varolis
