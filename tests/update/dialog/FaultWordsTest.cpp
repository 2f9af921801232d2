// The words of each failure in the update dialog's table, in English, French
// and German: what could not be done and on which file or host in our words,
// then the cause, in the system's words for its errors and in ours for our own
// checks. The faults come from the real calls, made to fail as a user meets
// them: a closed port, a silent server, a cut body, a bad status, a full disk
// (/dev/full), a folder nobody may add to, a lock held, a program that cannot
// start and a swap that cannot keep the old program.
#include "update/FaultWords.h"

#include "app/Translations.h"
#include "platform/ReplaceableFile.h"
#include "platform/ShellOpen.h"
#include "platform/UpdateLock.h"
#include "tests/support/FileContents.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScratchFolder.h"
#include "update/Download.h"
#include "update/FileReplacement.h"

#include <QFile>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace varolis {
namespace {

namespace fs = std::filesystem;
using test::LocalHttpServer;

// One row: how the failure is made, and what each language shows for it. In
// the expected texts %S stands for the fault's file or host, %O for its second
// file, and %C for the system's own words.
struct Row {
    const char* name;
    std::function<std::optional<Fault>(LocalHttpServer& server, const fs::path& folder)> make;
    std::array<const char*, 3> shown;  // en, fr, de
};

std::optional<Fault> Transfer(LocalHttpServer& server, const std::string& path,
                              std::chrono::milliseconds stall = std::chrono::seconds(30))
{
    const bool cancelled = false;
    Download download(cancelled);
    download.SetStallTimeout(stall);
    std::vector<std::string> lines;
    if (download.DownloadToStrings(QString::fromStdString(server.Url(path)), lines)) {
        return std::nullopt;
    }
    return download.Failure();
}

const Row Rows[] = {
    {"closed port",
     [](LocalHttpServer&, const fs::path&) {
         LocalHttpServer closed;
         closed.Stop();
         return Transfer(closed, "/Update.xml");
     },
     {"cannot fetch from %S: %C", "impossible de télécharger depuis %S : %C", "von %S kann nicht geladen werden: %C"}},
    {"silent server",
     [](LocalHttpServer& server, const fs::path&) {
         LocalHttpServer::Reply silent = LocalHttpServer::Body("never sent");
         silent.holdHeaders = true;
         server.Serve("/silent", silent);
         return Transfer(server, "/silent", std::chrono::milliseconds(200));
     },
     {"cannot fetch from %S: the server did not answer",
      "impossible de télécharger depuis %S : le serveur n'a pas répondu",
      "von %S kann nicht geladen werden: der Server hat nicht geantwortet"}},
    {"cut body",
     [](LocalHttpServer& server, const fs::path&) {
         LocalHttpServer::Reply cut = LocalHttpServer::Body(std::string(5000, 'p'));
         cut.contentLength = "9000";
         server.Serve("/cut", cut);
         return Transfer(server, "/cut");
     },
     {"the transfer from %S failed: %C", "le transfert depuis %S a échoué : %C",
      "die Übertragung von %S ist fehlgeschlagen: %C"}},
    {"bad status",
     [](LocalHttpServer& server, const fs::path&) { return Transfer(server, "/missing"); },
     {"cannot fetch from %S: HTTP 404", "impossible de télécharger depuis %S : HTTP 404",
      "von %S kann nicht geladen werden: HTTP 404"}},
    {"full disk",
     [](LocalHttpServer& server, const fs::path&) -> std::optional<Fault> {
         QFile full(QStringLiteral("/dev/full"));
         if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
             return std::nullopt;
         }
         server.Serve("/file", LocalHttpServer::Body(std::string(100000, 'x')));
         const bool cancelled = false;
         Download download(cancelled);
         if (download.DownloadToFile(QString::fromStdString(server.Url("/file")), full)) {
             return std::nullopt;
         }
         return download.Failure();
     },
     {"cannot write %S: %C", "impossible d'écrire %S : %C", "%S kann nicht geschrieben werden: %C"}},
    {"a folder nobody may add to",
     [](LocalHttpServer&, const fs::path&) -> std::optional<Fault> {
         const Result<> check = CheckReplaceable("/proc/self/varolis");
         return check ? std::nullopt : std::optional<Fault>(check.fault());
     },
     {"cannot add files to the folder %S: %C", "impossible d'ajouter des fichiers au dossier %S : %C",
      "dem Ordner %S können keine Dateien hinzugefügt werden: %C"}},
    {"a lock held",
     [](LocalHttpServer&, const fs::path& folder) -> std::optional<Fault> {
         const QString program = QString::fromStdString((folder / "varolis").string());
         const UpdateLock first(program);
         const UpdateLock second(program);
         return second.state() == UpdateLock::State::Held ? std::nullopt : std::optional<Fault>(second.LockFault());
     },
     {"cannot lock %S: %C", "impossible de verrouiller %S : %C", "%S kann nicht gesperrt werden: %C"}},
    {"a program that cannot start",
     [](LocalHttpServer&, const fs::path& folder) -> std::optional<Fault> {
         const fs::path program = folder / "broken";
         test::WriteText(program, std::string("\x7F"
                                              "ELF",
                                              4) +
                                      "cut short");
         fs::permissions(program, fs::perms::owner_all);
         const Result<> started = ShellOpen(QString::fromStdString(program.string()));
         return started ? std::nullopt : std::optional<Fault>(started.fault());
     },
     {"cannot start %S: %C", "impossible de démarrer %S : %C", "%S kann nicht gestartet werden: %C"}},
    {"a swap that cannot keep the old program",
     [](LocalHttpServer&, const fs::path& folder) -> std::optional<Fault> {
         test::WriteText(folder / "varolis", "old");
         test::WriteText(folder / "varolis.new", "new");
         fs::create_directories(folder / "varolis.old" / "inside");
         const SwapResult swapped =
             ReplaceExecutable(folder / "varolis", folder / "varolis.new", folder / "varolis.old");
         return swapped ? std::nullopt : std::optional<Fault>(swapped.fault().fault);
     },
     {"cannot rename %S to %O: %C", "impossible de renommer %S en %O : %C",
      "%S kann nicht in %O umbenannt werden: %C"}},
};

TEST(FaultWordsTest, EachFailureSaysWhatFailedOnWhatAndWhyInEachLanguage)
{
#ifdef _WIN32
    GTEST_SKIP() << "the faults are made with /dev/full, /proc and POSIX programs";
#endif
    LocalHttpServer server;
    for (const Row& row : Rows) {
        SCOPED_TRACE(row.name);
        const test::ScratchFolder scratch{"words"};
        const std::optional<Fault> fault = row.make(server, scratch.path());
        ASSERT_TRUE(fault.has_value()) << "the call did not fail";
        EXPECT_FALSE(fault->SystemWords().empty()) << "no cause";
        const std::array<const char*, 3> languages = {"en", "fr", "de"};
        for (std::size_t language = 0; language < languages.size(); ++language) {
            SCOPED_TRACE(languages[language]);
            ProgramTranslations translations({QString::fromLatin1(languages[language])});
            translations.Install();
            const QString expected = QString::fromUtf8(row.shown[language])
                                         .replace(QStringLiteral("%S"), QString::fromStdString(fault->subject))
                                         .replace(QStringLiteral("%O"), QString::fromStdString(fault->other))
                                         .replace(QStringLiteral("%C"), QString::fromStdString(fault->SystemWords()));
            EXPECT_EQ(FaultWords::Text(*fault).toStdString(), expected.toStdString());
        }
    }
}

// A swap whose new file could not take the path, and whose undo failed too,
// leaves the old program at its kept name only: the words say what to rename.
TEST(FaultWordsTest, AFailedSwapAndItsFailedUndoSayWhatToRename)
{
    const test::ScratchFolder scratch{"words"};
    const std::string folder = scratch.path().string();
    const std::string newFile = folder + "/varolis.new-abc", target = folder + "/varolis",
                      kept = folder + "/varolis.1.0.0.2.old";
    const std::error_code denied = std::make_error_code(std::errc::permission_denied);
    const SwapFault fault{SwapStep::NewFileInPlace, Fault{Doing::Rename, newFile, denied, target},
                          Fault{Doing::Rename, kept, denied, target}};
    const std::string why = denied.message();
    const std::array<std::string, 3> expected = {
        "cannot put the new program in place: cannot rename " + newFile + " to " + target + ": " + why +
            "; the old program could not be put back either (cannot rename " + kept + " to " + target + ": " + why +
            "): rename " + kept + " to " + target,
        "impossible de mettre le nouveau programme en place : impossible de renommer " + newFile + " en " + target +
            " : " + why + " ; l'ancien programme n'a pas pu être remis en place non plus (impossible de renommer " +
            kept + " en " + target + " : " + why + ") : renommez " + kept + " en " + target,
        "das neue Programm kann nicht eingesetzt werden: " + newFile + " kann nicht in " + target +
            " umbenannt werden: " + why + "; das alte Programm konnte auch nicht zurückgesetzt werden (" + kept +
            " kann nicht in " + target + " umbenannt werden: " + why + "): benennen Sie " + kept + " in " + target +
            " um",
    };
    const std::array<const char*, 3> languages = {"en", "fr", "de"};
    for (std::size_t language = 0; language < languages.size(); ++language) {
        SCOPED_TRACE(languages[language]);
        ProgramTranslations translations({QString::fromLatin1(languages[language])});
        translations.Install();
        EXPECT_EQ(
            FaultWords::SwapText(fault, QString::fromStdString(kept), QString::fromStdString(target)).toStdString(),
            expected[language]);
    }
    // With the program still in place (the kept name could not be removed
    // again), only the leftover is named.
    test::WriteText(target, "program");
    const SwapFault leftover{SwapStep::NewFileInPlace, Fault{Doing::Rename, newFile, denied, target},
                             Fault{Doing::Remove, kept, denied}};
    EXPECT_EQ(
        FaultWords::SwapText(leftover, QString::fromStdString(kept), QString::fromStdString(target)).toStdString(),
        "cannot put the new program in place: cannot rename " + newFile + " to " + target + ": " + why + "; " + kept +
            " is left over (cannot delete " + kept + ": " + why + ")");
}

// Text from outside reaches the line without the characters that would hide
// or reorder it, and cut to a length a line can hold.
TEST(FaultWordsTest, TextFromOutsideIsShownSafely)
{
    const std::string host = std::string(900 * 1024, 'h') + "\u202Eevil\u202D";
    const Fault fault{Doing::Request, host, std::error_code(404, HttpStatusCategory())};
    const QString text = FaultWords::Text(fault);
    EXPECT_LT(text.size(), 300);
    EXPECT_FALSE(text.contains(QChar(0x202E)));
    EXPECT_TRUE(text.contains(QStringLiteral("…"))) << "not cut";
    const Fault header{Doing::Receive, "127.0.0.1:80", make_error_code(TransferRefusal::BadContentLength),
                       "12\u2066abc\u0007"};
    EXPECT_EQ(FaultWords::Text(header).toStdString(),
              "the transfer from 127.0.0.1:80 failed: the server sent an invalid Content-Length \"12abc\"");
}

}  // namespace
}  // namespace varolis
