/*
 * Spawns a program with its standard output on a pipe, reads the pipe to end of file, then reaps
 * the child with wait4 to get its exit status and resource usage. The time runs from just before
 * the spawn until the child is reaped.
 */
#include "bench/Spawn.h"

#include <chrono>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace varolis::bench {

ProcessRun RunProcess(const std::vector<std::string>& arguments)
{
    ProcessRun run;
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // posix_spawnp takes non-const pointers; the strings outlive the call.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        // Returns a run with exit code -1 and zero time.
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // After dup2 the child closes both pipe ends, so its standard output holds the only write end
    // on its side.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without closing the parent's write end, read would never reach end of file.
    close(pipeEnds[1]);
    if (started == 0) {
        char buffer[4096];
        ssize_t count = 0;
        // Draining before waiting keeps a child with large output from blocking on a full pipe.
        while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
            run.output.append(buffer, static_cast<std::size_t>(count));
        }
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) == child) {
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Linux reports ru_maxrss in kilobytes.
            run.peakKiB = static_cast<double>(usage.ru_maxrss);
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    close(pipeEnds[0]);
    return run;
}

}  // namespace varolis::bench
