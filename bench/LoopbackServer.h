// A plain HTTP server on 127.0.0.1 for the download bench: every GET gets the
// same body with its Content-Length, written with as few system calls as the
// kernel allows, so that the server is not what limits a transfer and the
// floor (curl) runs at loopback speed. One connection at a time, one request
// per connection, answered on a background thread until destruction.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace varolis::bench {

class LoopbackServer {
public:
    explicit LoopbackServer(std::string body);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>/Varolis.exe"
    std::string Url() const;

private:
    void Serve();

    std::string body_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace varolis::bench
