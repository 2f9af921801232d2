// Transfers of the update dialog against a real HTTP server on 127.0.0.1:
// progress lines, cancel, failures, lines of text and files on disk, the
// files received as the dialog receives the new program (a private file).
#include "update/Download.h"

#include "platform/PrivateFile.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/Locales.h"
#include "tests/support/PrivateDownload.h"
#include "update/FaultWords.h"
#include "update/ProgressRow.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Readable failure messages for the progress lines.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace varolis {
namespace {

using test::LocalHttpServer;
using namespace std::string_literals;
using namespace Qt::StringLiterals;

// A status row that keeps every text written to its first column, in order,
// and can run a handler right after each write.
class RecordingRow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // Calls the base first so the text is stored before the handler runs; QTreeWidgetItem::setText
    // reaches this override with Qt::DisplayRole, so each line the progress row sets is recorded,
    // repeats of the same text included.
    void setData(int column, int role, const QVariant& value) override
    {
        QTreeWidgetItem::setData(column, role, value);
        if (column == 0 && role == Qt::DisplayRole) {
            written.push_back(value.toString());
            if (onWrite)
                onWrite();
        }
    }

    // Every display text of column 0 in write order; tests clear it between cases that share the
    // row.
    std::vector<QString> written;
    // Runs inside the write, so a test can set the cancel flag or post events at a chosen point of
    // the transfer; when empty, nothing runs.
    std::function<void()> onWrite;
};

// Builds a reply whose body goes out as the given pieces in order, with the given Content-Length
// text or, for nullopt, no such header at all.
LocalHttpServer::Reply Reply(std::vector<std::string> pieces, std::optional<std::string> contentLength)
{
    LocalHttpServer::Reply reply;
    reply.pieces = std::move(pieces);
    reply.contentLength = std::move(contentLength);
    return reply;
}

// Each test gets a fresh local server, a cancel flag its Download reads, and a one-row list whose
// row records the progress lines.
class DownloadTest : public testing::Test {
protected:
    // Runs `call` while the status row follows the transfer, as the update
    // dialog's "Download" line does.
    template <typename Call>
    auto WithProgress(Call call)
    {
        // The row follows the download only while this ProgressRow exists, so lines are written
        // only during `call`; the comma locale gives the decimal commas in the expected lines.
        const ProgressRow progress(download, *row, CommaLocale());
        return call();
    }

    QString Url(std::string_view path) const { return QString::fromStdString(server.Url(path)); }

    // What a transfer by `by` into a private file in the test's folder gave,
    // as the update dialog receives the new program: the result and the
    // bytes the file holds. The file goes afterwards.
    struct Received {
        bool result;
        std::string bytes;
    };
    // Returns the result with the bytes left on disk after closing, so a failed or cancelled
    // transfer shows what it wrote; if the file does not open, the system's words are reported but
    // the transfer still runs.
    Received IntoPrivateFile(Download& by, const QString& url)
    {
        PrivateFile file(Stem());
        EXPECT_TRUE(file.IsOpen()) << file.CreationFault().SystemWords();
        const bool result = test::DownloadToPrivateFile(by, url, file);
        file.Close();
        return {result, Content(file)};
    }
    // The same by the fixture's transfer, its status row following it.
    Received ToPrivateFile(const QString& url)
    {
        return WithProgress([&] { return IntoPrivateFile(download, url); });
    }

    // The stem asked for inside the temporary folder; Content reads back the file's own Path()
    // rather than this stem.
    std::filesystem::path Stem() const { return folder.filePath(u"Varolis.new"_s).toStdU16String(); }
    static std::string Content(const PrivateFile& file)
    {
        return Content(QString::fromStdU16String(file.Path().u16string()));
    }
    static std::string Content(const QString& path)
    {
        QFile file(path);
        // "<no file>" marks a file that could not be opened, so it never equals an expected body,
        // not even the empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<no file>";
    }
    static void Write(const QString& path, const std::string& content)
    {
        QFile file(path);
        // On failure ASSERT_TRUE ends only this helper, not the calling test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
    }

    LocalHttpServer server;
    // Setting it to true is how a test presses Cancel; every Download the tests build reads this
    // same flag.
    bool cancelled = false;
    // Declared after `cancelled`, so the flag already exists when the transfer is built from it.
    Download download{cancelled};
    QTreeWidget list;
    // Owned and deleted by `list`; the list's viewport is where the transfer holds and gives back
    // repaints.
    RecordingRow* row = new RecordingRow(&list);
    // Removed with its contents when the fixture ends, so each test's private file goes with it.
    QTemporaryDir folder;
};

TEST_F(DownloadTest, WritesTheProgressLineAfterEveryBlockAndAfterTheLastEmptyRead)
{
    // Pieces that do not match the blocks: the blocks are still 513 and 487 bytes.
    const std::string body(1000, 'v');
    server.Serve("/file", Reply({body.substr(0, 300), body.substr(300, 400), body.substr(700)}, "1000"));

    const Received got = ToPrivateFile(Url("/file"));

    EXPECT_TRUE(got.result);
    EXPECT_EQ(got.bytes, body);
    // 513 of 1000 bytes is 51.3%, shown as 51%; the second block brings 100%, and the final empty
    // read writes that same line again.
    const std::vector<QString> expected{u"Download : 51% (0,5 Ko/0,98 Ko)"_s, u"Download : 100% (0,98 Ko/0,98 Ko)"_s,
                                        u"Download : 100% (0,98 Ko/0,98 Ko)"_s};
    EXPECT_EQ(row->written, expected);
}

TEST_F(DownloadTest, PercentageRoundsHalfToEvenAndIsNotClamped)
{
    struct Case {
        std::size_t bodySize;
        bool chunked;  // lets the body run past its announced length
        const char* line;
        bool result;
    };
    // With Content-Length 8 the percentage is size×100/8: 1 byte gives 12.5 down to 12, 3 gives
    // 37.5 up to 38, 5 gives 62.5 down to 62, each to the even neighbour; 12 chunked bytes give
    // 150. The short bodies fail since fewer than 8 bytes came.
    const Case cases[] = {
        {1, false, "Download : 12% (0,00 Ko/0,01 Ko)", false},  // 12.5; short body
        {3, false, "Download : 38% (0,00 Ko/0,01 Ko)", false},  // 37.5
        {5, false, "Download : 62% (0,00 Ko/0,01 Ko)", false},  // 62.5
        {12, true, "Download : 150% (0,01 Ko/0,01 Ko)", true},  // more than announced
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string body(c.bodySize, 'r');
        LocalHttpServer::Reply reply = Reply({body}, "8");
        reply.chunked = c.chunked;
        server.Serve("/eight", reply);
        row->written.clear();

        const Received got = ToPrivateFile(Url("/eight"));

        EXPECT_EQ(got.result, c.result);
        EXPECT_EQ(got.bytes, body);
        // Each body fits one block, so one line follows it and the same line follows the empty
        // read.
        EXPECT_EQ(row->written, (std::vector<QString>{QString::fromUtf8(c.line), QString::fromUtf8(c.line)}));
    }
}

TEST_F(DownloadTest, WithoutAnnouncedLengthTheLineShowsTheReceivedSize)
{
    struct Case {
        const char* name;
        std::optional<std::string> contentLength;
        std::string body;
        std::vector<QString> lines;
    };
    // Without a length only the size shows: 600 bytes come as a 513-byte block and an 87-byte one,
    // then the empty read; a zero length with an empty body writes a single line.
    const Case cases[] = {
        {"no Content-Length",
         std::nullopt,
         std::string(600, 'n'),
         {u"Download : 0,5 Ko"_s, u"Download : 0,6 Ko"_s, u"Download : 0,6 Ko"_s}},
        {"Content-Length 0", "0", "", {u"Download : 0,00 Ko"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Serve("/unsized", Reply({c.body}, c.contentLength));
        row->written.clear();

        const Received got = ToPrivateFile(Url("/unsized"));

        EXPECT_TRUE(got.result);
        EXPECT_EQ(got.bytes, c.body);
        EXPECT_EQ(row->written, c.lines);
    }
}

TEST_F(DownloadTest, TheListRepaintsFreelyAgainOnceTheTransferEnds)
{
    // Between frames the transfer holds the repaints of the row's list; it
    // gives them back at the end, on success, failure and cancel alike, and
    // leaves a list whose owner holds its repaints held.
    const std::string body(5000, 'p');
    server.Serve("/whole", LocalHttpServer::Body(body));
    server.Serve("/short", Reply({body}, "9000"));
    struct Case {
        const char* what;
        const char* path;
        bool cancelAfterFirstBlock;
        bool heldByOwner;
    };
    const Case cases[] = {
        {"whole body", "/whole", false, false},
        {"short body", "/short", false, false},
        {"cancelled", "/whole", true, false},
        {"held by its owner", "/whole", false, true},
    };
    for (const Case& c : cases) {
        // Reset every case, since the cancelled case leaves it set.
        cancelled = false;
        row->written.clear();
        // Replaced every case; only the cancelled case sets the flag, on the first write, so that
        // transfer stops after its first block.
        row->onWrite = [this, &c] {
            if (c.cancelAfterFirstBlock)
                cancelled = true;
        };
        // The owner's setting is made before the transfer, and the check after it expects that
        // same setting back.
        list.viewport()->setUpdatesEnabled(!c.heldByOwner);
        ToPrivateFile(Url(c.path));
        EXPECT_FALSE(row->written.empty()) << c.what;
        EXPECT_EQ(list.viewport()->updatesEnabled(), !c.heldByOwner) << c.what;
    }
}

TEST_F(DownloadTest, WhileTheTransferWaitsForDataTheListRepaints)
{
    // The second piece is held; the check runs in the pass after the one
    // that follows the first block, that is while the transfer waits, and
    // then lets the piece go.
    const std::string body(1000, 'w');
    LocalHttpServer::Reply reply = Reply({body.substr(0, 513), body.substr(513)}, "1000");
    reply.holdBetweenPieces = true;
    server.Serve("/slow", reply);
    std::optional<bool> repaintsDuringWait;
    // Only the first line schedules the check; the two zero timers put it two event passes later,
    // past the pass that follows the first block.
    row->onWrite = [&] {
        if (row->written.size() == 1) {
            QTimer::singleShot(0, [&] {
                QTimer::singleShot(0, [&] {
                    repaintsDuringWait = list.viewport()->updatesEnabled();
                    // Letting the held piece go allows the transfer to finish and the test to end.
                    server.Release();
                });
            });
        }
    };

    EXPECT_EQ(ToPrivateFile(Url("/slow")).bytes, body);
    // Stays nullopt, and so fails, if the check never ran.
    EXPECT_EQ(repaintsDuringWait, true);
}

TEST_F(DownloadTest, CancelledBeforeTheCallOpensTheAddressAndReadsNothing)
{
    server.Serve("/file", LocalHttpServer::Body("line one\r\nline two"));
    cancelled = true;

    // A cancel before the call still counts as success, with an empty file and no line.
    const Received got = ToPrivateFile(Url("/file"));
    EXPECT_TRUE(got.result);
    EXPECT_EQ(got.bytes, "");

    std::vector<std::string> lines{"kept"};
    EXPECT_TRUE(WithProgress([&] { return download.DownloadToStrings(Url("/file"), lines); }));
    EXPECT_EQ(lines, std::vector<std::string>{"kept"});

    // Both calls still sent their request, one each, though neither read any body.
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(row->written, std::vector<QString>{});
}

TEST_F(DownloadTest, CancelDuringASlowTransferStopsBeforeTheNextBlock)
{
    // The second piece is held until the server stops; the Cancel "click" is
    // an event that the pump after the first block handles.
    const std::string body(1000, 's');
    LocalHttpServer::Reply reply = Reply({body.substr(0, 513), body.substr(513)}, "1000");
    reply.holdBetweenPieces = true;
    server.Serve("/slow", reply);
    // The cancel is posted rather than set, so it takes effect only when the transfer pumps events
    // after the first block's line.
    row->onWrite = [this] { QTimer::singleShot(0, [this] { cancelled = true; }); };

    const Received got = ToPrivateFile(Url("/slow"));
    EXPECT_TRUE(got.result);
    // Only the first 513-byte block reached the file; the held rest is never read.
    EXPECT_EQ(got.bytes, body.substr(0, 513));
    EXPECT_EQ(row->written, std::vector<QString>{u"Download : 51% (0,5 Ko/0,98 Ko)"_s});
}

TEST_F(DownloadTest, CancelWhileTheServerHasNotAnsweredEndsTheWait)
{
    LocalHttpServer::Reply reply = LocalHttpServer::Body("late");
    // The server sends no headers at all, so the transfer sits waiting for the answer.
    reply.holdHeaders = true;
    server.Serve("/silent", reply);
    // Posted before the call, so it is handled while the transfer waits for headers that never
    // come.
    QTimer::singleShot(0, [this] { cancelled = true; });

    const Received got = ToPrivateFile(Url("/silent"));

    EXPECT_TRUE(got.result);
    EXPECT_EQ(got.bytes, "");
    EXPECT_EQ(row->written, std::vector<QString>{});
}

TEST_F(DownloadTest, AnAddressThatCannotBeOpenedGivesFalseAndNoProgressLine)
{
    // Taking a server's address and then stopping it gives a port nobody listens on.
    LocalHttpServer closed;
    const QString closedPort = QString::fromStdString(closed.Url("/file"));
    closed.Stop();
    // An empty address, a closed port, a scheme with no host, text that is no address and a file
    // address; none may give success, bytes or a line.
    const QString urls[] = {QString(), closedPort, u"http://"_s, u"not an address"_s, u"file:///etc/hostname"_s};
    for (const QString& url : urls) {
        SCOPED_TRACE(url.toStdString());
        const Received got = ToPrivateFile(url);
        EXPECT_FALSE(got.result);
        EXPECT_EQ(got.bytes, "");
        EXPECT_EQ(row->written, std::vector<QString>{});
    }
}

TEST_F(DownloadTest, AContentLengthThatIsNotA32BitNumberRaisesBeforeAnyBodyByte)
{
    // Trailing text, one past the largest and one below the smallest 32-bit signed value, a value
    // far past both, hex, a fraction and two numbers: each must be refused whole.
    const char* lengths[] = {"12abc", "2147483648", "-2147483649", "99999999999", "0x10", "1.5", "1 2"};
    for (const char* length : lengths) {
        SCOPED_TRACE(length);
        server.Serve("/bad", Reply({"body bytes"}, length));
        PrivateFile file(Stem());
        try {
            // The refusal leaves the call as a DownloadError; a normal return means the bad length
            // went unnoticed.
            WithProgress([&] { return test::DownloadToPrivateFile(download, Url("/bad"), file); });
            ADD_FAILURE() << "no error raised";
        } catch (const DownloadError& error) {
            EXPECT_EQ(error.fault().code, TransferRefusal::BadContentLength);
            // `other` carries the header text exactly as the server sent it.
            EXPECT_EQ(error.fault().other, length);
        }
        file.Close();
        // The file stays empty and no line is written, since the refusal comes before the body.
        EXPECT_EQ(Content(file), "");
        EXPECT_EQ(row->written, std::vector<QString>{});
    }
}

TEST_F(DownloadTest, AnErrorStatusOrAShortBodyIsAFailedTransfer)
{
    struct Case {
        const char* name;
        int status;
        std::optional<std::string> contentLength;
        bool chunked;
    };
    const Case cases[] = {
        {"404", 404, "9", false},
        {"500", 500, "9", false},
        {"short body", 200, "1000", false},
        {"short chunked body", 200, "1000", true},  // ends cleanly, yet short of its announced length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer::Reply reply = Reply({"body text"}, c.contentLength);
        reply.status = c.status;
        reply.chunked = c.chunked;
        server.Serve("/failing", reply);

        row->written.clear();
        // For a 200 the file may hold part of the body, so there only the result is checked.
        const Received got = ToPrivateFile(Url("/failing"));
        EXPECT_FALSE(got.result);
        if (c.status != 200) {
            // An error status ends the transfer before its body is read.
            EXPECT_EQ(got.bytes, "");
            EXPECT_EQ(row->written, std::vector<QString>{});
        }
        std::vector<std::string> lines{"kept"};
        // The same address fetched as lines fails too, and the list keeps its old contents.
        EXPECT_FALSE(download.DownloadToStrings(Url("/failing"), lines));
        EXPECT_EQ(lines, std::vector<std::string>{"kept"});
    }
}

TEST_F(DownloadTest, ReceivedBytesBecomeLines)
{
    struct Case {
        std::string body;
        std::vector<std::string> lines;
    };
    // CR, LF and CRLF each end a line, and LF then CR counts as two ends; a final line end adds no
    // empty line, and a NUL byte ends the text, dropping what follows.
    const Case cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\n", {""}},
        {"a\0b\nc"s, {"a"}},
        {"x\n\0\ny"s, {"x"}},
        {"\xB1"
         "5%",
         {"\xB1"
          "5%"}},                                                               // 8-bit bytes pass through unchanged
        {std::string(1200, 'w') + "\r\nend", {std::string(1200, 'w'), "end"}},  // a line across blocks
        {"", {}},                                                               // an empty body empties the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.body.substr(0, 20)));
        server.Serve("/lines", LocalHttpServer::Body(c.body));
        // The old contents must be replaced, not appended to; an empty body leaves the list empty.
        std::vector<std::string> lines{"old one", "old two"};

        EXPECT_TRUE(download.DownloadToStrings(Url("/lines"), lines));

        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(DownloadTest, ABodyOverTheSizeLimitFails)
{
    struct Case {
        const char* name;
        std::int64_t limit;  // 0: the default for lines, 1 MiB
        std::size_t bodySize;
        bool announced;
        bool result;
    };
    // 1u << 20 is 1048576 bytes, exactly the default limit, so it loads, while one more byte
    // fails; with a set limit of 1000, 1001 bytes fail whether or not the length is announced.
    const Case cases[] = {
        {"lines at the default limit", 0, 1u << 20, false, true},
        {"lines past the default limit", 0, (1u << 20) + 1, false, false},
        {"announced past the limit", 1000, 1001, true, false},
        {"unannounced past the limit", 1000, 1001, false, false},
        {"at the limit", 1000, 1000, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Download per case, so a limit set in one case never carries into the next.
        Download limited(cancelled);
        if (c.limit > 0)
            limited.SetMaxBytes(c.limit);
        const std::string body(c.bodySize, 'm');
        server.Serve("/big", Reply({body}, c.announced ? std::optional(std::to_string(c.bodySize)) : std::nullopt));
        std::vector<std::string> lines{"kept"};

        EXPECT_EQ(limited.DownloadToStrings(Url("/big"), lines), c.result);

        // Compared whole, reported short: the body runs to a megabyte.
        const bool loaded = lines == std::vector<std::string>{body};
        const bool kept = lines == std::vector<std::string>{"kept"};
        EXPECT_TRUE(c.result ? loaded : kept)
            << lines.size() << " lines, the first of " << (lines.empty() ? 0 : lines[0].size()) << " bytes";
    }
}

TEST_F(DownloadTest, AServerThatFallsSilentFailsAfterTheStallTimeout)
{
    struct Case {
        const char* name;
        bool holdHeaders;
        bool holdBetweenPieces;
    };
    const Case cases[] = {{"before the headers", true, false}, {"within the body", false, true}};
    // Set once on the fixture's download, the 100 ms limit holds for both cases.
    download.SetStallTimeout(std::chrono::milliseconds(100));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer::Reply reply = Reply({std::string(600, 'a'), std::string(400, 'b')}, "1000");
        // Either no headers at all or only the first 600 bytes; the held part is never released,
        // so only the stall limit ends the wait.
        reply.holdHeaders = c.holdHeaders;
        reply.holdBetweenPieces = c.holdBetweenPieces;
        server.Serve("/stalled", reply);

        EXPECT_FALSE(ToPrivateFile(Url("/stalled")).result);
    }
}

TEST_F(DownloadTest, ABodyLargerThanWhatQtReadsAheadArrivesWholeInFullBlocks)
{
    // Bytes that differ from block to block, so a lost, doubled or reordered
    // piece shows; sizes on both sides of a megabyte and past the read-ahead.
    for (const std::size_t size : {(1u << 20) + 4, (3u << 20) + 1}) {
        SCOPED_TRACE(size);
        std::string body(size, '\0');
        // Adding i / 513 shifts the pattern at each block, so a block lost, doubled or out of
        // place no longer matches, though i * 7 alone repeats every 256 bytes.
        for (std::size_t i = 0; i < size; ++i)
            body[i] = static_cast<char>((i * 7 + i / 513) & 0xff);
        server.Serve("/large", LocalHttpServer::Body(body));
        row->written.clear();

        // For 1048580 bytes, 2044 full blocks make 1048572, the 8 left make one more block and the
        // empty read one more line: 2046 lines.
        const Received got = ToPrivateFile(Url("/large"));

        EXPECT_TRUE(got.result);
        // Comparing with == keeps a multi-megabyte mismatch out of the message; only the written
        // size is printed.
        EXPECT_TRUE(got.bytes == body) << got.bytes.size() << " bytes written";
        // One line per 513-byte block, the last block shorter, then the empty read.
        EXPECT_EQ(row->written.size(), (size + 512) / 513 + 1);
    }
}

TEST_F(DownloadTest, TheRequestCarriesTheUserAgentNoCacheBypassAndAsksForTheBodyUncompressed)
{
    server.Serve("/file", LocalHttpServer::Body("x"));

    ASSERT_TRUE(ToPrivateFile(Url("/file")).result);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The exact agent text the transfer sends, while neither cache-bypass header may appear.
    EXPECT_EQ(requests[0].Header("User-Agent"), "Mozilla/4.0 (compatible)");
    EXPECT_EQ(requests[0].Header("Cache-Control"), std::nullopt);
    EXPECT_EQ(requests[0].Header("Pragma"), std::nullopt);
    // The announced length then counts the bytes read.
    EXPECT_EQ(requests[0].Header("Accept-Encoding"), "identity");
}

TEST_F(DownloadTest, AFailedTransferSaysWhy)
{
    LocalHttpServer closed;
    const QString closedUrl = QString::fromStdString(closed.Url("/file"));
    // The refused address is named by host and port in the reason, so it is built from the port
    // before that server stops.
    const std::string closedHost = "127.0.0.1:" + std::to_string(closed.Port());
    closed.Stop();
    const std::string host = "127.0.0.1:" + std::to_string(server.Port());

    LocalHttpServer::Reply missing = Reply({"not here"}, "8");
    missing.status = 404;
    server.Serve("/missing", missing);
    server.Serve("/short", Reply({"body text"}, "1000"));
    LocalHttpServer::Reply silentHeaders = Reply({"x"}, "1");
    silentHeaders.holdHeaders = true;
    server.Serve("/silent-headers", silentHeaders);
    LocalHttpServer::Reply silentBody = Reply({std::string(600, 'a'), std::string(400, 'b')}, "1000");
    silentBody.holdBetweenPieces = true;
    server.Serve("/silent-body", silentBody);
    // /big gives no length, /big-announced gets one through Body, and /huge runs one byte past a
    // mebibyte.
    server.Serve("/big", Reply({std::string(1001, 'm')}, std::nullopt));
    server.Serve("/big-announced", LocalHttpServer::Body(std::string(1001, 'm')));
    server.Serve("/huge", LocalHttpServer::Body(std::string((1u << 20) + 1, 'm')));
    server.Serve("/fine", LocalHttpServer::Body("fine"));

    enum class As { File, Lines, LinesUpTo1000, FileUpTo1000 };
    struct Case {
        const char* name;
        QString url;
        As as;
        std::string reason;
    };
    const Case cases[] = {
        {"no address", QString(), As::File, "no address"},
        {"not http", u"file:///etc/hostname"_s, As::Lines,
         "cannot fetch from file:///etc/hostname: not an http or https address"},
        {"nobody listening", closedUrl, As::Lines, "cannot fetch from " + closedHost + ": Connection refused"},
        {"silent before the headers", Url("/silent-headers"), As::File,
         "cannot fetch from " + host + ": the server did not answer"},
        {"error status", Url("/missing"), As::File, "cannot fetch from " + host + ": HTTP 404"},
        {"short body", Url("/short"), As::File, "the transfer from " + host + " failed: Connection closed"},
        {"silent within the body", Url("/silent-body"), As::File,
         "the transfer from " + host + " failed: the server stopped sending"},
        {"manifest over the default limit", Url("/huge"), As::Lines,
         "the transfer from " + host + " failed: larger than the update accepts"},
        {"manifest over a set limit", Url("/big"), As::LinesUpTo1000,
         "the transfer from " + host + " failed: larger than the update accepts"},
        {"file announced over a set limit", Url("/big-announced"), As::FileUpTo1000,
         "the transfer from " + host + " failed: larger than the update accepts"},
        {"a transfer that succeeds clears the reason", Url("/fine"), As::File, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only a server that falls silent meets the short stall limit; every
        // other transfer keeps the default, which a busy machine cannot trip.
        const bool silent = c.url == Url("/silent-headers") || c.url == Url("/silent-body");
        download.SetStallTimeout(silent ? std::chrono::milliseconds(200) : std::chrono::milliseconds(30000));
        // A second transfer limited to 1000 bytes, built per case and reading the same cancel
        // flag.
        Download limited(cancelled);
        limited.SetMaxBytes(1000);
        std::vector<std::string> lines;
        // Each branch names the Download it used, since the reason is read from that transfer's
        // Failure.
        const auto [used, result] = [&]() -> std::pair<Download*, bool> {
            switch (c.as) {
            case As::File:
                return {&download, ToPrivateFile(c.url).result};
            case As::Lines:
                return {&download, download.DownloadToStrings(c.url, lines)};
            case As::LinesUpTo1000:
                return {&limited, limited.DownloadToStrings(c.url, lines)};
            case As::FileUpTo1000:
                return {&limited, IntoPrivateFile(limited, c.url).result};
            }
            return {nullptr, false};
        }();
        // A transfer succeeds exactly when its reason is empty; the last case runs on a download
        // whose earlier transfer failed, so success must clear that reason.
        EXPECT_EQ(result, c.reason.empty());
        EXPECT_EQ(FaultWords::Text(used->Failure()).toStdString(), c.reason);
    }
}

TEST_F(DownloadTest, RedirectsAreFollowed)
{
    // An empty 302 whose Location is a bare path, resolved against the server it came from.
    LocalHttpServer::Reply moved = Reply({}, "0");
    moved.status = 302;
    moved.headers = {{"Location", "/new"}};
    server.Serve("/old", moved);
    server.Serve("/new", LocalHttpServer::Body("moved here"));

    const Received got = ToPrivateFile(Url("/old"));

    EXPECT_TRUE(got.result);
    EXPECT_EQ(got.bytes, "moved here");
}

// Ten redirects are followed; the eleventh is not, and the transfer fails
// without asking for its target.
TEST_F(DownloadTest, RedirectsStopAfterTen)
{
    // Hops 0 to 11 each redirect to the next, and only /hop12 holds a body.
    for (int hop = 0; hop <= 11; ++hop) {
        LocalHttpServer::Reply moved = Reply({}, std::nullopt);
        moved.status = 302;
        moved.headers = {{"Location", "/hop" + std::to_string(hop + 1)}};
        server.Serve("/hop" + std::to_string(hop), moved);
    }
    server.Serve("/hop12", LocalHttpServer::Body("arrived"));
    const auto targetRequests = [this] {
        const auto requests = server.Requests();
        return std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/hop12"; });
    };
    // From /hop2 the chain is ten redirects, hop2 to hop11, and arrives; from /hop1 it is eleven
    // and must fail.
    for (const auto& [first, arrives] : {std::pair{2, true}, std::pair{1, false}}) {
        SCOPED_TRACE(testing::Message() << 12 - first << " redirects");
        const auto before = targetRequests();
        const Received got = ToPrivateFile(Url("/hop" + std::to_string(first)));
        EXPECT_EQ(got.result, arrives);
        EXPECT_EQ(got.bytes, arrives ? "arrived" : "");
        EXPECT_EQ(!download.Failure().code, arrives) << FaultWords::Text(download.Failure()).toStdString();
        // Requests for /hop12 are counted before and after, so the failing chain must never ask
        // for it.
        EXPECT_EQ(targetRequests() - before, arrives ? 1 : 0);
    }
}

// The final response's headers are its own: a Content-Length on each
// redirect is not joined to the final one's. The chain runs many times, as
// the joining showed only now and then.
TEST_F(DownloadTest, AfterRedirectsTheFinalResponsesContentLengthCounts)
{
    // Ten hops, each announcing a length of 0, lead to /hop10, whose body is the 7 bytes of
    // "arrived".
    for (int hop = 0; hop < 10; ++hop) {
        LocalHttpServer::Reply moved = Reply({}, "0");
        moved.status = 302;
        moved.headers = {{"Location", "/hop" + std::to_string(hop + 1)}};
        server.Serve("/hop" + std::to_string(hop), moved);
    }
    server.Serve("/hop10", LocalHttpServer::Body("arrived"));
    qint32 announced = -1;
    // Keeps the length the last Progress signal announced; 7 shows the final response's header
    // alone, not one joined with the redirects' zeros.
    QObject::connect(&download, &Download::Progress, [&announced](qint64, qint32 length) { announced = length; });
    for (int run = 0; run < 50; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        announced = -1;
        // A DownloadError would leave the loop; caught here, it fails this run only.
        try {
            const Received got = IntoPrivateFile(download, Url("/hop0"));
            EXPECT_TRUE(got.result) << FaultWords::Text(download.Failure()).toStdString();
            EXPECT_EQ(got.bytes, "arrived");
        } catch (const DownloadError& error) {
            ADD_FAILURE() << error.what();
        }
        EXPECT_EQ(announced, 7);
    }
}

// A redirect that is not followed fails the transfer with its reason, and
// nothing is read from where it points.
TEST_F(DownloadTest, RedirectsNotFollowedSayWhy)
{
    // Hops 0 to 11 redirect onward with 301, and no hop serves a body.
    for (int hop = 0; hop <= 11; ++hop) {
        LocalHttpServer::Reply moved = Reply({}, "0");
        moved.status = 301;
        moved.headers = {{"Location", "/hop" + std::to_string(hop + 1)}};
        server.Serve("/hop" + std::to_string(hop), moved);
    }
    const QString secret = folder.filePath(u"secret.txt"_s);
    Write(secret, "local file");
    // From /start, going to /hop2 makes eleven redirects in all, /start plus hop2 to hop11; a file
    // address must be refused without reading the local file; with no Location the 307 itself
    // becomes the failure code.
    const struct {
        const char* name;
        std::string location;  // empty: no Location
        std::error_code code;
    } cases[] = {
        {"eleven redirects", "/hop2", TransferRefusal::TooManyRedirects},
        {"a local file", "file://" + secret.toStdString(), TransferRefusal::RedirectNotHttp},
        {"no Location", "", std::error_code(307, HttpStatusCategory())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer::Reply moved = Reply({"body of the redirect"}, std::nullopt);
        moved.status = 307;
        if (!c.location.empty())
            moved.headers = {{"Location", c.location}};
        server.Serve("/start", moved);
        const Received got = ToPrivateFile(Url("/start"));
        EXPECT_FALSE(got.result);
        EXPECT_EQ(got.bytes, "");
        // Every case fails while requesting, before any body is taken, so the file stays empty.
        EXPECT_EQ(download.Failure().doing, Doing::Request);
        EXPECT_EQ(download.Failure().code, c.code);
    }
}

// A header the test names is sent once, in place of the server's own.
TEST(LocalHttpServerTest, AHeaderNamedByTheTestReplacesTheServersOwn)
{
    LocalHttpServer server;
    LocalHttpServer::Reply reply = LocalHttpServer::Body("0123");
    reply.headers = {{"Content-Length", "4"}, {"Content-Type", "text/plain"}};
    server.Serve("/file", reply);
    // Plain Qt networking with no Download, so only the server's headers are under test.
    QNetworkAccessManager manager;
    const std::unique_ptr<QNetworkReply> got(
        manager.get(QNetworkRequest(QUrl(QString::fromStdString(server.Url("/file"))))));
    QEventLoop loop;
    QObject::connect(got.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop runs only if the reply has not finished yet, since a finished signal already sent
    // would never quit it.
    if (!got->isFinished())
        loop.exec();
    EXPECT_EQ(got->rawHeader("Content-Length").toStdString(), "4");
    EXPECT_EQ(got->rawHeader("Content-Type").toStdString(), "text/plain");
    EXPECT_EQ(got->readAll().toStdString(), "0123");
}

// A file whose writes fail (the device /dev/full refuses every byte) ends
// the transfer as failed, with the reason.
TEST_F(DownloadTest, AFileThatCannotBeWrittenFailsTheTransfer)
{
    // Opened Unbuffered so each write goes straight to the device, and the failure shows at the
    // write rather than at a later flush; without the device the test is skipped.
    QFile full(u"/dev/full"_s);
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        GTEST_SKIP() << "no /dev/full here";
    }
    server.Serve("/file", LocalHttpServer::Body(std::string(100000, 'x')));
    // DownloadToFile writes into an already open QFile, here the device itself.
    EXPECT_FALSE(download.DownloadToFile(Url("/file"), full));
    const std::string reason = FaultWords::Text(download.Failure()).toStdString();
#ifdef _WIN32
    // Wine lends its programs the Unix device; the reason is in Windows's words.
    EXPECT_TRUE(reason.starts_with("cannot write /dev/full: Disk full")) << reason;
#else
    EXPECT_EQ(reason, "cannot write /dev/full: No space left on device");
#endif
}

}  // namespace
}  // namespace varolis
