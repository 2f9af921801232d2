#include "bench/FirstPaint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace varolis::bench {
namespace {

// Watches for the first paint and then queues the step once; the watcher
// belongs to the window and goes with it.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && then_) {
            // Queued: the paint that is about to be handled completes first.
            QTimer::singleShot(0, this, std::exchange(then_, {}));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> then)
{
    new FirstPaintWatcher(window, std::move(then));
}

void PrintSize(const QWidget& window)
{
    std::printf("%d %d\n", window.width(), window.height());
}

}  // namespace varolis::bench
