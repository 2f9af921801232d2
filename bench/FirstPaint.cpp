/*
 * Gives the start-up probes an end point and a layout dump. A watcher, parented to the window,
 * filters its events; on the first Paint it queues the given step once through a zero-delay timer.
 * PrintLayout walks the window's visible widgets and prints one line for each that shows text, and
 * the probes call it after the event loop has returned.
 */
#include "bench/FirstPaint.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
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
        // std::exchange leaves then_ empty, so later Paint events skip this branch and the step is
        // queued only once.
        if (event->type() == QEvent::Paint && then_) {
            // Queued: the paint that is about to be handled completes first.
            QTimer::singleShot(0, this, std::exchange(then_, {}));
        }
        // The base filter returns false, so the paint still reaches the window. The watcher only
        // observes.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> then)
{
    // The window becomes the watcher's QObject parent and deletes it, so nothing here keeps or
    // frees the pointer.
    new FirstPaintWatcher(window, std::move(then));
}

void PrintLayout(const QWidget& window)
{
    std::printf("%d %d\n", window.width(), window.height());
    // findChildren searches recursively, so nested widgets are listed too; isVisibleTo judges
    // visibility relative to this window only.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window)) {
            continue;
        }
        const QVariant caption = widget->property("caption");  // the VCL-like panels
        QString text = caption.isValid() ? caption.toString() : QString();
        // Only labels report their own alignment; buttons and captioned panels are printed as
        // centred.
        Qt::Alignment alignment = Qt::AlignCenter;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
            alignment = label->alignment();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
        }
        if (text.isEmpty()) {
            continue;
        }
        // The position is mapped to the window, not to the widget's direct parent, so nested
        // widgets line up in the printed layout.
        const QPoint at = widget->mapTo(&window, QPoint(0, 0));
        const QFont font = widget->font();
        // Percent-encoding keeps spaces out of family and text, so each line splits on whitespace
        // into exactly ten fields.
        std::printf("text %d %d %d %d %d %d %d %s %s\n", at.x(), at.y(), widget->width(), widget->height(),
                    QFontInfo(font).pixelSize(), font.bold() ? 1 : 0, static_cast<int>(alignment),
                    font.family().toUtf8().toPercentEncoding().constData(),
                    text.toUtf8().toPercentEncoding().constData());
    }
}

}  // namespace varolis::bench
