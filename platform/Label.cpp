/*
 * Adds click reporting and keyboard activation to QLabel. Mouse events go through a MouseClick
 * tracker. The focus frame is painted over the label's own drawing.
 */
#include "platform/Label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace varolis {

TLabel::TLabel(QWidget* owner) : QLabel(owner)
{
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    click_.Press(*event);
    // The event is accepted so that the press does not reach the parent widget.
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (click_.Release(*event, *this) && OnClick) {
        OnClick(this);
    }
}

void TLabel::keyPressEvent(QKeyEvent* event)
{
    const bool activates =
        event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad flag is masked out so that the keypad's Enter counts, but any other modifier
    // sends the key on to QLabel.
    if (activates && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && OnClick) {
        event->accept();
        OnClick(this);
        return;
    }
    QLabel::keyPressEvent(event);
}

void TLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // With State_KeyboardFocusChange set, the style draws the frame even when the focus did not
    // come from the keyboard.
    frame.state |= QStyle::State_KeyboardFocusChange;
    // The frame surrounds the text's bounding box, clipped to the widget, rather than the whole
    // label.
    frame.rect = fontMetrics().boundingRect(contentsRect(), static_cast<int>(alignment()), text()) & rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

}  // namespace varolis
