#include "platform/CommandLineConsole.h"

#ifdef _WIN32
#include "platform/Utf16.h"

#include <windows.h>

#include <algorithm>
#include <sstream>
#include <string_view>
#include <utility>
#else
#include <iostream>
#endif

namespace varolis {

#ifdef _WIN32

namespace {

// Texts that no console took, for the message box.
struct Unshown {
    std::string text;
    bool complaint = false;
};

std::string WithWindowsLineEnds(std::string_view text)
{
    std::string lines;
    lines.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            lines += '\r';
        }
        lines += text[i];
    }
    return lines;
}

// Whether `handle` is one the process may write to. A program of the desktop
// may have none, or (started from a console) the console's handle values
// without being attached to it.
bool IsOpen(HANDLE handle)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::SetLastError(NO_ERROR);
    return ::GetFileType(handle) != FILE_TYPE_UNKNOWN || ::GetLastError() == NO_ERROR;
}

// Each call writes at most this much: consoles refuse very long writes.
constexpr std::size_t WriteChunk = 8192;

// Writes all of `text` through `write(data, count, written)`, a chunk at a
// time, each call saying how many units it took.
template <typename Unit, typename Write>
bool WriteWhole(std::basic_string_view<Unit> text, const Write& write)
{
    for (std::size_t done = 0; done < text.size();) {
        const auto chunk = static_cast<DWORD>(std::min(text.size() - done, WriteChunk));
        DWORD written = 0;
        if (!write(text.data() + done, chunk, written) || written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

bool WriteToConsole(HANDLE console, std::string_view text)
{
    const std::u16string wide = Utf16FromUtf8(WithWindowsLineEnds(text));
    return WriteWhole(std::u16string_view(wide), [console](const char16_t* data, DWORD count, DWORD& written) {
        return ::WriteConsoleW(console, data, count, &written, nullptr) != 0;
    });
}

bool WriteToFile(HANDLE file, std::string_view text)
{
    const std::string bytes = WithWindowsLineEnds(text);
    return WriteWhole(std::string_view(bytes), [file](const char* data, DWORD count, DWORD& written) {
        return ::WriteFile(file, data, count, &written, nullptr) != 0;
    });
}

// The console of the process that started this one, attached on first use;
// INVALID_HANDLE_VALUE when there is none. A process that is attached already
// (Wine attaches a desktop program to its parent's console) uses that one.
HANDLE ParentConsole()
{
    static const HANDLE console = [] {
        if (!::AttachConsole(ATTACH_PARENT_PROCESS) && ::GetLastError() != ERROR_ACCESS_DENIED) {
            return INVALID_HANDLE_VALUE;
        }
        return ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
    }();
    return console;
}

// A stream's text, delivered at each flush: to the standard handle when the
// process has one (a console, a file, a pipe), else to the parent's console,
// else kept for the message box.
class ConsoleBuffer : public std::stringbuf {
public:
    ConsoleBuffer(DWORD standardHandle, bool complaints, Unshown& unshown)
        : standardHandle_(standardHandle)
        , complaints_(complaints)
        , unshown_(unshown)
    {
    }

protected:
    int sync() override
    {
        const std::string text = str();
        str({});
        return text.empty() || Deliver(text) ? 0 : -1;
    }

private:
    bool Deliver(const std::string& text)
    {
        const HANDLE handle = ::GetStdHandle(standardHandle_);
        if (IsOpen(handle)) {
            DWORD mode = 0;
            if (::GetConsoleMode(handle, &mode) == 0) {
                return WriteToFile(handle, text);
            }
            if (WriteToConsole(handle, text)) {
                return true;
            }
        } else if (const HANDLE console = ParentConsole();
                   console != INVALID_HANDLE_VALUE && WriteToConsole(console, text)) {
            return true;
        }
        unshown_.text += text;
        unshown_.complaint = unshown_.complaint || complaints_;
        return true;
    }

    DWORD standardHandle_;
    bool complaints_;
    Unshown& unshown_;
};

}  // namespace

struct CommandLineConsole::Streams {
    explicit Streams(std::string boxTitle)
        : title(std::move(boxTitle))
        , outputBuffer(STD_OUTPUT_HANDLE, false, unshown)
        , errorBuffer(STD_ERROR_HANDLE, true, unshown)
        , output(&outputBuffer)
        , errors(&errorBuffer)
    {
    }

    std::string title;
    Unshown unshown;
    ConsoleBuffer outputBuffer;
    ConsoleBuffer errorBuffer;
    std::ostream output;
    std::ostream errors;
};

CommandLineConsole::CommandLineConsole(std::string title) : streams_(std::make_unique<Streams>(std::move(title)))
{
}

CommandLineConsole::~CommandLineConsole()
{
    streams_->output.flush();
    streams_->errors.flush();
    std::string& text = streams_->unshown.text;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    if (text.empty()) {
        return;
    }
    const std::u16string message = Utf16FromUtf8(text);
    const std::u16string title = Utf16FromUtf8(streams_->title);
    ::MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(message.c_str()),
                  reinterpret_cast<const wchar_t*>(title.c_str()),
                  MB_OK | MB_SETFOREGROUND | (streams_->unshown.complaint ? MB_ICONERROR : MB_ICONINFORMATION));
}

std::ostream& CommandLineConsole::Output()
{
    return streams_->output;
}

std::ostream& CommandLineConsole::Errors()
{
    return streams_->errors;
}

#else

struct CommandLineConsole::Streams { };

CommandLineConsole::CommandLineConsole(std::string /*title*/)
{
}

CommandLineConsole::~CommandLineConsole() = default;

std::ostream& CommandLineConsole::Output()
{
    return std::cout;
}

std::ostream& CommandLineConsole::Errors()
{
    return std::cerr;
}

#endif

}  // namespace varolis
