#include "tests/support/LocalHttpServer.h"

#include <httplib.h>
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#endif

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace varolis::test {

namespace {

bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A TLS server presenting the identity; an identity OpenSSL cannot read leaves
// the server unable to start, which the constructor reports (as does a build
// without OpenSSL).
std::unique_ptr<httplib::Server> TlsServer(const TlsIdentity& tls)
{
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
    (void)tls;
    throw std::runtime_error("LocalHttpServer: this build serves no HTTPS");
#else
    return std::make_unique<httplib::SSLServer>([tls](SSL_CTX& context) {
        BIO* certificateText = BIO_new_mem_buf(tls.certificatePem.data(), static_cast<int>(tls.certificatePem.size()));
        BIO* keyText = BIO_new_mem_buf(tls.keyPem.data(), static_cast<int>(tls.keyPem.size()));
        X509* certificate = PEM_read_bio_X509(certificateText, nullptr, nullptr, nullptr);
        EVP_PKEY* key = PEM_read_bio_PrivateKey(keyText, nullptr, nullptr, nullptr);
        const bool ok = certificate != nullptr && key != nullptr &&
                        SSL_CTX_use_certificate(&context, certificate) == 1 &&
                        SSL_CTX_use_PrivateKey(&context, key) == 1;
        X509_free(certificate);
        EVP_PKEY_free(key);
        BIO_free(certificateText);
        BIO_free(keyText);
        return ok;
    });
#endif
}

}  // namespace

std::optional<std::string> LocalHttpServer::Request::Header(std::string_view name) const
{
    for (const auto& [key, value] : headers)
        if (SameName(key, name))
            return value;
    return std::nullopt;
}

LocalHttpServer::Reply LocalHttpServer::Body(std::string body)
{
    Reply reply;
    reply.contentLength = std::to_string(body.size());
    reply.pieces.push_back(std::move(body));
    return reply;
}

LocalHttpServer::LocalHttpServer() : LocalHttpServer(std::make_unique<httplib::Server>())
{
}

LocalHttpServer::LocalHttpServer(const TlsIdentity& tls) : LocalHttpServer(TlsServer(tls))
{
    tls_ = true;
}

LocalHttpServer::LocalHttpServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server))
{
    if (!server_->is_valid())
        throw std::runtime_error("LocalHttpServer: the TLS identity cannot be used");
    // One request per connection: the connection ends with the body, so a
    // client without a usable length still sees where the body stops, and no
    // handler thread lingers on an idle connection when the server stops.
    server_->set_keep_alive_max_count(1);
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Reply reply;
        {
            std::lock_guard lock(mutex_);
            Request& seen = requests_.emplace_back();
            seen.path = request.path;
            seen.headers.assign(request.headers.begin(), request.headers.end());
            const auto found = replies_.find(request.path);
            if (found == replies_.end()) {
                response.status = 404;
                return;
            }
            reply = found->second;
        }
        if (reply.holdHeaders && !AwaitRelease()) {
            response.status = 503;
            return;
        }
        response.status = reply.status;
        if (reply.contentLength)
            response.set_header("Content-Length", *reply.contentLength);
        auto next = std::make_shared<std::size_t>(0);
        auto provider = [this, reply, next](std::size_t, httplib::DataSink& sink) {
            if (*next == reply.pieces.size()) {
                sink.done();
                return true;
            }
            if (*next > 0 && reply.holdBetweenPieces && !AwaitRelease())
                return false;
            const std::string& piece = reply.pieces[(*next)++];
            // An empty chunk would end a chunked body early: empty pieces send nothing.
            return piece.empty() || sink.write(piece.data(), piece.size());
        };
        if (reply.chunked)
            response.set_chunked_content_provider(reply.contentType, provider);
        else
            response.set_content_provider(reply.contentType, provider);
        // httplib adds a header of a name it already holds as a second line:
        // a further header replaces the server's own of that name instead.
        for (const auto& [name, value] : reply.headers) {
            response.headers.erase(name);
            response.set_header(name, value);
        }
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only ends a server whose accept loop has begun; the socket
    // already listens, so clients may connect before this returns.
    while (!server_->is_running())
        std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer()
{
    Stop();
}

void LocalHttpServer::Serve(const std::string& path, Reply reply)
{
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

void LocalHttpServer::Release(int count)
{
    {
        std::lock_guard lock(mutex_);
        releases_ += count;
    }
    released_.notify_all();
}

bool LocalHttpServer::AwaitRelease()
{
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return stopping_ || releases_ > 0; });
    if (stopping_)
        return false;
    --releases_;
    return true;
}

void LocalHttpServer::Stop()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

std::string LocalHttpServer::Url(std::string_view path) const
{
    return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + std::string(path);
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace varolis::test
