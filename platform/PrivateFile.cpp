/*
 * Creates a new file named stem + "-" + ten random letters and digits, and removes it when the
 * object goes away. CreateNewFile does the exclusive creation; the constructor tries new names
 * only while a name is already taken. RemovePrivateLeftovers accepts exactly the same name shape
 * through IsPrivateName. Even then, it deletes only regular files that belong to the effective
 * user.
 */
#include "platform/PrivateFile.h"

#include "platform/FileSync.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace varolis {

namespace {

// After this many names that were already taken, the constructor gives up and CreationFault
// reports file_exists.
constexpr int Attempts = 100;
constexpr int RandomLength = 10;
constexpr char NameCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

#ifdef _WIN32
bool IsOwnRegularFile(const std::filesystem::path& path)
{
    // A user's files beside the program are the user's own: the folder's access list decides.
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error));
}
#else
// lstat judges a symbolic link itself, not what it points to, so a link to a user's file is never
// matched as a regular file.
bool IsOwnRegularFile(const std::filesystem::path& path)
{
    struct stat status { };
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}
#endif

// Whether `name` is `stem` + "-" + a random part as RandomPart makes it.
bool IsPrivateName(std::string_view name, std::string_view stem)
{
    if (name.size() != stem.size() + 1 + RandomLength || !name.starts_with(stem) || name[stem.size()] != '-') {
        return false;
    }
    const std::string_view part = name.substr(stem.size() + 1);
    // sizeof counts the closing null, so one less leaves the 62 name characters.
    const std::string_view characters(NameCharacters, sizeof NameCharacters - 1);
    return std::all_of(part.begin(), part.end(),
                       [characters](char c) { return characters.find(c) != std::string_view::npos; });
}

std::string RandomPart(std::random_device& source)
{
    // Indexes 0 to sizeof - 2, which is 61, stop before the closing null, so each pick is one of
    // the 62 characters.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof NameCharacters - 2);
    std::string part;
    for (int i = 0; i < RandomLength; ++i) {
        part += NameCharacters[pick(source)];
    }
    return part;
}

}  // namespace

PrivateFile::PrivateFile(const std::filesystem::path& stem)
{
    std::random_device source;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        std::filesystem::path candidate = stem;
        candidate += "-" + RandomPart(source);
        Result<int> created = CreateNewFile(candidate);
        if (created) {
            descriptor_ = *created;
            path_ = std::move(candidate);
            return;
        }
        // Each failure replaces the fault. A failure other than an existing name ends the tries at
        // once, and the file stays closed.
        fault_ = created.fault();
        if (fault_.code != std::errc::file_exists) {
            return;
        }
    }
}

void RemovePrivateLeftovers(const std::filesystem::path& stem)
{
    // A stem with no folder part names a file in the current folder.
    const std::filesystem::path folder = stem.parent_path().empty() ? std::filesystem::path(".") : stem.parent_path();
    const std::string stemName = FaultPath(stem.filename());
    std::error_code error;
    // When the folder cannot be listed, or an error arises while listing, the loop just stops.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (IsPrivateName(FaultPath(entry->path().filename()), stemName) && IsOwnRegularFile(entry->path())) {
            std::error_code ignored;
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

PrivateFile::~PrivateFile()
{
    Close();
    Remove();
}

void PrivateFile::Close()
{
    if (descriptor_ >= 0) {
        CloseNewFile(std::exchange(descriptor_, -1));
    }
}

void PrivateFile::Remove()
{
    // Windows deletes no file that is still open without sharing its deletion.
    Close();
    // path_ is empty when creation failed. When the file was renamed away, remove finds nothing
    // and the error is ignored.
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
}

}  // namespace varolis
