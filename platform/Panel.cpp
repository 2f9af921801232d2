#include "platform/Panel.h"

#include "platform/SpokenText.h"
#include "platform/SymbolFont.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

namespace varolis {

TPanel::TPanel(QWidget* owner) : QWidget(owner)
{
}

void TPanel::setCaption(const QString& caption)
{
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    update();
    emit captionChanged(caption_);
}

QString TPanel::DisplayedCaption() const
{
    return symbolFont_ ? SymbolFontText(caption_) : caption_;
}

QColor TPanel::color() const
{
    return color_.isValid() ? color_ : palette().color(QPalette::Window);
}

void TPanel::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void TPanel::SetBevel(Bevel bevel)
{
    bevel_ = bevel;
    update();
}

void TPanel::SetAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void TPanel::SetFontColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void TPanel::SetSymbolFont(bool symbol)
{
    symbolFont_ = symbol;
    update();
}

void TPanel::SetSpokenCaption(const QString& spoken)
{
    if (spoken == spokenCaption_) {
        return;
    }
    spokenCaption_ = spoken;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    AnnounceSpokenText(this, spokenCaption_);
}

void TPanel::SetMarked(bool marked)
{
    marked_ = marked;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect inside = rect();
    if (bevel_ == Bevel::Lowered) {
        // Shadow along the top and left edges, highlight along the bottom and right.
        const QColor shadow = palette().color(QPalette::Dark);
        const QColor light = palette().color(QPalette::Light);
        painter.fillRect(QRect(0, 0, width(), 1), shadow);
        painter.fillRect(QRect(0, 0, 1, height()), shadow);
        painter.fillRect(QRect(0, height() - 1, width(), 1), light);
        painter.fillRect(QRect(width() - 1, 0, 1, height()), light);
        inside.adjust(1, 1, -1, -1);
    }
    if (color_.isValid()) {
        painter.fillRect(inside, color_);
    }
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(inside, static_cast<int>(alignment_ | Qt::AlignVCenter | Qt::TextSingleLine),
                         DisplayedCaption());
    }
    // The mark and the focus frame sit inside the fill; the mark is drawn in
    // the caption colour, which is chosen to stand out on it.
    const QColor ink = palette().color(QPalette::WindowText);
    constexpr int MarkWidth = 2;
    if (marked_) {
        painter.setPen(QPen(ink, MarkWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(inside).adjusted(1, 1, -1, -1));
    }
    if (hasFocus()) {
        // Shown from the start, not only after a first key: the cells give no
        // other sign of where the keyboard acts. Black and white dots, one of
        // which stands out on any fill, black, dark blue and orange included.
        const QRect frame = inside.adjusted(MarkWidth + 1, MarkWidth + 1, -MarkWidth - 2, -MarkWidth - 2);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(frame);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(frame);
    }
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    click_.Press(*event);
    event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (click_.Release(*event, *this) && OnClick) {
        OnClick(this);
    }
}

}  // namespace varolis
