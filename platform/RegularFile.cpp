/*
 * Opens a path for reading only when it is a regular file, records its size, and reads exact byte
 * ranges at given offsets. Small helpers per system hide the differences between the C runtime on
 * Windows and POSIX calls. Open first checks the kind on the open handle and only then clears
 * non-blocking mode. Refusals are FileRefusal codes in their own error category, so they travel in
 * a Fault like system errors. ReadWholeFile combines Open, a size limit and ReadAt.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <string>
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
    // _read takes an unsigned count and returns an int, so one read asks for at most INT_MAX
    // bytes; ReadAt's loop reads the rest.
    constexpr std::size_t most = std::numeric_limits<int>::max();
    // _read reads from the current position, so the position is set before each read.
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
    // O_NONBLOCK was needed only for the open; clearing it makes later reads wait as for any file.
    // When fcntl fails, Open reports an Examine fault.
    return flags >= 0 && ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) == 0;
}
long long ReadSome(int handle, std::uint64_t offset, std::span<std::uint8_t> into)
{
    return ::pread(handle, into.data(), into.size(), static_cast<off_t>(offset));
}
#endif

// Why a file of this kind is not read; nothing for a regular file.
std::optional<FileRefusal> KindRefusal(const StatBuffer& status)
{
    // S_IFMT keeps only the file-type bits of st_mode.
    const auto kind = status.st_mode & S_IFMT;
    if (kind == S_IFREG) {
        return std::nullopt;
    }
    if (kind == S_IFDIR) {
        return FileRefusal::IsFolder;
    }
#ifdef S_IFIFO
    if (kind == S_IFIFO) {
        return FileRefusal::IsNamedPipe;
    }
#endif
#ifdef S_IFSOCK
    if (kind == S_IFSOCK) {
        return FileRefusal::IsSocket;
    }
#endif
    // Block devices count as devices only where the system defines S_IFBLK.
    if (kind == S_IFCHR
#ifdef S_IFBLK
        || kind == S_IFBLK
#endif
    ) {
        return FileRefusal::IsDevice;
    }
    return FileRefusal::NotRegular;
}

Fault Refused(Doing doing, const std::filesystem::path& path, FileRefusal refusal)
{
    return {doing, FaultPath(path), make_error_code(refusal)};
}

class FileRefusalCategoryType : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int code) const override
    {
        switch (static_cast<FileRefusal>(code)) {
        case FileRefusal::IsFolder:
            return "is a folder";
        case FileRefusal::IsNamedPipe:
            return "is a named pipe";
        case FileRefusal::IsSocket:
            return "is a socket";
        case FileRefusal::IsDevice:
            return "is a device";
        case FileRefusal::NotRegular:
            return "is not a regular file";
        case FileRefusal::TooLarge:
            return "is too large";
        case FileRefusal::EndOfFile:
            return "ends too soon";
        }
        // A code outside the enum still gets a message, with its number in it.
        return "file refusal " + std::to_string(code);
    }
};

}  // namespace

const std::error_category& FileRefusalCategory()
{
    // A single category object is needed, because error codes compare categories by identity.
    static const FileRefusalCategoryType category;
    return category;
}

std::error_code make_error_code(FileRefusal refusal)
{
    return {static_cast<int>(refusal), FileRefusalCategory()};
}

Result<RegularFile> RegularFile::Open(const std::filesystem::path& path)
{
    const int handle = OpenForReading(path);
    if (handle < 0) {
        Fault fault = ErrnoFault(Doing::Open, path);
        // A socket cannot be opened at all; say what it is rather than ENXIO.
        StatBuffer status{};
        // A missing path has no kind to report. Otherwise a stat of the path tells a socket,
        // folder or other kind from a plain open failure.
        if (fault.code != std::errc::no_such_file_or_directory && StatPath(path, status) == 0) {
            if (const std::optional<FileRefusal> refusal = KindRefusal(status)) {
                return Refused(Doing::Open, path, *refusal);
            }
        }
        return fault;
    }
    // The file owns the handle from here, so each failure return below closes it.
    RegularFile file(handle, 0, path);
    StatBuffer status{};
    // The kind is checked on the open handle, not the path, so a file swapped in after the open
    // cannot pass the check.
    if (StatHandle(handle, status) != 0) {
        return ErrnoFault(Doing::Examine, path);
    }
    if (const std::optional<FileRefusal> refusal = KindRefusal(status)) {
        return Refused(Doing::Open, path, *refusal);
    }
    if (!AllowBlocking(handle)) {
        return ErrnoFault(Doing::Examine, path);
    }
    // st_size is signed; a negative size is refused rather than cast to a huge count.
    if (status.st_size < 0) {
        return Refused(Doing::Examine, path, FileRefusal::NotRegular);
    }
    file.size_ = static_cast<std::uint64_t>(status.st_size);
    return file;
}

// The moved-from object gets -1, so its destructor closes nothing.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : handle_(std::exchange(other.handle_, -1))
    , size_(other.size_)
    , path_(std::move(other.path_))
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    // Without this check, a self-move would close its own handle and then keep it.
    if (this != &other) {
        if (handle_ >= 0) {
            CloseFile(handle_);
        }
        handle_ = std::exchange(other.handle_, -1);
        size_ = other.size_;
        path_ = std::move(other.path_);
    }
    return *this;
}

RegularFile::~RegularFile()
{
    if (handle_ >= 0) {
        CloseFile(handle_);
    }
}

Result<> RegularFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) const
{
    // The read's end must stay within int64 range so the signed offsets in ReadSome cannot turn
    // negative. For example, offset INT64_MAX - 10 with 16 bytes is refused.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) - into.size()) {
        return Refused(Doing::Read, path_, FileRefusal::EndOfFile);
    }
    while (!into.empty()) {
        const long long count = ReadSome(handle_, offset, into);
        // A read cut short by a signal is simply retried at the same offset.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return ErrnoFault(Doing::Read, path_);
        }
        if (count == 0) {
            // A read returns 0 before the span is full when the file is shorter than asked, for
            // instance because it shrank after Open.
            return Refused(Doing::Read, path_, FileRefusal::EndOfFile);
        }
        into = into.subspan(static_cast<std::size_t>(count));
        offset += static_cast<std::uint64_t>(count);
    }
    return Done{};
}

Result<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::uint64_t limit)
{
    const Result<RegularFile> file = RegularFile::Open(path);
    if (!file) {
        return file.fault();
    }
    const std::uint64_t size = file->Size();
    // On a 32-bit system a size can pass the limit and still not fit in a size_t, so it is refused
    // too.
    if (size > limit || size > std::numeric_limits<std::size_t>::max()) {
        return Refused(Doing::Read, path, FileRefusal::TooLarge);
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (Result<> read = file->ReadAt(0, bytes); !read) {
        return read.fault();
    }
    return bytes;
}

}  // namespace varolis
