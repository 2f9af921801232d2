#include "platform/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include "platform/WindowsPath.h"

#include <io.h>
#include <share.h>
#else
#include <unistd.h>
#endif

namespace varolis {

namespace {

constexpr int Attempts = 100;
constexpr int RandomLength = 10;
constexpr char NameCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

#ifdef _WIN32
int CreateExclusive(const std::filesystem::path& path)
{
    int handle = -1;
    const errno_t error =
        ::_wsopen_s(&handle, WindowsPath(path).c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _SH_DENYNO, _S_IREAD | _S_IWRITE);
    if (error != 0) {
        errno = error;
        return -1;
    }
    return handle;
}
void CloseDescriptor(int handle)
{
    ::_close(handle);
}
#else
int CreateExclusive(const std::filesystem::path& path)
{
    // O_EXCL with O_CREAT also refuses a symbolic link at the name.
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
}
void CloseDescriptor(int handle)
{
    ::close(handle);
}
#endif

std::string RandomPart(std::random_device& source)
{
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
        descriptor_ = CreateExclusive(candidate);
        if (descriptor_ >= 0) {
            path_ = std::move(candidate);
            return;
        }
        if (errno != EEXIST) {
            reason_ = std::generic_category().message(errno);
            return;
        }
    }
    reason_ = std::generic_category().message(EEXIST);
}

PrivateFile::~PrivateFile()
{
    Close();
    Remove();
}

void PrivateFile::Close()
{
    if (descriptor_ >= 0) {
        CloseDescriptor(std::exchange(descriptor_, -1));
    }
}

void PrivateFile::Remove()
{
    // Windows deletes no file that is still open without sharing its deletion.
    Close();
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
}

}  // namespace varolis
