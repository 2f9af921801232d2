// A small HTTP server on 127.0.0.1 for tests of the transfers: it listens on
// a free port chosen by the system, answers from a background thread, and
// serves each path with a reply the test describes in full: status code, the
// Content-Length header's exact text (or none), the body in pieces, and
// optional holds at which the server waits until the test releases it.
//
//     LocalHttpServer server;                        // listening from here on
//     server.Serve("/Update.xml", LocalHttpServer::Body("<LIST>...</LIST>"));
//     LocalHttpServer::Reply slow = LocalHttpServer::Body(std::string(1000, 'x'));
//     slow.pieces = {std::string(513, 'x'), std::string(487, 'x')};
//     slow.holdBetweenPieces = true;                 // piece 2 waits for Release()
//     server.Serve("/slow", slow);
//     ... client reads "http://127.0.0.1:<port>/slow" (server.Url("/slow")) ...
//     server.Release();                              // lets the held piece go
//
// Given a certificate and its key, the server speaks HTTPS instead
// (tests/support/TestCertificates.h makes them).
//
// A path that was not served answers 404 with an empty body. Each connection
// carries one request and closes after the body, so a reply without a
// Content-Length still ends. Every request is recorded (path and headers)
// for tests that check what the client sent.
// Stop() (or the destructor) releases every hold and ends the server; the
// port is then closed, which gives an address that cannot be opened.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace varolis::test {

// A server's certificate and private key, as PEM text.
struct TlsIdentity {
    std::string certificatePem;
    std::string keyPem;
};

class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        // Text of the Content-Length header exactly as sent ("1000", "12abc",
        // "99999999999"); nullopt sends none. It need not match the body: a
        // larger value with a shorter body makes a short body (the connection
        // closes after the last piece).
        std::optional<std::string> contentLength;
        // The body, written piece by piece in this order.
        std::vector<std::string> pieces;
        // Chunked transfer coding; then the body's length is not bounded by
        // contentLength, which lets a test send more than announced.
        bool chunked = false;
        // The handler waits for one Release() before it sends the headers.
        bool holdHeaders = false;
        // Every piece after the first waits for one Release() before it is sent.
        bool holdBetweenPieces = false;
        std::string contentType = "application/octet-stream";
        // Further headers, sent as given (e.g. {"Location", "/new"} for a
        // redirect). Each name is sent once: a header named here replaces the
        // one the server would send itself (Content-Length, Content-Type), and
        // of two with the same name the later one is sent.
        std::vector<std::pair<std::string, std::string>> headers;
    };

    struct Request {
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;  // as received, in order
        // Value of the first header with this name (case-insensitive), or nullopt.
        std::optional<std::string> Header(std::string_view name) const;
    };

    // A 200 reply with the whole body in one piece and its true Content-Length.
    static Reply Body(std::string body);

    // Binds 127.0.0.1 on a free port and starts answering: HTTP, or HTTPS
    // with `tls`.
    LocalHttpServer();
    explicit LocalHttpServer(const TlsIdentity& tls);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Serves `path` (e.g. "/file.bin") with `reply` from now on; replaces an
    // earlier reply for the same path.
    void Serve(const std::string& path, Reply reply);
    // Lets `count` waiting (or future) holds go, in the order they are reached.
    void Release(int count = 1);
    // Releases every hold, closes the listening socket and joins the thread.
    // Safe to call more than once.
    void Stop();

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" + path ("https://" for a TLS server).
    std::string Url(std::string_view path) const;
    // Every request received so far, oldest first.
    std::vector<Request> Requests() const;

private:
    // Waits for one released hold; false when the server is stopping.
    bool AwaitRelease();

    explicit LocalHttpServer(std::unique_ptr<httplib::Server> server);

    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, Reply> replies_;
    std::vector<Request> requests_;
    int releases_ = 0;
    bool stopping_ = false;
};

}  // namespace varolis::test
