/*
 * Keeps one band column's cells as a radio group. Add lists the cells top to bottom and counts the
 * selectable ones from the top. SetSelected moves the mark and reports the change to screen
 * readers. HandleKey turns arrow, Home, End, Space, Enter and digit keys into focus moves and
 * presses. Press runs the cell's own click handler, so keys and clicks take the same path. Of
 * finds a cell's column among its siblings.
 */
#include "app/CellColumn.h"

#include "platform/Panel.h"

#include <QAccessible>
#include <QKeyEvent>

namespace varolis {

CellColumn::CellColumn(const QString& name, bool digitKeys, QObject* window)
    : QObject(window)
    , name_(name)
    , digitKeys_(digitKeys)
{
}

void CellColumn::Add(TPanel* cell, bool selectable)
{
    cells_.push_back(cell);
    cell->setFocusPolicy(selectable ? Qt::TabFocus : Qt::NoFocus);
    if (selectable) {
        // selectable_ becomes the number of cells up to and including this one, so IsSelectable
        // holds for every index below it: adding selectable, selectable, then unselectable leaves
        // it at 2.
        selectable_ = cells_.size();
    }
}

std::optional<std::size_t> CellColumn::IndexOf(const QObject* cell) const
{
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i] == cell) {
            return i;
        }
    }
    return std::nullopt;
}

TPanel* CellColumn::SelectedCell() const
{
    return selected_ < cells_.size() ? cells_[selected_] : nullptr;
}

void CellColumn::SetSelected(std::size_t index)
{
    if (!IsSelectable(index)) {
        return;
    }
    const std::size_t previous = selected_;
    selected_ = index;
    // Unmarking before marking leaves the cell marked when previous equals index. Passing
    // IsSelectable means the column has at least one cell, so selected_, which is 0 or an earlier
    // selectable index, always names a listed cell.
    cells_[previous]->SetMarked(false);
    cells_[index]->SetMarked(true);
    if (previous == index) {
        return;
    }
    // Both the cell that lost the check and the one that gained it get a state-change event, so a
    // reader can update each.
    QAccessible::State checked;
    checked.checked = true;
    for (const std::size_t changed : {previous, index}) {
        QAccessibleStateChangeEvent event(cells_[changed], checked);
        QAccessible::updateAccessibility(&event);
    }
    // Qt's UI Automation bridge on Windows passes on a checked change only for
    // check boxes; for the chosen cell it forwards a selection instead.
    QAccessibleEvent chosen(cells_[index], QAccessible::SelectionAdd);
    QAccessible::updateAccessibility(&chosen);
}

void CellColumn::Press(std::size_t index)
{
    if (IsSelectable(index) && cells_[index]->OnClick) {
        cells_[index]->OnClick(cells_[index]);
    }
}

bool CellColumn::HandleKey(const QKeyEvent& event, std::size_t focused)
{
    // The keypad flag is masked out, so keypad arrows and digits count as plain keys. Any other
    // modifier leaves the key to the caller.
    if (!IsSelectable(focused) || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (event.key()) {
    case Qt::Key_Up:
        // Up and Down stop at the first and last selectable cells instead of wrapping.
        Focus(focused == 0 ? 0 : focused - 1);
        return true;
    case Qt::Key_Down:
        Focus(focused + 1 < selectable_ ? focused + 1 : focused);
        return true;
    case Qt::Key_Home:
        Focus(0);
        return true;
    case Qt::Key_End:
        // selectable_ is at least 1 here, because focused passed IsSelectable.
        Focus(selectable_ - 1);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Press(focused);
        return true;
    default:
        break;
    }
    if (digitKeys_ && event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9) {
        const auto digit = static_cast<std::size_t>(event.key() - Qt::Key_0);
        if (IsSelectable(digit)) {
            Focus(digit);
            Press(digit);
        }
        // A digit key is reported as handled even when its cell cannot be selected.
        return true;
    }
    return false;
}

CellColumn* CellColumn::Of(const QObject* cell)
{
    if (cell == nullptr || cell->parent() == nullptr) {
        return nullptr;
    }
    for (CellColumn* column : cell->parent()->findChildren<CellColumn*>(Qt::FindDirectChildrenOnly)) {
        if (column->IndexOf(cell)) {
            return column;
        }
    }
    return nullptr;
}

void CellColumn::Focus(std::size_t index)
{
    cells_[index]->setFocus(Qt::OtherFocusReason);
}

}  // namespace varolis
