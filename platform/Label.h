// TLabel: a text label that reports clicks, for windows whose labels act as
// links or buttons (the main window's "About " link). A label that takes the
// focus shows the style's focus frame around its text, and Space or Enter on
// it reports a click as the mouse does.
#pragma once

#include "platform/MouseClick.h"

#include <QLabel>

#include <functional>

namespace varolis {

class TLabel : public QLabel {
    Q_OBJECT

public:
    // Single-handler event: assigning one replaces the handler before it.
    using NotifyEvent = std::function<void(QObject* sender)>;

    explicit TLabel(QWidget* owner = nullptr);

    // Runs on a click (a press and release of the left button over the label).
    NotifyEvent OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MouseClick click_;
};

}  // namespace varolis
