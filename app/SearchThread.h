// A thread of its own for the standard-parts window's searches, which take
// long enough on the large series (E192 with four parts: half a second) to
// freeze the window if they ran on it. It runs one job at a time, and only
// the latest asked: jobs asked while one runs replace each other unrun, so
// typing never queues up searches that nobody will look at. A job hands its
// answer back itself (to the window's thread, by a queued call).
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace varolis {

class SearchThread {
public:
    SearchThread();
    SearchThread(const SearchThread&) = delete;
    SearchThread& operator=(const SearchThread&) = delete;
    // Waits for the job under way; the jobs waiting are dropped.
    ~SearchThread();

    // Runs `job` on the thread once the job under way has ended, unless
    // another is asked before then.
    void Ask(std::function<void()> job);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::function<void()> next_;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace varolis
