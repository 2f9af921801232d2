/*
 * Performs the file moves of the program swap, with one set of functions per system. The Windows
 * versions use MoveFileExW with write-through. The POSIX versions use std::filesystem and
 * SyncFolder to make folder changes durable. KeepRunningProgram keeps the old program reachable
 * before the new file takes the target path; RestoreKeptProgram undoes that step when the swap
 * fails. RemoveLeftover clears the kept name left by an earlier run.
 */
#include "platform/ProgramSwap.h"

#include "platform/FileSync.h"

#include <string>
#include <system_error>

#ifdef _WIN32
#include "platform/WindowsPath.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#endif

namespace varolis {
namespace fs = std::filesystem;

#ifdef _WIN32

Result<> GiveSamePermissions(const fs::path& from, const fs::path& to)
{
    for (const fs::path& file : {from, to}) {
        // On Windows this only checks that both files can be queried; no rights are copied.
        if (::GetFileAttributesW(WindowsPath(file).c_str()) == INVALID_FILE_ATTRIBUTES) {
            return LastWindowsFault(Doing::Examine, file);
        }
    }
    return Done{};
}

Result<> MoveFileThrough(const fs::path& from, const fs::path& to)
{
    if (::MoveFileExW(WindowsPath(from).c_str(), WindowsPath(to).c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        return LastWindowsFault(Doing::Rename, from, to);
    }
    return Done{};
}

Result<> KeepRunningProgram(const fs::path& target, const fs::path& kept)
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails when `kept` already exists, so an older
    // kept file is never overwritten here.
    if (::MoveFileExW(WindowsPath(target).c_str(), WindowsPath(kept).c_str(), MOVEFILE_WRITE_THROUGH) == 0) {
        return LastWindowsFault(Doing::Rename, target, kept);
    }
    return Done{};
}

Result<> RestoreKeptProgram(const fs::path& target, const fs::path& kept)
{
    return MoveFileThrough(kept, target);
}

#else

namespace {

// A whole copy of `from` in the new file `to`, which is created here and
// never opened through a link or over an existing file.
Result<> CopyIntoNewFile(const fs::path& from, const fs::path& to)
{
    // O_CLOEXEC keeps the descriptor from passing to programs started meanwhile.
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        return ErrnoFault(Doing::Open, from);
    }
    const Result<int> created = CreateNewFile(to);
    if (!created) {
        ::close(source);
        return created.fault();
    }
    std::array<char, 64 * 1024> buffer{};
    Result<> copied = Done{};
    for (;;) {
        const ssize_t count = ::read(source, buffer.data(), buffer.size());
        // A read cut short by a signal is simply retried.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            copied = ErrnoFault(Doing::Read, from);
            break;
        }
        if (count == 0) {
            break;
        }
        // write may take fewer bytes than offered, so the loop repeats until all `count` bytes of
        // this chunk are out.
        for (ssize_t at = 0; at < count;) {
            const ssize_t written = ::write(*created, buffer.data() + at, static_cast<std::size_t>(count - at));
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written < 0) {
                copied = ErrnoFault(Doing::Write, to);
                break;
            }
            at += written;
        }
        // A failed write breaks only the inner loop; this check ends the outer one too.
        if (!copied) {
            break;
        }
    }
    ::close(source);
    // Both descriptors are closed on every path once the new file exists; the result returned is
    // the copy's.
    CloseNewFile(*created);
    return copied;
}

}  // namespace

Result<> GiveSamePermissions(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    const fs::perms permissions = fs::status(from, error).permissions();
    if (error) {
        return Fault{Doing::Examine, FaultPath(from), error};
    }
    fs::permissions(to, permissions, fs::perm_options::replace, error);
    if (error) {
        return Fault{Doing::SetPermissions, FaultPath(to), error};
    }
    return Done{};
}

Result<> MoveFileThrough(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        return Fault{Doing::Rename, FaultPath(from), error, FaultPath(to)};
    }
    // The rename has happened; a folder that cannot be synced is synced by
    // the system later, so this is no failure.
    (void)SyncFolder(to.parent_path());
    return Done{};
}

Result<> KeepRunningProgram(const fs::path& target, const fs::path& kept)
{
    std::error_code error;
    // A hard link names the same file, so when the new program is later renamed over `target`, the
    // old one stays whole under `kept`.
    fs::create_hard_link(target, kept, error);
    if (error) {
        // No links on this file system: a whole copy, so a kill never leaves
        // half a file under the kept name.
        Result<> copied =
            WriteAside(kept, [&target](const fs::path& partial) { return CopyIntoNewFile(target, partial); });
        if (!copied) {
            return copied;
        }
    }
    // Unlike in MoveFileThrough, a failure to sync this folder is returned: the kept name must be
    // durable before the swap goes on.
    return SyncFolder(kept.parent_path());
}

// On POSIX, KeepRunningProgram left `target` untouched, so only the kept name is removed.
Result<> RestoreKeptProgram(const fs::path&, const fs::path& kept)
{
    std::error_code error;
    fs::remove(kept, error);
    if (error) {
        return Fault{Doing::Remove, FaultPath(kept), error};
    }
    return Done{};
}

#endif

bool RemoveLeftover(const fs::path& kept)
{
    std::error_code error;
    // Success when the file was removed or nothing is there. symlink_status does not follow links,
    // so a dangling link counts as present.
    if (fs::remove(kept, error) || !fs::exists(fs::symlink_status(kept, error))) {
        return true;
    }
    // Tries names ".1" to ".99". MoveFileThrough replaces files, so a name is used only once it is
    // found free.
    for (int number = 1; number < 100; ++number) {
        fs::path aside = kept;
        aside += "." + std::to_string(number);
        if (!fs::exists(fs::symlink_status(aside, error)) && MoveFileThrough(kept, aside)) {
            return true;
        }
    }
    return false;
}

}  // namespace varolis
