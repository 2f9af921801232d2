// `make bench`: runs every bench of this folder and prints one table, each
// measure's value, its target and PASS or FAIL, with the machine it ran on.
// A missed target is a line of the table, not a failure of the command; a
// bench that cannot run is (exit status 2).
// The start-up measures are whole processes started here (wall time and
// peak RSS from wait4), paired with a bare Qt window of the same size; the
// other benches measure inside their own process and print result lines.
// Windows draw on Qt's offscreen platform, so no display is needed.
#include "bench/Measure.h"
#include "bench/Spawn.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <stdlib.h>

namespace varolis::bench {
namespace {

constexpr int ProcessPairs = 15;
constexpr int DownloadMiB = 200;

struct Target {
    const char* key;
    const char* what;
    const char* unit;  // "x" for a ratio
    double limit;      // value must stay at or below (a gap: below); 0: shown without a target
};

constexpr Target Targets[] = {
    {"startup-texts-time", "Start-up to first paint, wall time: main window / same texts in plain labels", "x", 1.05},
    {"startup-texts-rss", "Start-up to first paint, peak RSS: main window / same texts in plain labels", "x", 1.05},
    {"startup-bare-time", "Start-up to first paint, wall time: main window / bare window", "x", 1.30},
    {"startup-bare-rss", "Start-up to first paint, peak RSS: main window / bare window", "x", 0.0},
    {"startup-update-bare-time", "Start-up to first paint, wall time: main window, updates built in / bare window", "x",
     1.45},
    {"startup-update-bare-rss", "Start-up to first paint, peak RSS: main window, updates built in / bare window", "x",
     0.0},
    {"about-texts-time", "About box on own binary, wall time: About box / same texts in plain labels", "x", 1.10},
    {"about-texts-rss", "About box on own binary, peak RSS: About box / same texts in plain labels", "x", 1.10},
    {"about-bare-time", "About box on own binary, wall time: About box / bare window", "x", 0.0},
    {"about-bare-rss", "About box on own binary, peak RSS: About box / bare window", "x", 0.0},
    {"download-qt", "Download 20 MiB from 127.0.0.1 into a private file: DownloadToFile / Qt floor", "x", 1.5},
    {"download-curl",
     "Download 20 MiB from 127.0.0.1 into a private file: DownloadToFile / curl writing the file with fsync", "x", 1.5},
    {"responsiveness", "Longest event-loop gap during that download (GUI thread's CPU time)", "ms", 5.0},
    {"download-rss", "Download 200 MiB, peak RSS: with the transfer / the same process without it", "x", 1.2},
    {"manifest", "10 MiB manifest: ParseTags + LookupProgram / memchr pass", "x", 10.0},
    {"version", "ReadVersionStrings, 10 keys: 200 MiB file / 100 KiB file", "x", 1.5},
    // The standard parts: well under 100 ms for E192 with three parts and E24 with four, so that the answers
    // follow the typing.
    {"combinations-e24-2", "Standard parts, E24, up to 2 parts: time per query", "ms", 0.0},
    {"combinations-e24-3", "Standard parts, E24, up to 3 parts: time per query", "ms", 0.0},
    {"combinations-e24-4", "Standard parts, E24, up to 4 parts: time per query", "ms", 50.0},
    {"combinations-e96-2", "Standard parts, E96, up to 2 parts: time per query", "ms", 0.0},
    {"combinations-e96-3", "Standard parts, E96, up to 3 parts: time per query", "ms", 0.0},
    {"combinations-e96-4", "Standard parts, E96, up to 4 parts: time per query", "ms", 0.0},
    {"combinations-e192-2", "Standard parts, E192, up to 2 parts: time per query", "ms", 0.0},
    {"combinations-e192-3", "Standard parts, E192, up to 3 parts: time per query", "ms", 50.0},
    {"combinations-e192-4", "Standard parts, E192, up to 4 parts: time per query", "ms", 0.0},
    {"combinations-exhaustive-2", "Standard parts, E24, up to 2 parts: search / exhaustive search, same answers", "x",
     0.0},
    {"combinations-exhaustive-3", "Standard parts, E24, up to 3 parts: search / exhaustive search, same answers", "x",
     0.05},
};

struct Result {
    double value = 0.0;
    std::string detail;
};

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "bench: %s\n", what.c_str());
    std::exit(2);
}

ProcessRun Checked(const std::vector<std::string>& arguments)
{
    ProcessRun run = RunProcess(arguments);
    if (run.exitCode != 0) {
        Fail(arguments.front() + " failed");
    }
    return run;
}

using Runs = std::vector<std::pair<ProcessRun, ProcessRun>>;

// Medians and smallest ratios of the pairs' wall times and peak RSS, stored
// as `<prefix>-time` and `<prefix>-rss`.
void Store(const Runs& runs, const std::string& prefix, const std::string& floor,
           std::map<std::string, Result>& results)
{
    std::vector<std::pair<double, double>> times, peaks;
    for (const auto& [measured, base] : runs) {
        times.emplace_back(measured.seconds, base.seconds);
        peaks.emplace_back(measured.peakKiB, base.peakKiB);
    }
    const std::string pairs = ", " + std::to_string(runs.size()) + " pairs";
    results[prefix + "-time"] = {MedianRatio(times), Format("%.1f ms", MedianOf(times, true) * 1e3) + " vs " +
                                                         Format("%.1f ms", MedianOf(times, false) * 1e3) + " (" +
                                                         floor + ")" + pairs + ", min " +
                                                         Format("%.2fx", MinRatio(times))};
    results[prefix + "-rss"] = {MedianRatio(peaks), Format("%.1f MiB", MedianOf(peaks, true) / 1024) + " vs " +
                                                        Format("%.1f MiB", MedianOf(peaks, false) / 1024) + " (" +
                                                        floor + ")" + pairs + ", min " +
                                                        Format("%.2fx", MinRatio(peaks))};
}

// A start-up probe against its two floors: the same texts in plain labels (as
// the probe reports them) and a bare window of its size, each in interleaved
// pairs.
void CompareStartUp(const char* probe, const std::string& prefix, const std::filesystem::path& folder,
                    std::map<std::string, Result>& results)
{
    const std::string layout = Checked({probe}).output;  // also warms the caches
    std::istringstream size(layout);
    std::string width, height;
    size >> width >> height;
    const std::filesystem::path texts = folder / (prefix + "-layout.txt");
    std::ofstream(texts) << layout;
    const std::vector<std::string> sameTexts{BENCH_SAME_TEXTS, texts.string()};
    const std::vector<std::string> bare{BENCH_BARE_WINDOW, width, height};
    Checked(sameTexts);
    Checked(bare);
    const auto measured = [&] { return Checked({probe}); };
    Store(RunPairs<ProcessRun>(ProcessPairs, measured, [&] { return Checked(sameTexts); }), prefix + "-texts",
          "same texts", results);
    Store(RunPairs<ProcessRun>(ProcessPairs, measured, [&] { return Checked(bare); }), prefix + "-bare",
          "bare window " + width + "x" + height, results);
}

// Peak memory of a large download against the same process without it.
void CompareDownloadMemory(std::map<std::string, Result>& results)
{
    const std::string size = std::to_string(DownloadMiB);
    Store(RunPairs<ProcessRun>(
              ProcessPairs,
              [&] {
                  return Checked({BENCH_DOWNLOAD, "rss", size});
              },
              [&] {
                  return Checked({BENCH_DOWNLOAD, "rss", "0"});
              }),
          "download-memory", "no transfer", results);
    results["download-rss"] = results["download-memory-rss"];
}

// The "result KEY VALUE DETAIL" lines of an in-process bench.
void Collect(const char* bench, std::map<std::string, Result>& results)
{
    std::istringstream lines(Checked({bench}).output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string tag, key;
        Result result;
        if (fields >> tag >> key >> result.value && tag == "result") {
            std::getline(fields >> std::ws, result.detail);
            results[key] = result;
        }
    }
}

std::string CpuModel()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) == 0) {
            return line.substr(line.find(':') + 2);
        }
    }
    return "unknown CPU";
}

}  // namespace
}  // namespace varolis::bench

int main()
{
    using namespace varolis::bench;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The probes' layouts go into a folder of the run's own, which is also
    // Qt's private runtime folder when there is none (without one every probe warns).
    char scratch[] = "/tmp/varolis-bench-XXXXXX";
    if (mkdtemp(scratch) == nullptr) {
        Fail("cannot make a scratch folder");
    }
    const std::filesystem::path runtimeFolder = scratch;
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        setenv("XDG_RUNTIME_DIR", scratch, 1);
    }
    std::map<std::string, Result> results;
    std::fprintf(stderr, "bench: start-up ...\n");
    CompareStartUp(BENCH_MAIN_WINDOW, "startup", runtimeFolder, results);
    CompareStartUp(BENCH_MAIN_WINDOW_UPDATE, "startup-update", runtimeFolder, results);
    std::fprintf(stderr, "bench: About box ...\n");
    CompareStartUp(BENCH_ABOUT_BOX, "about", runtimeFolder, results);
    std::fprintf(stderr, "bench: download ...\n");
    Collect(BENCH_DOWNLOAD, results);
    std::fprintf(stderr, "bench: download memory ...\n");
    CompareDownloadMemory(results);
    std::fprintf(stderr, "bench: manifest ...\n");
    Collect(BENCH_MANIFEST, results);
    std::fprintf(stderr, "bench: version reader ...\n");
    Collect(BENCH_VERSION_READER, results);
    std::fprintf(stderr, "bench: standard parts ...\n");
    Collect(BENCH_COMBINATIONS, results);

    std::printf("Varolis benchmarks: Release build, QT_QPA_PLATFORM=offscreen, median of pairwise ratios\n");
    std::printf("Machine: %u cores (nproc), %s\n\n", std::thread::hardware_concurrency(), CpuModel().c_str());
    std::printf("| Measure | Value | Target | Result | Detail |\n|---|---|---|---|---|\n");
    int passed = 0;
    int targets = 0;
    for (const Target& target : Targets) {
        const auto found = results.find(target.key);
        if (found == results.end()) {
            Fail(std::string("no result for ") + target.key);
        }
        const Result& result = found->second;
        const bool ratio = std::string_view(target.unit) == "x";
        const bool targeted = target.limit > 0.0;
        const bool pass = ratio ? result.value <= target.limit : result.value < target.limit;
        targets += targeted ? 1 : 0;
        passed += targeted && pass ? 1 : 0;
        const std::string value = ratio ? Format("%.2f", result.value) + "x" : Format("%.1f ms", result.value);
        const std::string limit = !targeted ? "-"
                                  : ratio   ? "<= " + Format("%.2f", target.limit) + "x"
                                            : "< " + Format("%.0f ms", target.limit);
        std::printf("| %s | %s | %s | %s | %s |\n", target.what, value.c_str(), limit.c_str(),
                    !targeted ? "-"
                    : pass    ? "PASS"
                              : "FAIL",
                    result.detail.c_str());
    }
    std::printf("\n%d of %d targets met.\n", passed, targets);
    std::filesystem::remove_all(runtimeFolder);
    return 0;
}
