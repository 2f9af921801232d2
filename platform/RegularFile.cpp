#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#ifdef _WIN32
#include "platform/WindowsPath.h"

#include <io.h>
#else
#include <unistd.h>
#endif

namespace varolis {

namespace {

#ifdef _WIN32
using StatBuffer = struct _stat64;
int OpenForReading(const std::filesystem::path& path)
{
    return ::_wopen(WindowsPath(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}
int StatHandle(int handle, StatBuffer& buffer)
{
    return ::_fstat64(handle, &buffer);
}
int StatPath(const std::filesystem::path& path, StatBuffer& buffer)
{
    return ::_wstat64(WindowsPath(path).c_str(), &buffer);
}
void CloseFile(int handle)
{
    ::_close(handle);
}
bool AllowBlocking(int)
{
    return true;
}
// One positioned read; the count read, 0 at the end, -1 on an error.
long long ReadSome(int handle, std::uint64_t offset, std::span<std::uint8_t> into)
{
    constexpr std::size_t most = std::numeric_limits<int>::max();
    if (::_lseeki64(handle, static_cast<long long>(offset), SEEK_SET) < 0) {
        return -1;
    }
    return ::_read(handle, into.data(), static_cast<unsigned>(std::min(into.size(), most)));
}
#else
using StatBuffer = struct stat;
int OpenForReading(const std::filesystem::path& path)
{
    // O_NONBLOCK: opening a named pipe must not wait for a writer. O_NOCTTY: a
    // terminal given as a file must not become ours.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}
int StatHandle(int handle, StatBuffer& buffer)
{
    return ::fstat(handle, &buffer);
}
int StatPath(const std::filesystem::path& path, StatBuffer& buffer)
{
    return ::stat(path.c_str(), &buffer);
}
void CloseFile(int handle)
{
    ::close(handle);
}
bool AllowBlocking(int handle)
{
    const int flags = ::fcntl(handle, F_GETFL);
    return flags >= 0 && ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) == 0;
}
long long ReadSome(int handle, std::uint64_t offset, std::span<std::uint8_t> into)
{
    return ::pread(handle, into.data(), into.size(), static_cast<off_t>(offset));
}
#endif

// Why a file of this kind is not read; empty for a regular file.
std::string KindReason(const StatBuffer& status)
{
    const auto kind = status.st_mode & S_IFMT;
    if (kind == S_IFREG) {
        return {};
    }
    if (kind == S_IFDIR) {
        return "is a folder";
    }
#ifdef S_IFIFO
    if (kind == S_IFIFO) {
        return "is a named pipe";
    }
#endif
#ifdef S_IFSOCK
    if (kind == S_IFSOCK) {
        return "is a socket";
    }
#endif
    if (kind == S_IFCHR
#ifdef S_IFBLK
        || kind == S_IFBLK
#endif
    ) {
        return "is a device";
    }
    return "is not a regular file";
}

FileOpening Refused(std::string reason)
{
    return {std::nullopt, std::move(reason)};
}

}  // namespace

FileOpening RegularFile::Open(const std::filesystem::path& path)
{
    const int handle = OpenForReading(path);
    if (handle < 0) {
        const int error = errno;
        // A socket cannot be opened at all; say what it is rather than ENXIO.
        StatBuffer status{};
        if (error != ENOENT && StatPath(path, status) == 0 && !KindReason(status).empty()) {
            return Refused(KindReason(status));
        }
        return Refused(error == ENOENT ? "no such file" : std::string("cannot open: ") + std::strerror(error));
    }
    RegularFile file(handle, 0);
    StatBuffer status{};
    if (StatHandle(handle, status) != 0) {
        return Refused(std::string("cannot examine: ") + std::strerror(errno));
    }
    if (std::string reason = KindReason(status); !reason.empty()) {
        return Refused(std::move(reason));
    }
    if (status.st_size < 0 || !AllowBlocking(handle)) {
        return Refused("cannot examine");
    }
    file.size_ = static_cast<std::uint64_t>(status.st_size);
    return {std::move(file), {}};
}

RegularFile::RegularFile(RegularFile&& other) noexcept : handle_(std::exchange(other.handle_, -1)), size_(other.size_)
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    if (this != &other) {
        if (handle_ >= 0) {
            CloseFile(handle_);
        }
        handle_ = std::exchange(other.handle_, -1);
        size_ = other.size_;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    if (handle_ >= 0) {
        CloseFile(handle_);
    }
}

bool RegularFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) const
{
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) - into.size()) {
        return false;
    }
    while (!into.empty()) {
        const long long count = ReadSome(handle_, offset, into);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        into = into.subspan(static_cast<std::size_t>(count));
        offset += static_cast<std::uint64_t>(count);
    }
    return true;
}

WholeFile ReadWholeFile(const std::filesystem::path& path, std::uint64_t limit)
{
    FileOpening opening = RegularFile::Open(path);
    if (!opening.file) {
        return {std::nullopt, std::move(opening.reason)};
    }
    const std::uint64_t size = opening.file->Size();
    if (size > limit || size > std::numeric_limits<std::size_t>::max()) {
        return {std::nullopt, "is too large"};
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!opening.file->ReadAt(0, bytes)) {
        return {std::nullopt, "cannot be read"};
    }
    return {std::move(bytes), {}};
}

}  // namespace varolis
