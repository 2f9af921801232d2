/*
 * Answers tool-tip requests for the status list: IsCut measures a line's text against the text
 * area the style gives it, and helpEvent shows the whole text only when it is cut.
 */
#include "update/StatusLineDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace varolis {

bool StatusLineDelegate::IsCut(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    // initStyleOption fills in the line's text and font metrics from the index; working on a copy
    // leaves the caller's option unchanged.
    initStyleOption(&item, index);
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    // The style keeps a margin on either side of the text inside that area.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    // Example: text 300 px wide in an area 296 px wide with a margin of 3 leaves 290 px, so 300 >
    // 290 and the line counts as cut.
    return item.fontMetrics.horizontalAdvance(item.text) > textArea.width() - 2 * margin;
}

bool StatusLineDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid()) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    if (IsCut(option, index)) {
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view, option.rect);
    } else {
        // Hides a tip that may still be showing for a line that was cut.
        QToolTip::hideText();
    }
    // The tool-tip event counts as handled whether or not a tip was shown.
    return true;
}

}  // namespace varolis
