// Waiting on the window's thread without freezing the windows: EventWait
// handles the events that come, sleeping while none does, and
// RunHandlingEvents runs a long piece of work (a file synced to disk, a
// signature checked over a whole file) on a worker thread meanwhile. The
// transfers and the update dialog use them.
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

namespace varolis {

// Handles the events that come, sleeping while none does. Windows's event
// dispatcher (seen under Wine) can sleep through the wake-up that Qt's network
// thread or a worker thread sends, while the awaited state has changed
// already; a timer of its own bounds every such sleep to LongestSleep, so the
// caller's condition is tested again soon after it changed.
class EventWait {
public:
    // The longest a wait for events sleeps before it looks again.
    static constexpr std::chrono::milliseconds LongestSleep{50};

    EventWait() { beat_.start(LongestSleep); }
    void operator()() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

private:
    QTimer beat_;
};

// Runs `work` on a worker thread while this thread goes on handling events,
// and gives its result. Nothing else may touch what the work uses meanwhile.
template <typename Work>
auto RunHandlingEvents(Work work)
{
    QAbstractEventDispatcher* const dispatcher = QAbstractEventDispatcher::instance();
    std::atomic<bool> finished{false};
    std::optional<decltype(work())> result;
    std::thread worker([&] {
        result.emplace(work());
        finished = true;
        dispatcher->wakeUp();
    });
    EventWait wait;
    while (!finished) {
        wait();
    }
    worker.join();
    return std::move(*result);
}

}  // namespace varolis
