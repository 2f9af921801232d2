/*
 * Wraps a drop-down list whose text is not edited. Its value, state, child and actions are read
 * from the box and its popup view at each call, so they follow openings and closings made by the
 * mouse or keyboard as well.
 */
#include "app/AccessibleList.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace varolis {

AccessibleList::AccessibleList(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox)
{
}

bool AccessibleList::Serves(const QComboBox& box)
{
    return !box.isEditable();
}

QComboBox* AccessibleList::Box() const
{
    return static_cast<QComboBox*>(widget());
}

QString AccessibleList::text(QAccessible::Text kind) const
{
    // Example: a list without an accessible name showing "gold ±5%" gives that text as both Name
    // and Value; named "Tolerance", its Name is the base class's answer.
    if (kind == QAccessible::Value || (kind == QAccessible::Name && Box()->accessibleName().isEmpty())) {
        return Box()->currentText();
    }
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleList::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // The popup view is visible only while the list is open, so expanded and collapsed are taken
    // from it.
    state.expanded = Box()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
}

int AccessibleList::childCount() const
{
    return 1;
}

QAccessibleInterface* AccessibleList::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
}

int AccessibleList::indexOfChild(const QAccessibleInterface* child) const
{
    return child != nullptr && child->object() == Box()->view() ? 0 : -1;
}

QStringList AccessibleList::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void AccessibleList::doAction(const QString& action)
{
    // Both actions toggle the popup: a second request closes what the first opened.
    if (action != showMenuAction() && action != pressAction()) {
        return;
    }
    if (Box()->view()->isVisible()) {
        Box()->hidePopup();
    } else {
        Box()->showPopup();
    }
}

}  // namespace varolis
