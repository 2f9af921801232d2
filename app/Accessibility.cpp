/*
 * Registers one factory with Qt's accessibility that matches each QObject a screen reader asks
 * about, by its type, to the interface written for it; a null result leaves the object to Qt's own
 * interfaces.
 */
#include "app/Accessibility.h"

#include "app/AccessibleCellColumn.h"
#include "app/AccessibleCellWindow.h"
#include "app/AccessibleList.h"
#include "app/AccessiblePanel.h"
#include "app/CellColumn.h"
#include "app/Unit1.h"
#include "platform/AccessibleLabel.h"
#include "platform/Label.h"
#include "platform/Panel.h"

#include <QAccessible>
#include <QComboBox>

namespace varolis {
namespace {

QAccessibleInterface* InterfaceOf(const QString&, QObject* object)
{
    // The tests run in this order and the first match wins, so an object of more than one of these
    // types gets the earlier interface.
    if (auto* column = qobject_cast<CellColumn*>(object)) {
        return new AccessibleCellColumn(column);
    }
    if (auto* window = qobject_cast<TForm1*>(object)) {
        return new AccessibleCellWindow(window);
    }
    if (auto* panel = qobject_cast<TPanel*>(object)) {
        return new AccessiblePanel(panel);
    }
    if (auto* label = qobject_cast<TLabel*>(object)) {
        return new AccessibleLabel(label);
    }
    // Editable combo boxes fall through to null and keep Qt's interface.
    if (auto* box = qobject_cast<QComboBox*>(object); box != nullptr && AccessibleList::Serves(*box)) {
        return new AccessibleList(box);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces()
{
    // A function-local static is initialised once, even under concurrent first calls, so the
    // factory is registered a single time.
    static const bool installed = [] {
        QAccessible::installFactory(InterfaceOf);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace varolis
