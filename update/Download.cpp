#include "update/Download.h"

#include "platform/FileSync.h"
#include "update/EventWait.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDevice>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace varolis {
using namespace Qt::StringLiterals;
namespace {

constexpr qint64 BlockSize = 513;
// What Qt may read ahead of the blocks. Its buffer is otherwise unbounded, and
// the body then piles up in memory whenever the network outruns the blocks.
constexpr qint64 ReplyBufferBytes = 256 * 1024;
// Pending events are handled at most this often between blocks: a pass after
// every one of the 41 000 blocks of a 20 MiB file costs more than the
// transfer itself, while no one sees a pause of a millisecond or two.
constexpr qint64 EventPassNanoseconds = 1'500'000;
constexpr std::int64_t LinesMaxBytes = 1LL << 20;
constexpr std::int64_t FileMaxBytes = 256LL << 20;
constexpr int MaxRedirects = 10;
constexpr char UserAgent[] = "Mozilla/4.0 (compatible)";

// The desktop's proxy settings, for this manager only (no application-wide change).
class SystemProxyFactory : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override { return systemProxyForQuery(query); }
};

// Ends a request on every path out of a transfer, exceptions included.
struct ReplyCloser {
    void operator()(QNetworkReply* reply) const
    {
        reply->abort();
        delete reply;
    }
};
using ReplyHandle = std::unique_ptr<QNetworkReply, ReplyCloser>;

// The Content-Length text as a signed 32-bit decimal number, or nullopt.
std::optional<std::int32_t> ParseLength(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The bytes as lines: up to the first NUL; CR LF, a lone CR and a lone LF each
// end a line; a line end at the very end adds no empty line.
std::vector<std::string> SplitLines(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
    return lines;
}

enum class WaitEnd { Ready, Stalled, Cancelled };

// "host:port" of an address, the port given by the scheme when the address has none.
std::string HostAndPort(const QUrl& address)
{
    const int port = address.port(address.scheme() == u"https" ? 443 : 80);
    return address.host().toStdString() + ":" + std::to_string(port);
}

// Qt Network's own error of a request that failed, with its description.
// `certificateFault` is the first fault the TLS layer found in the server's
// certificate, if any: Qt's description of a failed handshake does not always
// name it.
Fault NetworkFault(Doing doing, const QNetworkReply& reply, const QString& certificateFault)
{
    QString cause = reply.errorString();
    if (reply.error() == QNetworkReply::SslHandshakeFailedError && !certificateFault.isEmpty() &&
        !cause.contains(certificateFault)) {
        cause += u": "_s + certificateFault;
    }
    return {doing,
            HostAndPort(reply.url()),
            std::error_code(reply.error(), NetworkErrorCategory()),
            {},
            cause.toStdString()};
}

Fault Refused(Doing doing, const QUrl& address, TransferRefusal refusal)
{
    return {doing, HostAndPort(address), make_error_code(refusal)};
}

// The categories' own names: for logs and tests; the window words each code.
class TransferRefusalCategoryType : public std::error_category {
public:
    const char* name() const noexcept override { return "transfer"; }
    std::string message(int code) const override { return "transfer refusal " + std::to_string(code); }
};

class HttpStatusCategoryType : public std::error_category {
public:
    const char* name() const noexcept override { return "http"; }
    std::string message(int code) const override { return "HTTP " + std::to_string(code); }
};

class NetworkErrorCategoryType : public std::error_category {
public:
    const char* name() const noexcept override { return "network"; }
    std::string message(int code) const override { return "network error " + std::to_string(code); }
};

// Handles events until `ready` holds. Gives up when the reply has shown no
// sign of life (headers or data) for `stall`, and, with `cancel`, as soon as
// the owner's flag is set. The wait sleeps in the event dispatcher: every
// arrival of data, timer or user input wakes it to test again.
template <typename Ready>
WaitEnd AwaitReply(QNetworkReply& reply, Ready ready, std::chrono::milliseconds stall, const bool* cancel)
{
    // What is there already needs no watch: the usual case for a block,
    // as Qt reads ahead of the blocks.
    if (ready())
        return WaitEnd::Ready;
    bool stalled = false;
    QTimer stallTimer;
    stallTimer.setSingleShot(true);
    QObject context;
    QObject::connect(&stallTimer, &QTimer::timeout, &context, [&stalled] { stalled = true; });
    const auto alive = [&stallTimer, stall] { stallTimer.start(stall); };
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &context, alive);
    QObject::connect(&reply, &QNetworkReply::readyRead, &context, alive);
    stallTimer.start(stall);
    EventWait wait;
    for (;;) {
        if (ready())
            return WaitEnd::Ready;
        if (cancel != nullptr && *cancel)
            return WaitEnd::Cancelled;
        if (stalled)
            return WaitEnd::Stalled;
        wait();
    }
}

// The body as 513-byte blocks. Qt's buffer is capped, and Qt reads more from
// the network only once its buffer has room again, so everything it holds is
// taken into this staging buffer whenever the staging buffer holds less than a
// block; a block is then cut from here. Waiting in Qt's buffer for a whole
// block could wait forever once the cap falls in the middle of one.
class BlockStage {
public:
    explicit BlockStage(QNetworkReply& reply) : reply_(reply) { }

    // A whole block is staged, or the body has ended and what is left is staged.
    bool Ready()
    {
        Pull();
        return Staged() >= BlockSize || (reply_.isFinished() && reply_.bytesAvailable() == 0);
    }
    // Bytes received but not yet cut into blocks, here and in Qt's buffer.
    qint64 Pending() const { return Staged() + reply_.bytesAvailable(); }
    // The next block (whole, or the last part of the body); empty once the
    // body is used up. It stays valid until the next call of Ready.
    QByteArrayView TakeBlock()
    {
        const qint64 count = std::min(Staged(), BlockSize);
        const QByteArrayView block(staged_.constData() + start_, count);
        start_ += count;
        return block;
    }

private:
    qint64 Staged() const { return staged_.size() - start_; }
    void Pull()
    {
        if (Staged() >= BlockSize || reply_.bytesAvailable() == 0)
            return;
        staged_.remove(0, start_);
        start_ = 0;
        // Read in place: no copy of Qt's buffer on the way.
        const qint64 kept = staged_.size();
        staged_.resize(kept + reply_.bytesAvailable());
        const qint64 read = std::max<qint64>(reply_.read(staged_.data() + kept, staged_.size() - kept), 0);
        staged_.resize(kept + read);
    }

    QNetworkReply& reply_;
    QByteArray staged_;
    qint64 start_ = 0;
};

// Handles pending events when the last pass lies at least EventPassNanoseconds
// back, or at once when asked to.
class EventPass {
public:
    EventPass() { sincePass_.start(); }
    void operator()(bool now = false)
    {
        if (now || sincePass_.nsecsElapsed() >= EventPassNanoseconds) {
            QCoreApplication::processEvents();
            sincePass_.restart();
        }
    }

private:
    QElapsedTimer sincePass_;
};

// Writes the whole block, going on after a write that took only part of it:
// the system tells why it refuses (a full disk) only at the write that takes
// nothing, and the stream's error then says so.
bool WriteWhole(QIODevice& stream, QByteArrayView block)
{
    while (!block.isEmpty()) {
        const qint64 written = stream.write(block.data(), block.size());
        if (written <= 0)
            return false;
        block = block.sliced(written);
    }
    return true;
}

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// A write of the file that failed, with Qt's description of the system's error.
Fault WriteFault(const QIODevice& stream, const QString& path)
{
    return {Doing::Write, path.toStdString(), {}, {}, stream.errorString().toStdString()};
}

// Writes what the file still buffers, then its contents through to the disk
// while events are handled; the fault when either fails.
std::optional<Fault> WriteThrough(QFileDevice& file)
{
    if (!file.flush())
        return WriteFault(file, file.fileName());
    // Syncing a whole file to disk takes long enough to freeze the windows.
    const Result<> synced =
        RunHandlingEvents([&file] { return SyncHandle(file.handle(), file.fileName().toStdString()); });
    return synced ? std::nullopt : std::optional<Fault>(synced.fault());
}

}  // namespace

Download::Download(const bool& cancelled, QObject* parent) : QObject(parent), cancelled_(cancelled)
{
}

void Download::SetStallTimeout(std::chrono::milliseconds timeout)
{
    stallTimeout_ = timeout;
}

void Download::SetMaxBytes(std::int64_t maxBytes)
{
    maxBytes_ = maxBytes;
}

const Fault& Download::Failure() const
{
    return failure_;
}

bool Download::Fail(Fault fault)
{
    failure_ = std::move(fault);
    return false;
}

bool Download::DownloadToStrings(const QString& url, std::vector<std::string>& lines)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool result = Transfer(url, buffer, maxBytes_.value_or(LinesMaxBytes));
    if (result && !cancelled_) {
        const QByteArray& bytes = buffer.data();
        lines = SplitLines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    return result;
}

bool Download::DownloadToFile(const QString& url, QFileDevice& file)
{
    const bool result = Transfer(url, file, maxBytes_.value_or(FileMaxBytes));
    if (!result || cancelled_)
        return result;
    if (std::optional<Fault> fault = WriteThrough(file))
        return Fail(std::move(*fault));
    return true;
}

// One GET with its own manager. The result is false when the address cannot
// be opened and also when the transfer fails: a status other than 2xx, a body
// shorter than announced or cut by a network error, a server silent for the
// stall timeout, or a body larger than `maxBytes`. It is true when the body
// arrived whole and when the owner cancelled after the address was opened.
// Redirects are followed (at most ten) unless they lead from https to http or
// away from http and https.
bool Download::Transfer(const QString& url, QIODevice& stream, std::int64_t maxBytes)
{
    failure_ = {};
    const QUrl address(url);
    if (!address.isValid() || (address.scheme() != u"http" && address.scheme() != u"https"))
        return Fail({Doing::Request, url.toStdString(),
                     make_error_code(url.isEmpty() ? TransferRefusal::NoAddress : TransferRefusal::NotHttp)});

    QNetworkAccessManager manager;
    manager.setProxyFactory(new SystemProxyFactory);
    // Certificate faults are never ignored: they end the handshake, and the
    // first one names the failure.
    QString certificateFault;
    // Each hop is a request of its own, so the headers read below are the
    // final response's alone: a reply that follows redirects itself may join
    // a header of an earlier hop to the final one's ("0, 7").
    QUrl hop = address;
    ReplyHandle reply;
    for (int redirects = 0;; ++redirects) {
        QNetworkRequest request(hop);
        request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(UserAgent));
        // The body as it is: Content-Length then counts the bytes read, and Qt
        // does not inflate a compressed body behind the progress line's back.
        request.setRawHeader("Accept-Encoding", "identity");
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        reply.reset(manager.get(request));
        reply->setReadBufferSize(ReplyBufferBytes);
        QObject::connect(reply.get(), &QNetworkReply::sslErrors, [&certificateFault](const QList<QSslError>& errors) {
            if (certificateFault.isEmpty() && !errors.isEmpty())
                certificateFault = errors.first().errorString();
        });

        // Opened: the headers are in, or the reply ended without them.
        const auto opened = [&reply] {
            return reply->isFinished() || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        };
        // A flag already set lets the address open before the transfer stops,
        // as at any later pass; a Cancel clicked while the server has not
        // answered yet ends the wait at once.
        const bool* cancelWhileOpening = cancelled_ ? nullptr : &cancelled_;
        switch (AwaitReply(*reply, opened, stallTimeout_, cancelWhileOpening)) {
        case WaitEnd::Ready:
            break;
        case WaitEnd::Stalled:
            return Fail(Refused(Doing::Request, hop, TransferRefusal::NoAnswer));
        case WaitEnd::Cancelled:
            return true;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            return Fail(NetworkFault(Doing::Request, *reply, certificateFault));
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        // A redirect without a Location ends here, as any other status.
        if (!IsRedirect(status.toInt()) || target.isEmpty())
            break;
        if (redirects == MaxRedirects)
            return Fail(Refused(Doing::Request, hop, TransferRefusal::TooManyRedirects));
        const QUrl next = hop.resolved(target);
        if (hop.scheme() == u"https" && next.scheme() == u"http")
            return Fail(Refused(Doing::Request, hop, TransferRefusal::RedirectToHttp));
        if (!next.isValid() || (next.scheme() != u"http" && next.scheme() != u"https"))
            return Fail(Refused(Doing::Request, hop, TransferRefusal::RedirectNotHttp));
        hop = next;
    }
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (code < 200 || code > 299)
        return Fail({Doing::Request, HostAndPort(hop), std::error_code(code, HttpStatusCategory())});

    std::int32_t announced = 0;
    if (reply->hasRawHeader("Content-Length")) {
        const QByteArray text = reply->rawHeader("Content-Length");
        const auto length = ParseLength(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        if (!length)
            throw DownloadError({Doing::Receive, HostAndPort(hop), make_error_code(TransferRefusal::BadContentLength),
                                 text.toStdString()});
        announced = *length;
    }
    const Fault tooLarge = Refused(Doing::Receive, hop, TransferRefusal::TooLarge);
    if (announced > maxBytes)
        return Fail(tooLarge);

    // A block is a full 513 bytes until the body ends, as a blocking read
    // gives it, whatever pieces the network happens to deliver.
    std::int64_t received = 0;
    BlockStage stage(*reply);
    EventPass eventPass;
    // Events are handled before the first block and between blocks (the pass
    // after a block is also the pass before the next one), at most once per
    // EventPassNanoseconds while blocks are at hand; when the next block has
    // yet to arrive, the wait handles them anyway.
    eventPass(true);
    for (;;) {
        if (cancelled_)
            return true;
        if (!stage.Ready())
            emit AwaitingData();
        switch (AwaitReply(
            *reply, [&stage] { return stage.Ready(); }, stallTimeout_, &cancelled_)) {
        case WaitEnd::Ready:
            break;
        case WaitEnd::Stalled:
            return Fail(Refused(Doing::Receive, hop, TransferRefusal::StoppedSending));
        case WaitEnd::Cancelled:
            return true;
        }
        // Counting what is received but not yet written stops an oversized
        // body before it reaches the target.
        if (received + stage.Pending() > maxBytes)
            return Fail(tooLarge);
        const QByteArrayView block = stage.TakeBlock();
        const qint64 count = block.size();
        if (!WriteWhole(stream, block)) {
            const auto* file = qobject_cast<const QFileDevice*>(&stream);
            return Fail(WriteFault(stream, file != nullptr ? file->fileName() : QString()));
        }
        received += count;
        emit Progress(received, announced);
        if (count == 0)
            break;
        eventPass();
    }
    eventPass(true);
    if (reply->error() != QNetworkReply::NoError)
        return Fail(NetworkFault(Doing::Receive, *reply, certificateFault));
    if (received < announced)
        return Fail(Refused(Doing::Receive, hop, TransferRefusal::ShortBody));
    return true;
}

const std::error_category& TransferRefusalCategory()
{
    static const TransferRefusalCategoryType category;
    return category;
}

std::error_code make_error_code(TransferRefusal refusal)
{
    return {static_cast<int>(refusal), TransferRefusalCategory()};
}

const std::error_category& HttpStatusCategory()
{
    static const HttpStatusCategoryType category;
    return category;
}

const std::error_category& NetworkErrorCategory()
{
    static const NetworkErrorCategoryType category;
    return category;
}

DownloadError::DownloadError(Fault fault) : std::runtime_error(fault.SystemWords()), fault_(std::move(fault))
{
}

}  // namespace varolis
