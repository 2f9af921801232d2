// The update's file transfer: Download::DownloadToFile of a 20 MiB file from a
// server on 127.0.0.1, with its progress line in a shown list as in the
// update dialog, against curl fetching the same address to /dev/null. Then,
// in runs of their own, the longest time the event loop goes without a turn
// during the same call (a 0 ms timer notes every turn), the final commit of
// the file included.
#include "bench/Measure.h"
#include "bench/Spawn.h"
#include "bench/LoopbackServer.h"
#include "update/Download.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

namespace varolis::bench {
namespace {

constexpr std::size_t FileBytes = 20u << 20;
constexpr int Pairs = 5;
constexpr int ResponsivenessRuns = 3;

std::string Body()
{
    std::string body(FileBytes, '\0');
    std::mt19937 random(7);
    std::generate(body.begin(), body.end(), [&random] { return static_cast<char>(random()); });
    return body;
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

}  // namespace
}  // namespace varolis::bench

int main(int argc, char** argv)
{
    using namespace varolis;
    using namespace varolis::bench;
    QApplication application(argc, argv);
    const LoopbackServer server(Body());
    const std::string url = server.Url();
    QTemporaryDir folder;
    const QString target = QDir(folder.path()).filePath(QStringLiteral("Varolis.exe"));
    StatusList status;
    bool cancelled = false;
    bool whole = true;

    const auto download = [&] {
        Download transfer(cancelled);
        whole = transfer.DownloadToFile(QString::fromStdString(url), target, status.Row()) && whole &&
                QFileInfo(target).size() == static_cast<qint64>(FileBytes);
    };
    const auto pairs = RunPairs<double>(
        Pairs, [&] { return Seconds(download); },
        [&] {
            const ProcessRun run = RunProcess({"curl", "-s", "-o", "/dev/null", url});
            whole = whole && run.exitCode == 0;
            return run.seconds;
        });

    // The last gap runs from the last turn to the return of the call: it
    // holds the end of the transfer and the commit of the file (its data
    // synced to disk, then renamed over the target).
    double longestGap = 0.0;
    double longestBeforeEnd = 0.0;
    double longestEnd = 0.0;
    for (int i = 0; i < ResponsivenessRuns; ++i) {
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer turns;
        QObject::connect(&turns, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        turns.start(0);
        clock.start();
        download();
        const double end = static_cast<double>(clock.nsecsElapsed() - last) / 1e6;
        longestBeforeEnd = std::max(longestBeforeEnd, static_cast<double>(longest) / 1e6);
        longestEnd = std::max(longestEnd, end);
        longestGap = std::max({longestGap, end, static_cast<double>(longest) / 1e6});
    }
    if (!whole) {
        std::fprintf(stderr, "download bench: a transfer failed\n");
        return 1;
    }
    PrintResult("download", MedianRatio(pairs),
                Format("%.0f ms", MedianOf(pairs, true) * 1e3) + " vs " +
                    Format("%.0f ms", MedianOf(pairs, false) * 1e3) + " (curl), 20 MiB");
    PrintResult("responsiveness", longestGap,
                Format("%.1f ms", longestBeforeEnd) + " while blocks arrive, " + Format("%.1f ms", longestEnd) +
                    " at the end (commit of the file), worst of " + std::to_string(ResponsivenessRuns) +
                    " transfers");
    return 0;
}
