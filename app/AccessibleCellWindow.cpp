/*
 * Builds the main window's accessible child list afresh from its QObject children on every query.
 * Only embedded widgets count, without menus, and each cell is replaced by its CellColumn.
 * childCount, child and indexOfChild all index the same rebuilt list, so their numbers agree while
 * the children do not change between calls.
 */
#include "app/AccessibleCellWindow.h"

#include "app/CellColumn.h"

#include <QMenu>

#include <algorithm>

namespace varolis {

AccessibleCellWindow::AccessibleCellWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window)
{
}

std::vector<QObject*> AccessibleCellWindow::Children() const
{
    std::vector<QObject*> children;
    for (QObject* object : widget()->children()) {
        const auto* control = qobject_cast<const QWidget*>(object);
        if (control == nullptr || control->isWindow() || qobject_cast<const QMenu*>(control) != nullptr) {
            continue;
        }
        QObject* child = object;
        // A cell that belongs to a column is listed as that column instead.
        if (CellColumn* column = CellColumn::Of(object); column != nullptr) {
            child = column;
        }
        // Later cells of a column find it already listed, so it keeps its first cell's place:
        // controls A, cell1, cell2, B give A, column, B.
        if (std::find(children.begin(), children.end(), child) == children.end()) {
            children.push_back(child);
        }
    }
    return children;
}

int AccessibleCellWindow::childCount() const
{
    return static_cast<int>(Children().size());
}

QAccessibleInterface* AccessibleCellWindow::child(int index) const
{
    const std::vector<QObject*> children = Children();
    if (index < 0 || static_cast<std::size_t>(index) >= children.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
}

int AccessibleCellWindow::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr) {
        return -1;
    }
    const std::vector<QObject*> children = Children();
    // Matching by object also finds a column, since its interface's object is the column.
    const auto found = std::find(children.begin(), children.end(), child->object());
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

}  // namespace varolis
