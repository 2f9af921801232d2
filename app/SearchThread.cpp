/*
 * Runs jobs on one worker thread with a single slot: Ask overwrites next_ and wakes the thread,
 * Run empties the slot under the mutex and runs the job unlocked, and the destructor sets ending_,
 * clears the slot and joins.
 */
#include "app/SearchThread.h"

#include <utility>

namespace varolis {

// thread_ is declared last, so the mutex, condition and slot exist before Run starts.
SearchThread::SearchThread() : thread_([this] { Run(); })
{
}

SearchThread::~SearchThread()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        next_ = nullptr;
    }
    wake_.notify_one();
    thread_.join();
}

void SearchThread::Ask(std::function<void()> job)
{
    {
        const std::lock_guard lock(mutex_);
        next_ = std::move(job);
    }
    wake_.notify_one();
}

void SearchThread::Run()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return ending_ || next_; });
            if (ending_) {
                return;
            }
            // Running the job outside the lock lets Ask replace next_ meanwhile.
            job = std::exchange(next_, nullptr);
        }
        job();
    }
}

}  // namespace varolis
