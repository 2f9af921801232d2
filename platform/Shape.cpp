/*
 * Setters store colour or form and call update(); paintEvent then draws from those fields with a
 * one-pixel black pen.
 */
#include "platform/Shape.h"

#include <QPainter>

#include <algorithm>

namespace varolis {

TShape::TShape(QWidget* owner) : QWidget(owner)
{
}

void TShape::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void TShape::SetShapeForm(Form form)
{
    form_ = form;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(color_);
    // A one-pixel pen outlines the pixels from 0 to size - 1.
    if (form_ == Form::Rectangle) {
        painter.drawRect(0, 0, width() - 1, height() - 1);
        return;
    }
    const int side = std::min(width(), height());
    painter.setRenderHint(QPainter::Antialiasing);
    // A 30 by 20 control gives side 20 and a 19-wide circle from (5.5, 0.5); the half-pixel offset
    // puts the antialiased pen on pixel centres.
    painter.drawEllipse(QRectF((width() - side) / 2 + 0.5, (height() - side) / 2 + 0.5, side - 1, side - 1));
}

}  // namespace varolis
