#include "platform/Label.h"

#include <QMouseEvent>

namespace varolis {

TLabel::TLabel(QWidget* owner) : QLabel(owner) {}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    click_.Press(*event);
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (click_.Release(*event, *this) && OnClick) {
        OnClick(this);
    }
}

}  // namespace varolis
