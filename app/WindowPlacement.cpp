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

QPoint BesidePosition(const QRect& anchor, const QRect& anchorValueLine, const QSize& size, const QRect& valueLine,
                      const QRect& available)
{
    const QPoint right(anchor.right() + 1, anchor.top());
    const QPoint left(anchor.left() - size.width(), anchor.top());
    for (const QPoint corner : {right, left}) {
        if (available.contains(QRect(corner, size))) {
            return corner;
        }
    }
    const QRect anchorValue = anchorValueLine.translated(anchor.topLeft());
    const int belowValue = anchorValue.bottom() + 1;
    const QPoint candidates[] = {
        right,
        left,
        QPoint(right.x(), belowValue),
        QPoint(left.x(), belowValue),
        available.topRight() - QPoint(size.width() - 1, 0),
        available.bottomRight() - QPoint(size.width() - 1, size.height() - 1),
        available.bottomLeft() - QPoint(0, size.height() - 1),
        available.topLeft(),
    };
    // The first place where neither covers the other's value line, else the
    // one where they cover the least of it.
    const auto covered = [](const QRect& a, const QRect& b) {
        const QRect both = a.intersected(b);
        return both.isEmpty() ? 0 : both.width() * both.height();
    };
    QPoint best;
    int bestCovered = -1;
    for (const QPoint candidate : candidates) {
        const QRect frame(FittedPosition(QRect(candidate, size), available), size);
        const int cover = covered(frame, anchorValue) + covered(anchor, valueLine.translated(frame.topLeft()));
        if (bestCovered < 0 || cover < bestCovered) {
            best = frame.topLeft();
            bestCovered = cover;
        }
        if (cover == 0) {
            break;
        }
    }
    return best;
}

void KeepOnScreen(QWidget& window)
{
    FitOnScreen(window);
    new FrameWatcher(window);
}

}  // namespace varolis
