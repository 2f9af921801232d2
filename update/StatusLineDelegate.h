// How the update dialog's status list draws its lines, with one addition: a
// line whose text is cut at the list's edge shows its whole text as a tool
// tip, so a long failure reason can be read in full. (The screen reader is
// given every line's whole text by the list itself.)
#pragma once

#include <QStyledItemDelegate>

namespace varolis {

class StatusLineDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Whether the line's text does not fit in the space the list gives it.
    bool IsCut(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

}  // namespace varolis
