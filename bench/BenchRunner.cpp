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

struct Target {
    const char* key;
    const char* what;
    const char* unit;  // "x" for a ratio
    double limit;      // value must stay at or below (a gap: below)
};

constexpr Target Targets[] = {
    {"startup-time", "Start-up to first paint, wall time: main window / bare window", "x", 1.15},
    {"startup-rss", "Start-up to first paint, peak RSS: main window / bare window", "x", 1.15},
    {"about-time", "About box on own binary, wall time: About box / bare window", "x", 1.3},
    {"about-rss", "About box on own binary, peak RSS: About box / bare window", "x", 1.3},
    {"download", "Download 20 MiB from 127.0.0.1: DownloadToFile / curl", "x", 3.0},
    {"responsiveness", "Longest event-loop gap during that download", "ms", 50.0},
    {"manifest", "10 MiB manifest: ParseTags + LookupProgram / memchr pass", "x", 10.0},
    {"version", "ReadVersionStrings, 10 keys: 200 MiB file / 100 KiB file", "x", 1.5},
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

// The probe against a bare window of the size the probe reports; ratios of
// wall time and of peak RSS, each the median over the pairs.
void CompareWithBareWindow(const char* probe, const char* prefix, std::map<std::string, Result>& results)
{
    std::istringstream size(Checked({probe}).output);  // also warms the caches
    std::string width, height;
    size >> width >> height;
    Checked({BENCH_BARE_WINDOW, width, height});
    const auto pairs = RunPairs<ProcessRun>(
        ProcessPairs, [&] { return Checked({probe}); }, [&] { return Checked({BENCH_BARE_WINDOW, width, height}); });
    std::vector<std::pair<double, double>> times, peaks;
    for (const auto& [measured, floor] : pairs) {
        times.emplace_back(measured.seconds, floor.seconds);
        peaks.emplace_back(measured.peakKiB, floor.peakKiB);
    }
    const std::string window = ", " + width + "x" + height + ", " + std::to_string(ProcessPairs) + " pairs";
    results[std::string(prefix) + "-time"] = {MedianRatio(times), Format("%.0f ms", MedianOf(times, true) * 1e3) +
                                                                      " vs " +
                                                                      Format("%.0f ms", MedianOf(times, false) * 1e3) +
                                                                      window};
    results[std::string(prefix) + "-rss"] = {MedianRatio(peaks), Format("%.1f MiB", MedianOf(peaks, true) / 1024) +
                                                                     " vs " +
                                                                     Format("%.1f MiB", MedianOf(peaks, false) / 1024) +
                                                                     window};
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
    // Qt wants a private runtime folder; without one every probe warns.
    char runtime[] = "/tmp/varolis-bench-XXXXXX";
    const bool ownRuntime = std::getenv("XDG_RUNTIME_DIR") == nullptr && mkdtemp(runtime) != nullptr;
    if (ownRuntime) {
        setenv("XDG_RUNTIME_DIR", runtime, 1);
    }
    std::map<std::string, Result> results;
    std::fprintf(stderr, "bench: start-up ...\n");
    CompareWithBareWindow(BENCH_MAIN_WINDOW, "startup", results);
    std::fprintf(stderr, "bench: About box ...\n");
    CompareWithBareWindow(BENCH_ABOUT_BOX, "about", results);
    std::fprintf(stderr, "bench: download ...\n");
    Collect(BENCH_DOWNLOAD, results);
    std::fprintf(stderr, "bench: manifest ...\n");
    Collect(BENCH_MANIFEST, results);
    std::fprintf(stderr, "bench: version reader ...\n");
    Collect(BENCH_VERSION_READER, results);

    std::printf("Varolis benchmarks: Release build, QT_QPA_PLATFORM=offscreen, median of pairwise ratios\n");
    std::printf("Machine: %u cores (nproc), %s\n\n", std::thread::hardware_concurrency(), CpuModel().c_str());
    std::printf("| Measure | Value | Target | Result | Detail |\n|---|---|---|---|---|\n");
    int passed = 0;
    for (const Target& target : Targets) {
        const auto found = results.find(target.key);
        if (found == results.end()) {
            Fail(std::string("no result for ") + target.key);
        }
        const Result& result = found->second;
        const bool ratio = std::string_view(target.unit) == "x";
        const bool pass = ratio ? result.value <= target.limit : result.value < target.limit;
        passed += pass ? 1 : 0;
        const std::string value = ratio ? Format("%.2f", result.value) + "x" : Format("%.1f ms", result.value);
        const std::string limit = ratio ? "<= " + Format("%.2f", target.limit) + "x"
                                        : "< " + Format("%.0f ms", target.limit);
        std::printf("| %s | %s | %s | %s | %s |\n", target.what, value.c_str(), limit.c_str(),
                    pass ? "PASS" : "FAIL", result.detail.c_str());
    }
    std::printf("\n%d of %zu targets met.\n", passed, std::size(Targets));
    if (ownRuntime) {
        std::filesystem::remove_all(runtime);
    }
    return 0;
}
