// The toolkit's notion of a click on a control: the left button pressed over
// the control and released over it again. The clickable panels and labels
// keep one tracker each and run their click handler when it says so.
#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace varolis {

class MouseClick {
public:
    void Press(const QMouseEvent& event) { pressed_ = event.button() == Qt::LeftButton; }

    // True when this release completes a click on the control.
    bool Release(const QMouseEvent& event, const QWidget& control)
    {
        const bool click =
            pressed_ && event.button() == Qt::LeftButton && control.rect().contains(event.position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};

}  // namespace varolis
