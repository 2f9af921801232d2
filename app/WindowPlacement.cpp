#include "app/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace varolis {
namespace {

// The start of a span of `length` moved the least along an axis so that it lies
// within [first, first + room).
int FittedStart(int start, int length, int first, int room)
{
    if (length >= room) {
        return first;
    }
    return std::clamp(start, first, first + room - length);
}

void FitOnScreen(QWidget& window)
{
    const QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    if (screen == nullptr) {
        screen = window.screen();
    }
    if (screen == nullptr) {
        return;
    }
    const QPoint corner = FittedPosition(window.frameGeometry(), screen->availableGeometry());
    if (corner != window.frameGeometry().topLeft()) {
        window.move(corner);
    }
}

// Fits the window again once its frame is known (the window manager adds it
// when the window is mapped), then leaves. The first move or show that reveals
// the frame only schedules the fit: while it is delivered the window's
// geometry may not yet be settled.
class FrameWatcher : public QObject {
public:
    explicit FrameWatcher(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && (event->type() == QEvent::Move || event->type() == QEvent::Show) &&
            window_.isVisible() && window_.frameGeometry() != window_.geometry()) {
            window_.removeEventFilter(this);
            QWidget& window = window_;
            QTimer::singleShot(0, &window, [&window] { FitOnScreen(window); });
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

QPoint FittedPosition(const QRect& frame, const QRect& available)
{
    return {FittedStart(frame.left(), frame.width(), available.left(), available.width()),
            FittedStart(frame.top(), frame.height(), available.top(), available.height())};
}

void KeepOnScreen(QWidget& window)
{
    FitOnScreen(window);
    new FrameWatcher(window);
}

}  // namespace varolis
