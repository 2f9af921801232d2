// The searches' own thread: a job runs away from the thread that asks, and
// the jobs asked while one runs replace each other: only the latest runs.
#include "app/SearchThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace varolis {
namespace {

using namespace std::chrono_literals;

TEST(SearchThreadTest, OnlyTheLatestJobAskedWhileOneRunsIsRun)
{
    std::mutex mutex;
    std::vector<int> ran;
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> lastDone;
    {
        SearchThread thread;
        thread.Ask([&] {
            started.set_value();
            released.wait();
            const std::lock_guard lock(mutex);
            ran.push_back(1);
        });
        started.get_future().wait();  // the first job runs, and holds the thread
        for (int job = 2; job <= 4; ++job) {
            thread.Ask([&, job] {
                const std::lock_guard lock(mutex);
                ran.push_back(job);
                if (job == 4) {
                    lastDone.set_value();
                }
            });
        }
        release.set_value();
        ASSERT_EQ(lastDone.get_future().wait_for(10s), std::future_status::ready);
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
}

TEST(SearchThreadTest, AJobRunsAwayFromTheAskingThread)
{
    SearchThread thread;
    std::promise<std::thread::id> where;
    thread.Ask([&where] { where.set_value(std::this_thread::get_id()); });
    auto future = where.get_future();
    ASSERT_EQ(future.wait_for(10s), std::future_status::ready);
    EXPECT_NE(future.get(), std::this_thread::get_id());
}

}  // namespace
}  // namespace varolis
