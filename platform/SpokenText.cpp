/*
 * Announces text to screen readers by sending a string value change event for the control.
 */
#include "platform/SpokenText.h"

#include <QAccessible>
#include <QString>

namespace varolis {

void AnnounceSpokenText(QObject* control, const QString& text)
{
    QAccessibleValueChangeEvent event(control, text);
    QAccessible::updateAccessibility(&event);
}

}  // namespace varolis
