// The update's file transfer as the update dialog runs it: a private file
// created beside the program, Download::DownloadToFile of a 20 MiB file from a
// server on 127.0.0.1 into it (an unbuffered QFile on its descriptor), with
// its progress line in a shown list as the dialog shows it, against two floors that write the same file and sync it to disk as
// the transfer does: a Qt transfer in its plainest form (a readyRead handler
// that copies 64 KiB pieces into a QSaveFile, committed at the end) and curl
// writing the file, followed by an fsync of it. Then, in runs of their own,
// the longest time the event loop goes without a turn during the same call
// (a 0 ms timer notes every turn), the final sync of the file included: as
// the thread's own CPU time between two turns, which is what the transfer's
// code decides, and as wall time, which on a busy machine also holds the
// time the thread waited for a core.
//
//     bench_download            the timings above, as result lines
//     bench_download rss MIB    one transfer of MIB MiB (0: none) and exit, for
//                               the runner's comparison of peak memory
#include "bench/LoopbackServer.h"
#include "bench/Measure.h"
#include "bench/Spawn.h"
#include "platform/DesktopLocale.h"
#include "platform/PrivateFile.h"
#include "tests/support/PrivateDownload.h"
#include "update/Download.h"
#include "update/ProgressRow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace varolis::bench {
namespace {

constexpr std::size_t MiB = 1u << 20;
constexpr std::size_t FileBytes = 20 * MiB;
constexpr int Pairs = 15;
constexpr int ResponsivenessRuns = 3;

// The server's body repeats this pattern; random bytes, so nothing on the
// way can make the transfer cheaper by compressing it.
std::string Pattern()
{
    std::string pattern(MiB, '\0');
    std::mt19937 random(7);
    std::generate(pattern.begin(), pattern.end(), [&random] { return static_cast<char>(random()); });
    return pattern;
}

// The update dialog's list of steps, the transfer's status row last.
class StatusList {
public:
    StatusList()
    {
        list_.setGeometry(100, 100, 306, 156);
        list_.setColumnCount(1);
        list_.setHeaderHidden(true);
        list_.setRootIsDecorated(false);
        list_.setUniformRowHeights(true);
        for (const char* step : {"Contact update server", "Check version", "Compare versions"}) {
            new QTreeWidgetItem(&list_, QStringList{QString::fromLatin1(step)});
        }
        row_ = new QTreeWidgetItem(&list_, QStringList{QStringLiteral("Download")});
        list_.show();
    }
    QTreeWidgetItem* Row() { return row_; }

private:
    QTreeWidget list_;
    QTreeWidgetItem* row_ = nullptr;
};

// The Qt floor: what any Qt program must do to fetch the file and keep it.
bool QtFloor(const QString& url, const QString& target)
{
    QNetworkAccessManager manager;
    const std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(url))));
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    std::array<char, 64 * 1024> piece{};
    const auto copy = [&] {
        while (reply->bytesAvailable() > 0) {
            const qint64 count = reply->read(piece.data(), piece.size());
            if (count <= 0 || file.write(piece.data(), count) != count) {
                return;
            }
        }
    };
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, copy);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) {
        loop.exec();
    }
    copy();
    return reply->error() == QNetworkReply::NoError && file.commit();
}

// curl writing the file, then the file synced to disk as a commit does.
double CurlWithSync(const std::string& url, const std::string& target, bool& whole)
{
    const ProcessRun run = RunProcess({"curl", "-s", "-o", target, url});
    const double sync = Seconds([&] {
        const int file = open(target.c_str(), O_RDONLY);
        whole = whole && file >= 0 && fsync(file) == 0;
        if (file >= 0) {
            close(file);
        }
    });
    whole = whole && run.exitCode == 0;
    return run.seconds + sync;
}

double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string Detail(const std::vector<std::pair<double, double>>& pairs, const char* floor)
{
    return Format("%.0f ms", MedianOf(pairs, true) * 1e3) + " vs " + Format("%.0f ms", MedianOf(pairs, false) * 1e3) +
           " (" + floor + "), 20 MiB, " + std::to_string(Pairs) + " pairs, min " + Format("%.2fx", MinRatio(pairs));
}

}  // namespace
}  // namespace varolis::bench

int main(int argc, char** argv)
{
    using namespace varolis;
    using namespace varolis::bench;
    const bool rssRun = argc == 3 && std::string_view(argv[1]) == "rss";
    int programNameOnly = 1;
    QApplication application(programNameOnly, argv);
    const std::size_t size = rssRun ? std::strtoul(argv[2], nullptr, 10) * MiB : FileBytes;
    const LoopbackServer server(Pattern(), size);
    const QString url = QString::fromStdString(server.Url());
    QTemporaryDir folder;
    const QString target = QDir(folder.path()).filePath(QStringLiteral("Varolis.exe"));
    StatusList status;
    bool cancelled = false;
    bool whole = true;

    // The private file goes again once measured; the dialog renames it into place.
    const auto download = [&] {
        Download transfer(cancelled);
        const ProgressRow progress(transfer, *status.Row(), DesktopLocale());
        PrivateFile file(target.toStdU16String());
        whole = test::DownloadToPrivateFile(transfer, url, file) && whole;
        file.Close();
        whole =
            whole && QFileInfo(QString::fromStdU16String(file.Path().u16string())).size() == static_cast<qint64>(size);
    };
    if (rssRun) {
        if (size > 0) {
            download();
        }
        return whole ? 0 : 1;
    }

    const auto measured = [&] { return Seconds(download); };
    const auto qtPairs =
        RunPairs<double>(Pairs, measured, [&] { return Seconds([&] { whole = QtFloor(url, target) && whole; }); });
    const auto curlPairs =
        RunPairs<double>(Pairs, measured, [&] { return CurlWithSync(server.Url(), target.toStdString(), whole); });

    // The last gap runs from the last turn to the return of the call: it
    // holds the end of the transfer and the file's data synced to disk.
    double longestCpuGap = 0.0;
    double longestBeforeEnd = 0.0;
    double longestEnd = 0.0;
    for (int i = 0; i < ResponsivenessRuns; ++i) {
        QElapsedTimer clock;
        qint64 last = 0;
        double lastCpu = ThreadCpuMilliseconds();
        qint64 longest = 0;
        double longestCpu = 0.0;
        QTimer turns;
        QObject::connect(&turns, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            const double cpu = ThreadCpuMilliseconds();
            longest = std::max(longest, now - last);
            longestCpu = std::max(longestCpu, cpu - lastCpu);
            last = now;
            lastCpu = cpu;
        });
        turns.start(0);
        clock.start();
        lastCpu = ThreadCpuMilliseconds();
        download();
        const double end = static_cast<double>(clock.nsecsElapsed() - last) / 1e6;
        longestCpu = std::max(longestCpu, ThreadCpuMilliseconds() - lastCpu);
        longestBeforeEnd = std::max(longestBeforeEnd, static_cast<double>(longest) / 1e6);
        longestEnd = std::max(longestEnd, end);
        longestCpuGap = std::max(longestCpuGap, longestCpu);
    }
    if (!whole) {
        std::fprintf(stderr, "download bench: a transfer failed\n");
        return 1;
    }
    PrintResult("download-qt", MedianRatio(qtPairs), Detail(qtPairs, "Qt readyRead into QSaveFile"));
    PrintResult("download-curl", MedianRatio(curlPairs), Detail(curlPairs, "curl -o, then fsync"));
    PrintResult("responsiveness", longestCpuGap,
                "CPU time of the GUI thread; wall time " + Format("%.1f ms", longestBeforeEnd) +
                    " while blocks arrive, " + Format("%.1f ms", longestEnd) +
                    " at the end (sync of the file), worst of " + std::to_string(ResponsivenessRuns) + " transfers");
    return 0;
}
