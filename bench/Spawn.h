// Runs another program for the benches and measures it as a whole process:
// wall time from start to exit, its peak resident set (from wait4), and its
// standard output (standard error stays the caller's).
#pragma once

#include <string>
#include <vector>

namespace varolis::bench {

struct ProcessRun {
    double seconds = 0.0;
    double peakKiB = 0.0;
    int exitCode = -1;  // -1 also when it could not start or ended by a signal
    std::string output;
};

// `arguments[0]` is looked up in PATH when it holds no '/'.
ProcessRun RunProcess(const std::vector<std::string>& arguments);

}  // namespace varolis::bench
