#include "platform/ProgramSwap.h"

#include "platform/FileSync.h"

#include <cerrno>
#include <string>
#include <system_error>

#ifdef _WIN32
#include "platform/WindowsPath.h"

#include <windows.h>
#endif

namespace varolis {
namespace fs = std::filesystem;

#ifdef _WIN32

namespace {

// The system's words for the latest failed call.
std::optional<std::string> Failed()
{
    return std::system_category().message(static_cast<int>(::GetLastError()));
}

}  // namespace

std::optional<std::string> GiveSamePermissions(const fs::path& from, const fs::path& to)
{
    if (::GetFileAttributesW(WindowsPath(from).c_str()) == INVALID_FILE_ATTRIBUTES ||
        ::GetFileAttributesW(WindowsPath(to).c_str()) == INVALID_FILE_ATTRIBUTES) {
        return Failed();
    }
    return std::nullopt;
}

std::optional<std::string> MoveFileThrough(const fs::path& from, const fs::path& to)
{
    if (::MoveFileExW(WindowsPath(from).c_str(), WindowsPath(to).c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        return Failed();
    }
    return std::nullopt;
}

std::optional<std::string> KeepRunningProgram(const fs::path& target, const fs::path& kept)
{
    if (::MoveFileExW(WindowsPath(target).c_str(), WindowsPath(kept).c_str(), MOVEFILE_WRITE_THROUGH) == 0) {
        return Failed();
    }
    return std::nullopt;
}

void RestoreKeptProgram(const fs::path& target, const fs::path& kept)
{
    MoveFileThrough(kept, target);
}

#else

std::optional<std::string> GiveSamePermissions(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    const fs::perms permissions = fs::status(from, error).permissions();
    if (!error) {
        fs::permissions(to, permissions, fs::perm_options::replace, error);
    }
    return error ? std::optional<std::string>(error.message()) : std::nullopt;
}

std::optional<std::string> MoveFileThrough(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        return error.message();
    }
    // The rename has happened; a folder that cannot be synced is synced by
    // the system later, so this is no failure.
    SyncFolder(to.parent_path());
    return std::nullopt;
}

std::optional<std::string> KeepRunningProgram(const fs::path& target, const fs::path& kept)
{
    std::error_code error;
    fs::create_hard_link(target, kept, error);
    if (error) {
        // No links on this file system: a whole copy, so a kill never leaves
        // half a file under the kept name.
        std::optional<std::string> reason = WriteAside(kept, [&target](const fs::path& partial) {
            std::error_code copyError;
            fs::copy_file(target, partial, fs::copy_options::overwrite_existing, copyError);
            return copyError ? std::optional<std::string>(copyError.message()) : std::nullopt;
        });
        if (reason) {
            return reason;
        }
    }
    if (!SyncFolder(kept.parent_path())) {
        return std::generic_category().message(errno);
    }
    return std::nullopt;
}

void RestoreKeptProgram(const fs::path&, const fs::path& kept)
{
    std::error_code ignored;
    fs::remove(kept, ignored);
}

#endif

bool RemoveLeftover(const fs::path& kept)
{
    std::error_code error;
    if (fs::remove(kept, error) || !fs::exists(fs::symlink_status(kept, error))) {
        return true;
    }
    for (int number = 1; number < 100; ++number) {
        fs::path aside = kept;
        aside += "." + std::to_string(number);
        if (!fs::exists(fs::symlink_status(aside, error)) && !MoveFileThrough(kept, aside)) {
            return true;
        }
    }
    return false;
}

}  // namespace varolis
