#include "platform/UpdateLock.h"

#include "platform/FilePath.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include "platform/WindowsPath.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace varolis {

namespace {

QString LockPathOf(const QString& programPath)
{
    const QFileInfo program(programPath);
    return program.absolutePath() + u'/' + program.completeBaseName() + QStringLiteral(".lock");
}

#ifndef _WIN32
// Whether the open file is still the one under `path`: a holder removes the
// file as it lets go, so a lock taken on a file already removed guards nothing.
bool IsAtPath(int handle, const std::filesystem::path& path)
{
    struct stat open { };
    struct stat named { };
    return ::fstat(handle, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}
#endif

}  // namespace

#ifdef _WIN32
UpdateLock::UpdateLock(const QString& programPath) : path_(LockPathOf(programPath))
{
    const std::filesystem::path path = ToPath(path_);
    // Without delete sharing, nobody removes the file while another process
    // has it open; the holder removes it once closed, if no one waits on it.
    const HANDLE handle =
        ::CreateFileW(WindowsPath(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        fault_ = LastWindowsFault(Doing::Lock, path);
        return;
    }
    OVERLAPPED start{};
    if (::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start) == 0) {
        fault_ = LastWindowsFault(Doing::Lock, path);
        ::CloseHandle(handle);
        state_ = fault_.code.value() == ERROR_LOCK_VIOLATION ? State::TakenByAnother : State::Unavailable;
        return;
    }
    handle_ = handle;
    state_ = State::Held;
}

UpdateLock::~UpdateLock()
{
    if (handle_ != nullptr) {
        ::CloseHandle(static_cast<HANDLE>(handle_));
        ::DeleteFileW(WindowsPath(ToPath(path_)).c_str());
    }
}
#else
UpdateLock::UpdateLock(const QString& programPath) : path_(LockPathOf(programPath))
{
    const std::filesystem::path path = ToPath(path_);
    // A holder may remove the file between this open and the lock: then the
    // file at the name is opened again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int handle = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (handle < 0) {
            fault_ = ErrnoFault(Doing::Lock, path);
            return;
        }
        if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            fault_ = ErrnoFault(Doing::Lock, path);
            ::close(handle);
            state_ = fault_.code == std::errc::operation_would_block ? State::TakenByAnother : State::Unavailable;
            return;
        }
        if (IsAtPath(handle, path)) {
            handle_ = handle;
            state_ = State::Held;
            return;
        }
        ::close(handle);
    }
    fault_ = {Doing::Lock, FaultPath(path), std::make_error_code(std::errc::resource_unavailable_try_again)};
}

UpdateLock::~UpdateLock()
{
    if (handle_ >= 0) {
        // Removed while still held, so no one takes a lock on a file on its way out.
        ::unlink(ToPath(path_).c_str());
        ::close(handle_);
    }
}
#endif

}  // namespace varolis
