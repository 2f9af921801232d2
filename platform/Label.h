// TLabel: a text label that reports clicks, for windows whose labels act as
// links or buttons (the main window's "About " link).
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

private:
    MouseClick click_;
};

}  // namespace varolis
