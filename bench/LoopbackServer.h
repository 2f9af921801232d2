// A plain HTTP server on 127.0.0.1 for the download bench: every GET gets the
// same body with its Content-Length, the given pattern repeated to the given
// size (so a body of 200 MiB takes no more memory than its pattern), written with as few system calls as the
// kernel allows, so that the server is not what limits a transfer and the
// floor (curl) runs at loopback speed. One connection at a time, one request
// per connection, answered on a background thread until destruction.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

namespace varolis::bench {

class LoopbackServer {
public:
    LoopbackServer(std::string pattern, std::size_t size);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>/Varolis.exe"
    std::string Url() const;

private:
    void Serve();

    std::string pattern_;
    std::size_t size_ = 0;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace varolis::bench
