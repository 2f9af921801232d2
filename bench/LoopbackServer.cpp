#include "bench/LoopbackServer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace varolis::bench {
namespace {

bool SendAll(int socket, const char* data, std::size_t size)
{
    while (size > 0) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE;
        // any send of zero or less ends the reply.
        const ssize_t sent = send(socket, data, size, MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

// Reads up to the blank line that ends the request's headers.
bool ReadRequest(int socket)
{
    std::string request;
    char buffer[1024];
    // The whole buffer is searched again after each read, because the blank line can be split
    // across two reads; any request body is never read.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
        // Zero means the client closed and negative an error; both skip the reply.
        if (count <= 0) {
            return false;
        }
        request.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

}  // namespace

LoopbackServer::LoopbackServer(std::string pattern, std::size_t size) : pattern_(std::move(pattern)), size_(size)
{
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The value-initialized address has port 0, so the kernel picks a free port and getsockname
    // reads it back.
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 8) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("loopback server: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer()
{
    // Set before the shutdown, so the loop sees it once accept fails and does not retry.
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);  // wakes the accept
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::Url() const
{
    return "http://127.0.0.1:" + std::to_string(port_) + "/Varolis.exe";
}

void LoopbackServer::Serve()
{
    const std::string headers =
        "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(size_) +
        "\r\nConnection: close\r\n\r\n";
    while (!stopping_) {
        const int connection = accept(listener_, nullptr, nullptr);
        // A failed accept is retried until stopping_ is set.
        if (connection < 0) {
            continue;
        }
        if (ReadRequest(connection) && SendAll(connection, headers.data(), headers.size())) {
            for (std::size_t sent = 0; sent < size_;) {
                // With a 1 MiB pattern and 2.5 MiB size, the pieces are 1, 1 and 0.5 MiB.
                const std::size_t piece = std::min(pattern_.size(), size_ - sent);
                if (!SendAll(connection, pattern_.data(), piece)) {
                    break;
                }
                sent += piece;
            }
        }
        // Closing after each reply matches "Connection: close", which marks the end of the body
        // for clients.
        close(connection);
    }
}

}  // namespace varolis::bench
