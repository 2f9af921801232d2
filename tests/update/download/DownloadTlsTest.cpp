// Transfers over HTTPS against a TLS server on 127.0.0.1 whose certificates the
// test makes: a server whose certificate leads to an authority the test adds
// to Qt's default TLS configuration works like a plain one; any certificate
// fault fails the transfer, with the fault named; https never leads to http.
#include "update/Download.h"

#include "platform/PrivateFile.h"
#include "tests/support/FileContents.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/PrivateDownload.h"
#include "tests/support/TestCertificates.h"
#include "update/FaultWords.h"
#include "update/ProgressRow.h"

#include <QDir>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace varolis {
namespace {

using test::LocalHttpServer;
using test::TestCertificates;

// The test's authority is trusted for the length of one test, through Qt's
// default TLS configuration, which every new request starts from.
class DownloadTlsTest : public testing::Test {
protected:
    // system_ is taken before the body replaces the default, and the body adds the authority to a
    // copy, so system_ keeps the untouched original for the destructor.
    DownloadTlsTest() : system_(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = system_;
        // fromData returns a list, so every certificate in the authority's PEM text is added, not
        // only the first.
        trusting.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(certificates.AuthorityPem())));
        QSslConfiguration::setDefaultConfiguration(trusting);
        // The expected progress texts use a comma as decimal separator, as in 0,98 Ko.
        locale.decimalSeparator = ",";
    }
    // The default is process-wide, so without restoring it later tests would still trust the
    // test's authority.
    ~DownloadTlsTest() override { QSslConfiguration::setDefaultConfiguration(system_); }

    void SetUp() override
    {
        if (!TestCertificates::Available()) {
            GTEST_SKIP() << TestCertificates::UnavailableReason;
        }
    }

    static QString Url(const LocalHttpServer& server, std::string_view path)
    {
        return QString::fromStdString(server.Url(path));
    }
    // Where the received file is created, under a private name, as the
    // update dialog creates the new program.
    std::filesystem::path Stem() const
    {
        return QDir(folder.path()).filePath(QStringLiteral("varolis.new")).toStdU16String();
    }

    const TestCertificates certificates;
    LocaleFormat locale;
    bool cancelled = false;
    // download is given cancelled when built; cancelled is declared above it, so it exists by
    // then.
    Download download{cancelled};
    QTemporaryDir folder;

private:
    QSslConfiguration system_;
};

TEST_F(DownloadTlsTest, AServerCertifiedByATrustedAuthorityServesManifestAndFile)
{
    LocalHttpServer server(certificates.Server(TestCertificates::Sound));
    // rfind at position 0 is a prefix test, so this fails if the server URL is not https.
    ASSERT_EQ(server.Url("/").rfind("https://", 0), 0u);
    // The manifest has CRLF line ends; the expected lines hold no carriage return, so it is
    // dropped with the line feed.
    server.Serve("/Update.xml", LocalHttpServer::Body("<TERVANE>\r\n</TERVANE>"));
    const std::string body(1000, 'x');
    server.Serve("/varolis", LocalHttpServer::Body(body));

    std::vector<std::string> lines;
    EXPECT_TRUE(download.DownloadToStrings(Url(server, "/Update.xml"), lines))
        << FaultWords::Text(download.Failure()).toStdString();
    EXPECT_EQ(lines, (std::vector<std::string>{"<TERVANE>", "</TERVANE>"}));

    QTreeWidget list;
    // The tree takes ownership of an item created with it as parent and deletes it.
    auto* row = new QTreeWidgetItem(&list);
    PrivateFile file(Stem());
    {
        // The progress row is ended with this block, before its text is checked; 1000 bytes are
        // 1000/1024 = 0.977 Ko, shown as 0,98 Ko.
        const ProgressRow progress(download, *row, locale);
        EXPECT_TRUE(test::DownloadToPrivateFile(download, Url(server, "/varolis"), file))
            << FaultWords::Text(download.Failure()).toStdString();
    }
    file.Close();
    EXPECT_EQ(test::ReadText(file.Path()), body);
    EXPECT_EQ(row->text(0).toStdString(), "Download : 100% (0,98 Ko/0,98 Ko)");
}

TEST_F(DownloadTlsTest, CancelStopsAnHttpsTransferAfterTheBlockAtHand)
{
    LocalHttpServer server(certificates.Server(TestCertificates::Sound));
    LocalHttpServer::Reply reply = LocalHttpServer::Body(std::string(2000, 'c'));
    // Two 1000-byte pieces, the second held by the server until Release, so when Progress first
    // fires only the first block can have arrived.
    reply.pieces = {std::string(1000, 'c'), std::string(1000, 'c')};
    reply.holdBetweenPieces = true;
    server.Serve("/varolis", reply);
    QTreeWidget list;
    auto* row = new QTreeWidgetItem(&list);
    const ProgressRow progress(download, *row, locale);
    // The handler raises the flag before releasing the server, so the transfer has to stop on the
    // flag, not on a stalled server.
    QObject::connect(&download, &Download::Progress, [&] {
        cancelled = true;  // after the first block
        server.Release();
    });

    PrivateFile file(Stem());
    // The cancelled transfer still returns true, keeping the 513 bytes read before the flag was
    // seen.
    EXPECT_TRUE(test::DownloadToPrivateFile(download, Url(server, "/varolis"), file));
    file.Close();
    // 513 of 2000 bytes is 25.65%, shown as 26%; 2000/1024 = 1.953 Ko, shown as 1,95 Ko.
    EXPECT_EQ(row->text(0).toStdString(), "Download : 26% (0,5 Ko/1,95 Ko)");
    EXPECT_EQ(test::ReadText(file.Path()), std::string(513, 'c'));
}

TEST_F(DownloadTlsTest, ACertificateFaultFailsTheTransferAndNamesTheFault)
{
    struct Row {
        const char* what;
        TestCertificates::Kind kind;
        const char* named;  // in the reason, as the TLS layer names the fault
    };
    const Row rows[] = {
        {"self-signed", TestCertificates::SelfSigned, "self-signed"},
        {"expired", TestCertificates::Expired, "expired"},
        {"issued for another host", TestCertificates::WrongHost, "host name"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LocalHttpServer server(certificates.Server(row.kind));
        server.Serve("/Update.xml", LocalHttpServer::Body("<TERVANE/>"));
        // The list starts non-empty so a failed transfer is shown to leave the caller's lines
        // untouched.
        std::vector<std::string> lines{"kept"};

        EXPECT_FALSE(download.DownloadToStrings(Url(server, "/Update.xml"), lines));

        EXPECT_EQ(lines, std::vector<std::string>{"kept"});
        EXPECT_TRUE(FaultWords::Text(download.Failure()).contains(QLatin1StringView(row.named), Qt::CaseInsensitive))
            << FaultWords::Text(download.Failure()).toStdString();
        EXPECT_TRUE(server.Requests().empty()) << "no request may pass a refused handshake";
    }
}

TEST_F(DownloadTlsTest, ARedirectFromHttpsToHttpIsRefused)
{
    LocalHttpServer plain;
    plain.Serve("/Update.xml", LocalHttpServer::Body("<TERVANE/>"));
    LocalHttpServer secure(certificates.Server(TestCertificates::Sound));
    LocalHttpServer::Reply redirect;
    redirect.status = 302;
    redirect.contentLength = "0";
    redirect.headers = {{"Location", plain.Url("/Update.xml")}};
    secure.Serve("/Update.xml", redirect);
    std::vector<std::string> lines{"kept"};

    EXPECT_FALSE(download.DownloadToStrings(Url(secure, "/Update.xml"), lines));
    EXPECT_EQ(lines, std::vector<std::string>{"kept"});
    // The failure must be the specific redirect refusal, and the plain server must record no
    // request, so the redirect was never followed.
    EXPECT_EQ(download.Failure().code, TransferRefusal::RedirectToHttp);
    EXPECT_TRUE(plain.Requests().empty());
    EXPECT_EQ(secure.Requests().size(), 1u);
}

}  // namespace
}  // namespace varolis
