/*
 * Presents a CellColumn as an accessible group that sits between the window and the cells. It
 * takes its window and parent from the column's QObject parent, and answers every child question
 * from the column's list of cells, handing out each cell's own interface as Qt finds it.
 */
#include "app/AccessibleCellColumn.h"

#include "app/CellColumn.h"
#include "platform/Panel.h"

namespace varolis {

AccessibleCellColumn::AccessibleCellColumn(CellColumn* column) : QAccessibleObject(column)
{
}

CellColumn* AccessibleCellColumn::Column() const
{
    // The constructor took a CellColumn, so this cast holds.
    return static_cast<CellColumn*>(object());
}

QWindow* AccessibleCellColumn::window() const
{
    // A column has no window of its own; it reports its parent interface's window, or null when
    // that parent has no interface.
    const QAccessibleInterface* window = parent();
    return window != nullptr ? window->window() : nullptr;
}

QAccessibleInterface* AccessibleCellColumn::parent() const
{
    // The column's QObject parent, which state() treats as the window.
    return QAccessible::queryAccessibleInterface(Column()->parent());
}

int AccessibleCellColumn::childCount() const
{
    return static_cast<int>(Column()->Cells().size());
}

QAccessibleInterface* AccessibleCellColumn::child(int index) const
{
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(Column()->Cells()[static_cast<std::size_t>(index)]);
}

int AccessibleCellColumn::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr) {
        return -1;
    }
    // An object that is not among the column's cells gives -1.
    const std::optional<std::size_t> index = Column()->IndexOf(child->object());
    return index ? static_cast<int>(*index) : -1;
}

QAccessibleInterface* AccessibleCellColumn::childAt(int x, int y) const
{
    for (TPanel* cell : Column()->Cells()) {
        // x and y are screen coordinates, so each cell's rectangle is mapped to global before the
        // test; the first cell hit wins.
        if (QRect(cell->mapToGlobal(QPoint(0, 0)), cell->size()).contains(x, y)) {
            return QAccessible::queryAccessibleInterface(cell);
        }
    }
    return nullptr;
}

QString AccessibleCellColumn::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? Column()->Name() : QString();
}

QAccessible::Role AccessibleCellColumn::role() const
{
    return QAccessible::Grouping;
}

QAccessible::State AccessibleCellColumn::state() const
{
    QAccessible::State state;
    const auto* window = qobject_cast<const QWidget*>(Column()->parent());
    // The group is invisible to readers whenever its parent is not a widget or is not shown.
    state.invisible = window == nullptr || !window->isVisible();
    return state;
}

QRect AccessibleCellColumn::rect() const
{
    QRect box;
    for (const TPanel* cell : Column()->Cells()) {
        // Uniting with the empty starting rectangle yields the first cell's box; with no cells the
        // result stays empty.
        box |= QRect(cell->mapToGlobal(QPoint(0, 0)), cell->size());
    }
    return box;
}

}  // namespace varolis
