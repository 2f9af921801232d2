// Entries that look like files but are not regular ones, for the tests that
// prove a reader refuses them at once instead of waiting on them: a named pipe
// with no writer, a listening socket, a symbolic link to the pipe, a folder,
// and two devices. Windows has no named pipes, sockets or devices in its file
// system (and links need rights a user may lack): there the folder is the one
// such entry.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace varolis::test {

struct SpecialFile {
    std::string kind;
    std::filesystem::path path;
    std::string reason;  // what RegularFile::Open says of it
};

// Makes the entries in `folder` (a short path: a socket's name has at most 107
// bytes); the socket stays bound while the object lives.
class SpecialFiles {
public:
    explicit SpecialFiles(const std::filesystem::path& folder)
    {
#ifdef _WIN32
        std::filesystem::create_directory(folder / "folder");
        files_ = {{"folder", folder / "folder", "is a folder"}};
#else
        const std::filesystem::path pipe = folder / "pipe";
        EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << pipe;
        std::filesystem::create_symlink(pipe, folder / "link-to-pipe");
        std::filesystem::create_directory(folder / "folder");

        const std::filesystem::path socketPath = folder / "socket";
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string name = socketPath.string();
        EXPECT_LT(name.size(), sizeof address.sun_path) << name;
        name.copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << name;
        EXPECT_EQ(::listen(socket_, 1), 0);

        files_ = {{"named pipe", pipe, "is a named pipe"},
                  {"link to a named pipe", folder / "link-to-pipe", "is a named pipe"},
                  {"socket", socketPath, "is a socket"},
                  {"folder", folder / "folder", "is a folder"},
                  {"endless device", "/dev/zero", "is a device"},
                  {"device that fails writes", "/dev/full", "is a device"}};
#endif
    }
    ~SpecialFiles()
    {
#ifndef _WIN32
        if (socket_ >= 0) {
            ::close(socket_);
        }
#endif
    }
    SpecialFiles(const SpecialFiles&) = delete;
    SpecialFiles& operator=(const SpecialFiles&) = delete;

    const std::vector<SpecialFile>& All() const
    {
        return files_;
    }

private:
    int socket_ = -1;
    std::vector<SpecialFile> files_;
};

}  // namespace varolis::test
