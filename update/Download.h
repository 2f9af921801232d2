// HTTP(S) transfers of the update dialog: the manifest as lines, the new
// executable as a file. The body is read in 513-byte blocks on the GUI thread,
// pending events are handled between blocks (at most every 1.5 ms while blocks
// are at hand) so the windows stay responsive, the owner's cancel flag is
// tested before each block, and every block is reported as (received,
// announced) for the owner's progress line; the transfer knows no widget.
// Each call makes its own GET (user agent "Mozilla/4.0 (compatible)", the
// desktop's proxy settings, at most ten redirects followed, each as a request
// of its own, unless they go from https to http or away from http and https,
// the body asked for without compression) and may run any event handler of the
// application while it waits. A failed transfer gives its fault
// (platform/Fault.h): a TransferRefusal, an HTTP status, Qt Network's own error
// with its description, or the system's error of a write.
#pragma once

#include "platform/Fault.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

class QFileDevice;
class QIODevice;

namespace varolis {

// Why a transfer failed, beside Qt Network's errors and the HTTP status.
enum class TransferRefusal {
    NoAddress = 1,     // the address is empty
    NotHttp,           // the address is malformed or not http or https
    NoAnswer,          // the server sent no answer within the stall timeout
    StoppedSending,    // the body stopped coming for the stall timeout
    ShortBody,         // the body ended before its Content-Length
    TooManyRedirects,  // more than ten redirects
    RedirectToHttp,    // a redirect from https to http
    RedirectNotHttp,   // a redirect away from http and https
    TooLarge,          // a body over the size limit
    BadContentLength,  // a Content-Length that is not a decimal 32-bit integer (the fault's `other`)
};

const std::error_category& TransferRefusalCategory();
std::error_code make_error_code(TransferRefusal refusal);
// Codes that are an answer's HTTP status (404).
const std::error_category& HttpStatusCategory();
// Codes that are a QNetworkReply::NetworkError; the fault's cause then holds
// Qt's description of the failed request.
const std::error_category& NetworkErrorCategory();

// Raised for a Content-Length that is not a decimal 32-bit integer; carries
// the fault.
class DownloadError : public std::runtime_error {
public:
    explicit DownloadError(Fault fault);
    const Fault& fault() const { return fault_; }

private:
    Fault fault_;
};

class Download : public QObject {
    Q_OBJECT

public:
    // `cancelled` is the owner's flag, read before every block; it must
    // outlive the Download.
    explicit Download(const bool& cancelled, QObject* parent = nullptr);

    // Replaces `lines` with the body's lines, unless the result is false or
    // the transfer was cancelled; then `lines` keeps its content.
    bool DownloadToStrings(const QString& url, std::vector<std::string>& lines);
    // Writes the body to the file already open in `file`, at its position,
    // and then through to the disk (events are handled meanwhile). True when
    // the body arrived whole, and also when the owner cancelled once the
    // request was under way (the bytes written so far stay in the file);
    // false when the address could not be opened (empty, malformed, not
    // http/https, unreachable), the transfer failed (a status other than 2xx,
    // a body shorter than its Content-Length or cut off, a server silent for
    // the stall timeout, a body over the size limit) or a write failed
    // (Doing::Write or Doing::Sync on the file's name, with the system's
    // words); Failure() gives the fault. Throws DownloadError for a Content-Length that is not
    // a signed 32-bit decimal integer, before any byte of the body is read.
    bool DownloadToFile(const QString& url, QFileDevice& file);
    // A transfer that receives nothing for this long fails (30 s by default).
    void SetStallTimeout(std::chrono::milliseconds timeout);
    // Largest body accepted; a larger one fails the transfer. Unless set,
    // lines accept 1 MiB, files 256 MiB.
    void SetMaxBytes(std::int64_t maxBytes);

    // Why the latest transfer gave false: Doing::Request (the address, the
    // connection, the status, the redirects) or Doing::Receive (the body) on
    // "host:port", or a write of the file. Only after a transfer that gave false.
    const Fault& Failure() const;

signals:
    // After every block, the last (empty) read included: the body bytes
    // received so far and the announced length (Content-Length; 0 when the
    // response has none).
    void Progress(qint64 received, qint32 announced);
    // The next block has not arrived yet and the transfer is about to wait for
    // it, handling events meanwhile.
    void AwaitingData();

private:
    bool Transfer(const QString& url, QIODevice& stream, std::int64_t maxBytes);
    // Records `fault` as the latest failure; gives false.
    bool Fail(Fault fault);

    const bool& cancelled_;
    std::chrono::milliseconds stallTimeout_{30000};
    std::optional<std::int64_t> maxBytes_;
    Fault failure_;
};

}  // namespace varolis

template <>
struct std::is_error_code_enum<varolis::TransferRefusal> : std::true_type {
};
