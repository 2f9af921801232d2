// End-to-end runs of the update dialog: a real HTTP server on 127.0.0.1 serves
// a manifest and a build signed with a key made for the run; the dialog
// updates a copy of an older build in a folder of its own. The test answers
// the dialog's message boxes and clicks its button as a user would.
#include "update/InternetUpdateDlg.h"

#include "platform/ShellOpen.h"
#include "tests/support/FileContents.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MinisignKeyPair.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestCertificates.h"
#include "update/UpdateSettings.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/mount.h>
#endif

namespace varolis {
namespace {
namespace fs = std::filesystem;
using test::LocalHttpServer;
using namespace Qt::StringLiterals;

constexpr char Program[] = "varolis";
constexpr char OldVersion[] = "1.0.0.2";
constexpr char NewVersion[] = "1.0.0.3";
const QString DateText = u"17/12/2026 02:00"_s;
const QString Caption = u"Tervane Internet update"_s;

using test::ReadText;
using test::WriteText;

// Runs a tool to its end; fails the test with its output when it does not succeed.
void RunTool(const char* program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromUtf8(program), arguments);
    ASSERT_TRUE(process.waitForFinished(30000)) << program;
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(process.exitCode(), 0) << program << ": " << process.readAll().toStdString();
}

QString Q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Keys, signed builds and manifests made once for all tests.
class SignedBuilds {
public:
    SignedBuilds()
    {
        MakeKey("trusted");
        MakeKey("other");
        Sign("trusted", UPDATE_TARGET_NEW, NewVersion, "signed.bin");
        Sign("trusted", UPDATE_TARGET_NEWER, "1.0.0.4", "signed-newer.bin");
        Sign("other", UPDATE_TARGET_NEW, NewVersion, "signed-by-other-key.bin");
    }

    // The one-line base64 form of a public key, as the installation holds it.
    std::string PublicKey(const std::string& name) const
    {
        std::ifstream in(folder_ / (name + ".pub"));
        std::string comment, key;
        std::getline(in, comment);
        std::getline(in, key);
        return key;
    }
    std::string Bytes(const std::string& file) const { return ReadText(folder_ / file); }

    // A manifest offering `version` of `program` at `url`, written by the release tool.
    std::string Manifest(const std::string& program, const std::string& version, const std::string& url) const
    {
        const fs::path file = folder_ / ("Update-" + std::to_string(manifests_++) + ".xml");
        RunTool(VAROLIS_RELEASE_TOOL, {u"manifest"_s, u"--program"_s, QString::fromStdString(program), u"--version"_s,
                                       QString::fromStdString(version), u"--url"_s, QString::fromStdString(url),
                                       u"--date"_s, DateText, Q(file)});
        return ReadText(file);
    }

private:
    void MakeKey(const std::string& name)
    {
        test::WriteMinisignKeyPair(folder_ / (name + ".pub"), folder_ / (name + ".key"));
    }
    void Sign(const std::string& key, const char* build, const std::string& version, const std::string& output)
    {
        RunTool(VAROLIS_RELEASE_TOOL,
                {u"sign"_s, u"--secret-key"_s, Q(folder_ / (key + ".key")), u"--program"_s, QString::fromUtf8(Program),
                 u"--version"_s, QString::fromStdString(version), QString::fromUtf8(build), Q(folder_ / output)});
    }

    const test::ScratchFolder scratch_{"dialog-keys"};
    const fs::path folder_ = scratch_.path();
    mutable int manifests_ = 0;
};

struct Line {
    QString text;
    int icon;
    bool operator==(const Line&) const = default;
};

void PrintTo(const Line& line, std::ostream* out)
{
    *out << "{\"" << line.text.toStdString() << "\", " << line.icon << "}";
}

// What a run of the dialog showed.
struct Outcome {
    std::vector<Line> lines;      // the status lines when the run ended
    QString button;               // Button1's caption then
    bool closedByItself = false;  // the modal run ended without the test closing the window
    // "question: text", "information: text", "critical: text"; " (over a hidden dialog)"
    // is appended when the dialog was not visible behind the box.
    std::vector<QString> boxes;
    bool timedOut = false;
};

// How the test acts on the dialog.
struct Script {
    QMessageBox::StandardButton confirmation = QMessageBox::Ok;
    // Asked at every look at the dialog while it is open; the first time it
    // gives true, the test acts: it clicks Button1 unless `act` says otherwise.
    std::function<bool(const Outcome&)> actWhen;
    std::function<void(TFormInternetUpdate&)> act;
};

QString KindOf(const QMessageBox& box)
{
    switch (box.icon()) {
    case QMessageBox::Question:
        return u"question"_s;
    case QMessageBox::Information:
        return u"information"_s;
    case QMessageBox::Critical:
        return u"critical"_s;
    default:
        return u"other"_s;
    }
}

void TakeLines(TFormInternetUpdate& dialog, Outcome& outcome)
{
    const auto* list = dialog.findChild<QTreeWidget*>(u"ListView1"_s);
    outcome.lines.clear();
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        outcome.lines.push_back({item->text(0), TFormInternetUpdate::IconOf(item)});
    }
    outcome.button = dialog.findChild<QPushButton*>(u"Button1"_s)->text();
}

// Shows the update dialog for `target` and plays the user: answers each
// message box, clicks Button1 when the script says so, and closes the window
// with Button1 once the sequence has ended with the window open (`atEnd`, when
// given, looks at it first).
Outcome RunDialog(const fs::path& target, const Script& script,
                  const std::function<void(TFormInternetUpdate&)>& atEnd = {})
{
    Outcome outcome;
    QPointer<TFormInternetUpdate> dialog;
    QPointer<QMessageBox> answered;
    bool acted = false;
    bool errorAnswered = false;
    bool closing = false;
    QElapsedTimer clock;
    clock.start();

    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!dialog) {
            dialog = qobject_cast<TFormInternetUpdate*>(modal);
            if (dialog) {
                QObject::connect(dialog, &QDialog::finished, [&] { TakeLines(*dialog, outcome); });
            }
        }
        if (dialog) {
            TakeLines(*dialog, outcome);
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (clock.elapsed() > 20000) {  // a hung run ends as a failure, not as a hang
            outcome.timedOut = true;
            if (box) {
                box->reject();
            } else if (dialog) {
                dialog->setProperty("Cancelled", true);  // stops a transfer that hangs
                dialog->reject();
            }
            return;
        }
        if (box) {
            if (box == answered) {
                return;
            }
            answered = box;
            outcome.boxes.push_back(KindOf(*box) + u": "_s + box->text() +
                                    (dialog && !dialog->isVisible() ? u" (over a hidden dialog)"_s : u""_s));
            if (box->icon() == QMessageBox::Critical) {
                errorAnswered = true;
            }
            const auto button = box->icon() == QMessageBox::Question ? script.confirmation : QMessageBox::Ok;
            QTest::mouseClick(box->button(button), Qt::LeftButton);
            return;
        }
        if (!dialog || modal != dialog) {
            return;
        }
        auto* button1 = dialog->findChild<QPushButton*>(u"Button1"_s);
        if (script.actWhen && !acted && script.actWhen(outcome)) {
            acted = true;
            if (script.act) {
                script.act(*dialog);
            } else {
                QTest::mouseClick(button1, Qt::LeftButton);
            }
        } else if (!closing && (outcome.button == u"Close"_s || errorAnswered)) {
            closing = true;
            if (atEnd) {
                atEnd(*dialog);
            }
            QTest::mouseClick(button1, Qt::LeftButton);
        }
    });
    driver.start();
    ShowInternetUpdate(nullptr, Q(target));
    driver.stop();
    outcome.closedByItself = !closing;
    return outcome;
}

// Whether `text` matches `pattern`, in which each '*' stands for any text.
bool Matches(const QString& text, const QString& pattern)
{
    QStringList parts = pattern.split(u'*');
    for (QString& part : parts) {
        part = QRegularExpression::escape(part);
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(parts.join(u".*"_s))).match(text).hasMatch();
}

// Compares status lines; a '*' in an expected text stands for any text.
void ExpectLines(const std::vector<Line>& actual, const std::vector<Line>& expected)
{
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE("line " + std::to_string(row + 1));
        const QString& text = expected[row].text;
        if (text.contains(u'*')) {
            EXPECT_TRUE(Matches(actual[row].text, text))
                << actual[row].text.toStdString() << " ~ " << text.toStdString();
        } else {
            EXPECT_EQ(actual[row].text.toStdString(), text.toStdString());
        }
        EXPECT_EQ(actual[row].icon, expected[row].icon) << actual[row].text.toStdString();
    }
}

// The fixture's members are public, so each row of the table of ends below
// can set its own scene.
class InternetUpdateDialog : public ::testing::Test {
public:
    static void SetUpTestSuite() { builds = new SignedBuilds; }
    static void TearDownTestSuite()
    {
        delete builds;
        builds = nullptr;
    }

    void SetUp() override
    {
        savedSettings = InstallationUpdateSettings();
        Prepare();
    }
    void TearDown() override
    {
        server.reset();
        InstallationUpdateSettings() = savedSettings;
    }

    // A fresh server and folder: the target is a copy of the old build, the
    // server offers the new build, signed with the trusted key.
    void Prepare()
    {
        server = std::make_unique<LocalHttpServer>();
        folder = scratch.emplace("dialog").path();
        target = folder / Program;
        fs::copy_file(UPDATE_TARGET_OLD, target);
        fs::permissions(target, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        oldBytes = ReadText(target);
        InstallationUpdateSettings() = {server->Url("/Update.xml"), builds->PublicKey("trusted")};
        ServeManifest(Program, NewVersion, server->Url("/varolis.signed"));
        ServeBuild("signed.bin");
    }

    void ServeManifest(const std::string& program, const std::string& version, const std::string& url)
    {
        server->Serve("/Update.xml", LocalHttpServer::Body(builds->Manifest(program, version, url)));
    }
    // A manifest as a hostile server might write it: DATETIME holds `date`.
    void ServeHostileManifest(const std::string& date)
    {
        std::string text = builds->Manifest(Program, NewVersion, server->Url("/varolis.signed"));
        const std::string ours = DateText.toStdString();
        text.replace(text.find(ours), ours.size(), date);
        server->Serve("/Update.xml", LocalHttpServer::Body(text));
    }
    void ServeBuild(const std::string& file)
    {
        server->Serve("/varolis.signed", LocalHttpServer::Body(builds->Bytes(file)));
    }

    // The manifest's headers, or the second piece of the build, wait until the test releases them.
    void HoldManifest()
    {
        LocalHttpServer::Reply held =
            LocalHttpServer::Body(builds->Manifest(Program, NewVersion, server->Url("/varolis.signed")));
        held.holdHeaders = true;
        server->Serve("/Update.xml", held);
    }
    void HoldBuild()
    {
        const std::string bytes = builds->Bytes("signed.bin");
        LocalHttpServer::Reply held = LocalHttpServer::Body(bytes);
        held.pieces = {bytes.substr(0, 4096), bytes.substr(4096)};
        held.holdBetweenPieces = true;
        server->Serve("/varolis.signed", held);
    }
    // The moments a script acts at: the manifest asked for, the build coming in.
    std::function<bool(const Outcome&)> ManifestRequested()
    {
        return [this](const Outcome&) { return server->Requests().size() == 1; };
    }
    std::function<bool(const Outcome&)> Downloading()
    {
        return [this](const Outcome& seen) {
            return seen.lines.size() == 5 && seen.lines[4].text.startsWith(u"Download : "_s) &&
                   server->Requests().size() == 2;
        };
    }

    // Names in the folder other than the target.
    std::vector<std::string> OtherFiles() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path() != target) {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static inline SignedBuilds* builds = nullptr;
    UpdateSettings savedSettings;
    std::unique_ptr<LocalHttpServer> server;
    std::optional<test::ScratchFolder> scratch;
    fs::path folder, target;
    std::string oldBytes;
};

const QString Offered = u"%1 (%2)"_s.arg(QString::fromUtf8(NewVersion), DateText);
const std::vector<Line> UpToConfirmation = {
    {u"Contact update server"_s, 1},
    {u"Update version : varolis "_s + Offered, 1},
    {u"Current version  : varolis 1.0.0.2"_s, 1},
    {u"Update varolis 1.0.0.2 to "_s + Offered + u" ?"_s, 1},
};
const QString Confirmation = u"question: "_s + Caption + u"\r"_s + UpToConfirmation[3].text;
const std::vector<Line> ConfirmationRefused = {
    UpToConfirmation[0], UpToConfirmation[1], UpToConfirmation[2], {UpToConfirmation[3].text + u" canceled"_s, 2}};

std::vector<Line> Then(std::vector<Line> lines, const std::vector<Line>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

TEST_F(InternetUpdateDialog, UpdatesStartsTheNewBuildAndEndsTheApplication)
{
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Outcome outcome;
    QTimer fallback;  // ends the application's loop if the dialog does not
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    QTimer::singleShot(0, [&] {
        outcome = RunDialog(target, {});
        fallback.start(500);
    });
    const int exitCode = QApplication::exec();
    fallback.stop();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);

    EXPECT_EQ(exitCode, 0) << "the dialog did not end the application";
    EXPECT_FALSE(outcome.timedOut);
    ExpectLines(outcome.lines, Then(UpToConfirmation, {{u"Download : 100% (*"_s, 1}, {u"Update files"_s, 1}}));
    EXPECT_EQ(outcome.boxes, (std::vector<QString>{Confirmation, u"information: Successful Update"_s}));

    EXPECT_TRUE(ReadText(target) == builds->Bytes("signed.bin")) << "the new build is not in place";
    EXPECT_TRUE(ReadText(folder / "varolis.1.0.0.2.old") == oldBytes) << "the old build was not kept";
#ifndef _WIN32  // Windows files have no permission to run
    EXPECT_NE(fs::status(target).permissions() & fs::perms::owner_exec, fs::perms::none);
#endif

    const fs::path marker = folder / "varolis.started";
    QElapsedTimer clock;
    clock.start();
    while (!fs::exists(marker) && clock.elapsed() < 10000) {
        QTest::qWait(10);
    }
    EXPECT_TRUE(fs::exists(marker)) << "the new build was not started";
    EXPECT_EQ(OtherFiles(), (std::vector<std::string>{"varolis.1.0.0.2.old", "varolis.started"}));
}

// One way the sequence ends without an update. `arrange` sets the scene in
// the fresh folder and server of its test and says how the test plays the user.
#ifdef _WIN32
// Windows refuses the move onto a folder in words of its own.
const QString KeptNameTakenByAFolder = u"Update files : cannot keep the old program: cannot rename * to *"_s;
#else
const QString KeptNameTakenByAFolder =
    u"Update files : cannot keep the old program: cannot rename */varolis.1.0.0.2.old.partial to */varolis.1.0.0.2.old: Is a directory"_s;
#endif

struct EndRow {
    const char* name;
    std::function<Script(InternetUpdateDialog&)> arrange;
    std::vector<Line> lines;
    QString button;
    bool closedByItself;            // else the window stayed open until the test closed it
    std::vector<QString> boxes;     // a '*' stands for any text
    std::vector<std::string> left;  // names in the folder besides the target
};

void PrintTo(const EndRow& row, std::ostream* out)
{
    *out << row.name;
}

// The row's name as a test name: its words capitalised and joined.
std::string TestName(const ::testing::TestParamInfo<EndRow>& info)
{
    std::string name;
    bool wordStart = true;
    for (const char c : std::string_view(info.param.name)) {
        const bool alphanumeric = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (alphanumeric) {
            name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        }
        wordStart = !alphanumeric;
    }
    return name;
}

const fs::path KeptOld = "varolis.1.0.0.2.old";
// A cancelled download keeps the progress it had made.
// The builds' size is written in Ko or Mo, as it falls (the Windows builds
// carry more).
const QString CancelledDownload = u"Download : *% (* Ko/* *o) — canceled"_s;

const EndRow EndRows[] = {
    {"no access to the server",
     [](InternetUpdateDialog&) {
         LocalHttpServer closed;
         closed.Stop();
         InstallationUpdateSettings().manifestUrl = closed.Url("/Update.xml");
         return Script{};
     },
     {{u"Contact update server : !NO ACCESS! — cannot fetch from 127.0.0.1:*: Connection refused"_s, 2}},
     u"Close"_s,
     false,
     {},
     {}},
    {"manifest not on the server",
     [](InternetUpdateDialog& t) {
         InstallationUpdateSettings().manifestUrl = t.server->Url("/missing");
         return Script{};
     },
     {{u"Contact update server : !NO ACCESS! — cannot fetch from 127.0.0.1:*: HTTP 404"_s, 2}},
     u"Close"_s,
     false,
     {},
     {}},
    {"manifest behind too many redirects",
     [](InternetUpdateDialog& t) {
         for (int hop = 0; hop <= 10; ++hop) {
             LocalHttpServer::Reply moved;
             moved.status = 302;
             moved.headers = {{"Location", "/hop" + std::to_string(hop + 1)}};
             t.server->Serve("/hop" + std::to_string(hop), moved);
         }
         InstallationUpdateSettings().manifestUrl = t.server->Url("/hop0");
         return Script{};
     },
     {{u"Contact update server : !NO ACCESS! — cannot fetch from 127.0.0.1:*: too many redirects"_s, 2}},
     u"Close"_s,
     false,
     {},
     {}},
    {"program not in the manifest",
     [](InternetUpdateDialog& t) {
         t.ServeManifest("Other", NewVersion, t.server->Url("/varolis.signed"));
         return Script{};
     },
     {{u"Contact update server"_s, 1}, {u"No update version : varolis"_s, 2}},
     u"Close"_s,
     false,
     {},
     {}},
    {"no update needed",
     [](InternetUpdateDialog& t) {
         t.ServeManifest(Program, OldVersion, t.server->Url("/varolis.signed"));
         return Script{};
     },
     {{u"Contact update server"_s, 1},
      {u"Update version : varolis 1.0.0.2 ("_s + DateText + u")"_s, 1},
      {u"Current version  : varolis 1.0.0.2"_s, 1},
      {u"No need update"_s, 1}},
     u"Close"_s,
     false,
     {},
     {}},
    {"an offer older number by number, newer by the digit rule",
     [](InternetUpdateDialog& t) {
         t.ServeManifest(Program, "0.99.99.99", t.server->Url("/varolis.signed"));
         return Script{};
     },
     {{u"Contact update server"_s, 1},
      {u"Update version : varolis 0.99.99.99 ("_s + DateText + u")"_s, 1},
      {u"Current version  : varolis 1.0.0.2"_s, 1},
      {u"Compare versions : 0.99.99.99 is older than the running 1.0.0.2; nothing was changed"_s, 2}},
     u"Close"_s,
     false,
     {},
     {}},
    {"confirmation refused",
     [](InternetUpdateDialog&) {
         return Script{QMessageBox::Cancel, {}, {}};
     },
     ConfirmationRefused,
     u"Cancel"_s,
     true,
     {Confirmation},
     {}},
    {"a killed update's leftovers are gone before the question",
     [](InternetUpdateDialog& t) {
         // The lock file, a private new file and a cut-off kept copy, as a kill
         // leaves them; a name that is not the update's own stays.
         for (const char* name :
              {"varolis.lock", "varolis.new-AbCdEfGh12", "varolis.1.0.0.2.old.partial", "varolis.new-notours"}) {
             WriteText(t.folder / name, "left");
         }
         return Script{QMessageBox::Cancel, {}, {}};
     },
     ConfirmationRefused,
     u"Cancel"_s,
     true,
     {Confirmation},
     {"varolis.new-notours"}},
    {"own version unreadable, confirmation refused",
     [](InternetUpdateDialog& t) {
         WriteText(t.target, "#!/bin/sh\nexit 0\n");
         return Script{QMessageBox::Cancel, {}, {}};
     },
     {UpToConfirmation[0],
      UpToConfirmation[1],
      {u"Current version : varolis ?.?.?.?"_s, 2},
      {u"Update varolis  to "_s + Offered + u" ? canceled"_s, 2}},
     u"Cancel"_s,
     true,
     {u"question: "_s + Caption + u"\rUpdate varolis  to "_s + Offered + u" ?"_s},
     {}},
    {"cancel during the manifest download",
     [](InternetUpdateDialog& t) {
         t.HoldManifest();
         return Script{QMessageBox::Ok, t.ManifestRequested(), {}};
     },
     {{u"Contact update server"_s, 1}, {u"No update version : varolis"_s, 2}},
     u"Close"_s,
     true,
     {},
     {}},
    {"cancel during the file download",
     [](InternetUpdateDialog& t) {
         t.HoldBuild();
         return Script{QMessageBox::Ok, t.Downloading(), {}};
     },
     Then(UpToConfirmation, {{CancelledDownload, 2}}),
     u"Close"_s,
     true,
     {Confirmation},
     {}},
    {"Esc during the file download",
     [](InternetUpdateDialog& t) {
         t.HoldBuild();
         return Script{QMessageBox::Ok, t.Downloading(),
                       [](TFormInternetUpdate& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }};
     },
     Then(UpToConfirmation, {{CancelledDownload, 2}}),
     u"Close"_s,
     true,
     {Confirmation},
     {}},
    {"close box during the manifest download",
     [](InternetUpdateDialog& t) {
         t.HoldManifest();
         return Script{QMessageBox::Ok, t.ManifestRequested(), [](TFormInternetUpdate& dialog) { dialog.close(); }};
     },
     {{u"Contact update server"_s, 1}, {u"No update version : varolis"_s, 2}},
     u"Close"_s,
     true,
     {},
     {}},
    {"close box during the file download",
     [](InternetUpdateDialog& t) {
         t.HoldBuild();
         return Script{QMessageBox::Ok, t.Downloading(), [](TFormInternetUpdate& dialog) { dialog.close(); }};
     },
     Then(UpToConfirmation, {{CancelledDownload, 2}}),
     u"Close"_s,
     true,
     {Confirmation},
     {}},
    {"file not on the server",
     [](InternetUpdateDialog& t) {
         t.ServeManifest(Program, NewVersion, t.server->Url("/missing"));
         return Script{};
     },
     Then(UpToConfirmation, {{u"Download : cannot fetch from 127.0.0.1:*: HTTP 404"_s, 2}}),
     u"Close"_s,
     false,
     {Confirmation},
     {}},
    {"a folder nobody can create files in, root included, is found before asking",
     [](InternetUpdateDialog& t) {
         t.target = "/proc/self/comm";
         t.ServeManifest("comm", NewVersion, t.server->Url("/varolis.signed"));
         return Script{};
     },
     {{u"Contact update server"_s, 1},
      {u"Update version : comm "_s + Offered, 1},
      {u"Current version : comm ?.?.?.?"_s, 2},
      {u"Update comm  to "_s + Offered, 1},
      {u"Update files : cannot add files to the folder /proc/self: *"_s, 2}},
     u"Close"_s,
     false,
     {},
     {Program}},
    {"a folder other users can write in is found before asking",
     [](InternetUpdateDialog& t) {
         fs::permissions(t.folder, fs::perms::others_write | fs::perms::others_exec, fs::perm_options::add);
         return Script{};
     },
     {UpToConfirmation[0],
      UpToConfirmation[1],
      UpToConfirmation[2],
      {u"Update varolis 1.0.0.2 to "_s + Offered, 1},
      {u"Update files : other users can write in the folder *, so they could change the program; nothing was changed"_s,
       2}},
     u"Close"_s,
     false,
     {},
     {}},
    {"file signed with another key",
     [](InternetUpdateDialog& t) {
         t.ServeBuild("signed-by-other-key.bin");
         return Script{};
     },
     Then(UpToConfirmation, {{u"Download : 100% (*) — refused (untrusted key)"_s, 2}}),
     u"Close"_s,
     false,
     {Confirmation},
     {}},
    {"another version than offered",
     [](InternetUpdateDialog& t) {
         t.ServeBuild("signed-newer.bin");
         return Script{};
     },
     Then(UpToConfirmation, {{u"Download : 100% (*) — refused (signed for another version)"_s, 2}}),
     u"Close"_s,
     false,
     {Confirmation},
     {}},
    {"a link at the new path is neither written through nor used",
     [](InternetUpdateDialog& t) {
         WriteText(t.folder / "outside", "precious");
         fs::create_symlink(t.folder / "outside", t.folder / "varolis.new");
         t.ServeBuild("signed-by-other-key.bin");
         return Script{};
     },
     Then(UpToConfirmation, {{u"Download : 100% (*) — refused (untrusted key)"_s, 2}}),
     u"Close"_s,
     false,
     {Confirmation},
     {"outside", "varolis.new"}},
    {"the old file cannot be kept",
     [](InternetUpdateDialog& t) {
         // Taken by a folder that is not empty: this fails for every user, root included.
         fs::create_directory(t.folder / KeptOld);
         WriteText(t.folder / KeptOld / "inside", "kept");
         return Script{};
     },
     Then(UpToConfirmation, {{u"Download : 100% (*"_s, 1}, {KeptNameTakenByAFolder, 2}}),
     u"Close"_s,
     false,
     {Confirmation},
     {KeptOld.string()}},
    {"a 900 KB date is shown cut to a line",
     [](InternetUpdateDialog& t) {
         t.ServeHostileManifest(std::string(900 * 1024, '7'));
         return Script{QMessageBox::Cancel, {}, {}};
     },
     {UpToConfirmation[0],
      {u"Update version : varolis 1.0.0.3 ("_s + QString(63, u'7') + u"…)"_s, 1},
      UpToConfirmation[2],
      {u"Update varolis 1.0.0.2 to 1.0.0.3 ("_s + QString(63, u'7') + u"…) ? canceled"_s, 2}},
     u"Cancel"_s,
     true,
     {u"question: "_s + Caption + u"\rUpdate varolis 1.0.0.2 to 1.0.0.3 ("_s + QString(63, u'7') + u"…) ?"_s},
     {}},
    {"direction and control characters in the date are left out",
     [](InternetUpdateDialog& t) {
         // A right-to-left override, a first strong isolate, a zero-width space and a C1 control.
         t.ServeHostileManifest("17/12/2026\u202E 02:00\u2068\u200B\u0085");
         return Script{QMessageBox::Cancel, {}, {}};
     },
     ConfirmationRefused,
     u"Cancel"_s,
     true,
     {Confirmation},
     {}},
    {"error inside a step: bad Content-Length",
     [](InternetUpdateDialog& t) {
         LocalHttpServer::Reply bad = LocalHttpServer::Body(t.builds->Bytes("signed.bin"));
         bad.contentLength = "12abc";
         t.server->Serve("/varolis.signed", bad);
         return Script{};
     },
     Then(UpToConfirmation, {{u"Download"_s, 0}}),
     u"Cancel"_s,
     false,
     {Confirmation, u"critical: *Content-Length*"_s},
     {}},
    {"a 900 KB address and a bidi-laden Content-Length make a short box in order",
     [](InternetUpdateDialog& t) {
         std::string text = t.builds->Manifest(Program, NewVersion, t.server->Url("/varolis.signed"));
         const std::string url = t.server->Url("/varolis.signed");
         // In the fragment, which no request carries: the server sees the plain path.
         text.replace(text.find(url), url.size(), url + "#" + std::string(900 * 1024, 'q'));
         t.server->Serve("/Update.xml", LocalHttpServer::Body(text));
         LocalHttpServer::Reply bad = LocalHttpServer::Body(t.builds->Bytes("signed.bin"));
         // A right-to-left override and a left-to-right one around the digits.
         bad.contentLength = "1\u202E2abc\u202D3";
         t.server->Serve("/varolis.signed", bad);
         return Script{};
     },
     Then(UpToConfirmation, {{u"Download"_s, 0}}),
     u"Cancel"_s,
     false,
     {Confirmation,
      u"critical: the transfer from 127.0.0.1:*failed: the server sent an invalid Content-Length \"12abc3\""_s},
     {}},
};

// Each end is a test of its own, so ctest runs them side by side.
class EveryOtherEnd : public InternetUpdateDialog, public ::testing::WithParamInterface<EndRow> { };

#ifdef _WIN32
// The rows that cannot hold on Windows, and why.
const char* WhyNotOnWindows(std::string_view row)
{
    if (row.starts_with("a folder nobody can create files in")) {
        return "its folder is Linux's /proc/self";
    }
    if (row.starts_with("a folder other users can write in")) {
        return "a folder's rights are an access list there, which the update does not judge";
    }
    if (row.starts_with("a link at the new path")) {
        return "making a symbolic link needs a privilege that a Windows user (and Wine) does not have";
    }
    return nullptr;
}
#endif

TEST_P(EveryOtherEnd, LeavesTheProgramAsItWas)
{
    const EndRow& row = GetParam();
#ifdef _WIN32
    if (const char* why = WhyNotOnWindows(row.name)) {
        GTEST_SKIP() << why;
    }
#endif
    const Script script = row.arrange(*this);
    const std::string before = ReadText(target);

    const Outcome outcome = RunDialog(target, script);

    EXPECT_FALSE(outcome.timedOut);
    ExpectLines(outcome.lines, row.lines);
    EXPECT_EQ(outcome.button.toStdString(), row.button.toStdString());
    EXPECT_EQ(outcome.closedByItself, row.closedByItself);
    ASSERT_EQ(outcome.boxes.size(), row.boxes.size());
    for (std::size_t box = 0; box < row.boxes.size(); ++box) {
        const QString& expected = row.boxes[box];
        if (expected.contains(u'*')) {
            EXPECT_TRUE(Matches(outcome.boxes[box], expected)) << outcome.boxes[box].toStdString();
        } else {
            EXPECT_EQ(outcome.boxes[box].toStdString(), expected.toStdString());
        }
    }
    EXPECT_TRUE(ReadText(target) == before) << "the target changed";
    EXPECT_EQ(OtherFiles(), row.left);
    if (fs::is_directory(folder / KeptOld)) {
        EXPECT_EQ(ReadText(folder / KeptOld / "inside"), "kept");
    }
    if (fs::exists(folder / "outside")) {
        EXPECT_TRUE(ReadText(folder / "outside") == "precious") << "written through the link";
    }
}

INSTANTIATE_TEST_SUITE_P(InternetUpdateDialog, EveryOtherEnd, ::testing::ValuesIn(EndRows), TestName);

// A second update of the same program, started while the first one
// downloads, stops at once and says why; it neither asks nor touches a file.
TEST_F(InternetUpdateDialog, ASecondUpdateWaitsForNoneAndChangesNothing)
{
    HoldBuild();
    Outcome second;
    Script script{QMessageBox::Ok, Downloading(), [&](TFormInternetUpdate& first) {
                      second = RunDialog(target, {});
                      first.findChild<QPushButton*>(u"Button1"_s)->click();
                  }};

    const Outcome outcome = RunDialog(target, script);

    EXPECT_FALSE(outcome.timedOut);
    EXPECT_FALSE(second.timedOut);
    ExpectLines(second.lines,
                {UpToConfirmation[0],
                 UpToConfirmation[1],
                 {u"Check version : another update of varolis is already running; nothing was changed"_s, 2}});
    EXPECT_EQ(second.button.toStdString(), "Close");
    EXPECT_TRUE(second.boxes.empty());
    ExpectLines(outcome.lines, Then(UpToConfirmation, {{CancelledDownload, 2}}));
    EXPECT_TRUE(ReadText(target) == oldBytes) << "the target changed";
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
}

// Another build put in place while the download runs is neither replaced nor
// kept under the old version's name.
TEST_F(InternetUpdateDialog, AProgramReplacedDuringTheDownloadIsLeftInPlace)
{
    HoldBuild();
    const std::string newerBytes = ReadText(UPDATE_TARGET_NEWER);
    Script script{QMessageBox::Ok, Downloading(), [&](TFormInternetUpdate&) {
                      WriteText(folder / "elsewhere", newerBytes);
                      fs::rename(folder / "elsewhere", target);
                      server->Release();
                  }};

    const Outcome outcome = RunDialog(target, script);

    EXPECT_FALSE(outcome.timedOut);
    ExpectLines(
        outcome.lines,
        Then(UpToConfirmation,
             {{u"Download : 100% (*"_s, 1},
              {u"Update files : varolis changed since the question (now 1.0.0.4); nothing was replaced"_s, 2}}));
    EXPECT_EQ(outcome.button.toStdString(), "Close");
    EXPECT_FALSE(outcome.closedByItself);
    EXPECT_TRUE(ReadText(target) == newerBytes) << "the newer build was replaced";
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
}

// The download writes the new file through a name of its own that only the
// update knows: a file put at the fixed ".new" name meanwhile is not what is
// checked or installed.
TEST_F(InternetUpdateDialog, AFileAtTheNewNameIsNeverTheOneInstalled)
{
    HoldBuild();
    Script script{QMessageBox::Ok, Downloading(), [&](TFormInternetUpdate&) {
                      WriteText(folder / "varolis.new", "#!/bin/sh\nexit 0\n");
                      server->Release();
                  }};
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Outcome outcome;
    QTimer::singleShot(0, [&] {
        outcome = RunDialog(target, script);
        QTimer::singleShot(500, [] { QCoreApplication::exit(7); });
    });
    const int exitCode = QApplication::exec();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);

    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(outcome.timedOut);
    EXPECT_TRUE(ReadText(target) == builds->Bytes("signed.bin")) << "another file was installed";
    EXPECT_EQ(ReadText(folder / "varolis.new"), "#!/bin/sh\nexit 0\n");
}

// When the new build cannot be started after the swap, the window stays and
// says where the new program is; the application does not end.
TEST_F(InternetUpdateDialog, ARestartThatFailsIsReportedAndTheWindowStays)
{
    QStringList started;
    const ShellOpenHandler previous = SetShellOpenHandler([&](const QString& path) -> Result<> {
        started.push_back(path);
        return Fault{Doing::Start, path.toStdString(), std::make_error_code(std::errc::executable_format_error)};
    });
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Outcome outcome;
    QTimer::singleShot(0, [&] {
        outcome = RunDialog(target, {});
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    });
    const int exitCode = QApplication::exec();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
    SetShellOpenHandler(previous);

    EXPECT_EQ(exitCode, 7) << "the application was ended";
    EXPECT_FALSE(outcome.timedOut);
    ExpectLines(outcome.lines,
                Then(UpToConfirmation, {{u"Download : 100% (*"_s, 1},
                                        {u"Update files"_s, 1},
                                        {u"Restart : cannot start "_s + Q(target) +
                                             u": Exec format error; the new program is in place at "_s + Q(target),
                                         2}}));
    EXPECT_EQ(outcome.button.toStdString(), "Close");
    EXPECT_FALSE(outcome.closedByItself);
    EXPECT_EQ(started, QStringList{Q(target)});
    EXPECT_TRUE(ReadText(target) == builds->Bytes("signed.bin"));
}

// A status line cut at the list's edge can be read whole: as the line's
// tool tip, and by the screen reader.
TEST_F(InternetUpdateDialog, ACutLineShowsWholeAsToolTipAndToTheScreenReader)
{
    ServeManifest("Other", NewVersion, server->Url("/varolis.signed"));
    // A reason long enough to be cut in any font.
    const QString whole = u"No update version : varolis — "_s + QString(80, u'x');
    QString toolTip, spoken, shortToolTip;
    const auto look = [&](TFormInternetUpdate& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>(u"ListView1"_s);
        const auto tipAt = [list](int row) {
            QToolTip::hideText();
            const QPoint point = list->visualItemRect(list->topLevelItem(row)).center();
            QHelpEvent help(QEvent::ToolTip, point, list->viewport()->mapToGlobal(point));
            QApplication::sendEvent(list->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        list->topLevelItem(1)->setText(0, whole);
        shortToolTip = tipAt(0);
        toolTip = tipAt(1);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
        if (table != nullptr && table->tableInterface() != nullptr) {
            if (QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 0)) {
                spoken = cell->text(QAccessible::Name);
            }
        }
    };

    const Outcome outcome = RunDialog(target, {}, look);

    EXPECT_FALSE(outcome.timedOut);
    EXPECT_EQ(toolTip.toStdString(), whole.toStdString());
    EXPECT_EQ(spoken.toStdString(), whole.toStdString());
    EXPECT_EQ(shortToolTip.toStdString(), "") << "a line that fits has no tool tip";
}

#ifdef __linux__
// A folder on a file system too small for the new build: the Download line
// gives the system's reason, and nothing is left behind.
TEST_F(InternetUpdateDialog, AFullDiskFailsTheDownloadWithTheSystemsReason)
{
    const fs::path small = folder / "small";
    fs::create_directory(small);
    // Room for the program and the lock file, and a page more; a folder only
    // its owner writes in (a tmpfs is otherwise open to all, as /tmp is).
    const std::uintmax_t pages = fs::file_size(target) / 4096 + 3;
    const std::string options = "size=" + std::to_string(pages * 4096) + ",mode=0755";
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        GTEST_SKIP() << "no small file system can be mounted here: " << std::strerror(errno);
    }
    struct Unmount {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{small};
    const fs::path smallTarget = small / Program;
    fs::copy_file(target, smallTarget);
    fs::permissions(smallTarget, fs::status(target).permissions());
    ASSERT_GT(builds->Bytes("signed.bin").size(), 4096u);

    const Outcome outcome = RunDialog(smallTarget, {});

    EXPECT_FALSE(outcome.timedOut);
    ExpectLines(outcome.lines,
                Then(UpToConfirmation, {{u"Download : *% (*) — cannot store the data: No space left on device"_s, 2}}));
    EXPECT_EQ(outcome.boxes, std::vector<QString>{Confirmation});
    EXPECT_TRUE(ReadText(smallTarget) == oldBytes) << "the target changed";
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(small)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{Program});
}
#endif

// Over https: a server whose certificate leads to an authority the system
// trusts serves the manifest and the build like a plain one; a build offered
// from a server with a faulty certificate is not fetched, and the Download
// line names the fault.
TEST_F(InternetUpdateDialog, OverHttpsTheCertificateDecides)
{
    if (!test::TestCertificates::Available()) {
        GTEST_SKIP() << test::TestCertificates::UnavailableReason;
    }
    const test::TestCertificates certificates;
    const QSslConfiguration system = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = system;
    trusting.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(certificates.AuthorityPem())));
    QSslConfiguration::setDefaultConfiguration(trusting);
    struct Row {
        const char* name;
        test::TestCertificates::Kind kind;
        const char* fault;  // as the TLS layer names it; none: the build is fetched
    };
    const Row rows[] = {
        {"sound", test::TestCertificates::Sound, nullptr},
        {"expired", test::TestCertificates::Expired, "The certificate has expired"},
        {"self-signed", test::TestCertificates::SelfSigned, "The certificate is self-signed, and untrusted"},
        {"issued for another host", test::TestCertificates::WrongHost,
         "The host name did not match any of the valid hosts for this certificate"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Prepare();
        LocalHttpServer secure(certificates.Server(row.kind));
        // The manifest comes over https from a sound server; the build from the row's.
        LocalHttpServer manifestServer(certificates.Server(test::TestCertificates::Sound));
        manifestServer.Serve(
            "/Update.xml", LocalHttpServer::Body(builds->Manifest(Program, NewVersion, secure.Url("/varolis.signed"))));
        InstallationUpdateSettings().manifestUrl = manifestServer.Url("/Update.xml");
        // Signed with a key the program does not trust, so a fetched build stops at the check.
        secure.Serve("/varolis.signed", LocalHttpServer::Body(builds->Bytes("signed-by-other-key.bin")));
        const QString download = row.fault == nullptr
                                     ? u"Download : 100% (*) — refused (untrusted key)"_s
                                     : u"Download : cannot fetch from 127.0.0.1:%1: *%2*"_s.arg(secure.Port())
                                           .arg(QLatin1StringView(row.fault));

        const Outcome outcome = RunDialog(target, {});

        EXPECT_FALSE(outcome.timedOut);
        ExpectLines(outcome.lines, Then(UpToConfirmation, {{download, 2}}));
        EXPECT_EQ(secure.Requests().size(), row.fault == nullptr ? 1u : 0u);
        EXPECT_TRUE(ReadText(target) == oldBytes) << "the target changed";
        EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
    }
    QSslConfiguration::setDefaultConfiguration(system);
}

}  // namespace
}  // namespace varolis
