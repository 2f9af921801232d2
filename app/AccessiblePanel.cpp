/*
 * Gives a TPanel one of two faces. A cell of a CellColumn becomes a radio button whose parent,
 * checked and disabled states and press action come from that column; any other panel is static
 * text when it has a caption and a graphic when it has none. Its name is the spoken caption when
 * set, else Qt's name, else the displayed caption.
 */
#include "app/AccessiblePanel.h"

#include "app/CellColumn.h"
#include "platform/Panel.h"

namespace varolis {

AccessiblePanel::AccessiblePanel(TPanel* panel) : QAccessibleWidget(panel)
{
}

TPanel* AccessiblePanel::Panel() const
{
    return static_cast<TPanel*>(widget());
}

CellColumn* AccessiblePanel::Column() const
{
    return CellColumn::Of(object());
}

std::size_t AccessiblePanel::Index(const CellColumn& column) const
{
    // A panel missing from the column counts as index 0; callers come here only after Column()
    // found the column.
    return column.IndexOf(object()).value_or(0);
}

QAccessibleInterface* AccessiblePanel::parent() const
{
    // Naming the column as parent matches AccessibleCellColumn listing this cell as its child, so
    // the tree reads the same going up and going down.
    if (CellColumn* column = Column(); column != nullptr) {
        return QAccessible::queryAccessibleInterface(column);
    }
    return QAccessibleWidget::parent();
}

QAccessible::Role AccessiblePanel::role() const
{
    if (Column() != nullptr) {
        return QAccessible::RadioButton;
    }
    return Panel()->caption().isEmpty() ? QAccessible::Graphic : QAccessible::StaticText;
}

QAccessible::State AccessiblePanel::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (const CellColumn* column = Column(); column != nullptr) {
        const std::size_t index = Index(*column);
        state.checkable = true;
        // A cell that cannot be selected is never reported checked, even when it is the column's
        // Selected index.
        state.checked = column->IsSelectable(index) && column->Selected() == index;
        state.disabled = !column->IsSelectable(index);
    }
    return state;
}

QString AccessiblePanel::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name && !Panel()->SpokenCaption().isEmpty()) {
        return Panel()->SpokenCaption();
    }
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) {
        text = Panel()->DisplayedCaption();
    }
    return text;
}

QStringList AccessiblePanel::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (const CellColumn* column = Column(); column != nullptr && column->IsSelectable(Index(*column))) {
        // Press is put ahead of the widget's own actions, and only for a cell that can be
        // selected.
        names.prepend(pressAction());
    }
    return names;
}

void AccessiblePanel::doAction(const QString& action)
{
    if (CellColumn* column = Column(); column != nullptr && action == pressAction()) {
        // The column handles the press; the base class's action is not run as well.
        column->Press(Index(*column));
        return;
    }
    QAccessibleWidget::doAction(action);
}

}  // namespace varolis
