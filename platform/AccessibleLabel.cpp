/*
 * Answers a screen reader's questions about a TLabel: it counts as a pressable link whenever its
 * OnClick handler is set at the moment of asking, and otherwise gets the base widget's answers.
 */
#include "platform/AccessibleLabel.h"

#include "platform/Label.h"

namespace varolis {

AccessibleLabel::AccessibleLabel(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText)
{
}

TLabel* AccessibleLabel::Label() const
{
    return static_cast<TLabel*>(widget());
}

bool AccessibleLabel::IsLink() const
{
    return static_cast<bool>(Label()->OnClick);
}

QAccessible::Role AccessibleLabel::role() const
{
    return IsLink() ? QAccessible::Link : QAccessible::StaticText;
}

QAccessible::State AccessibleLabel::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = IsLink();
    return state;
}

QString AccessibleLabel::text(QAccessible::Text kind) const
{
    QString text = QAccessibleWidget::text(kind);
    // An empty accessible name falls back to the label's visible text, trimmed of surrounding
    // whitespace.
    if (kind == QAccessible::Name && text.isEmpty()) {
        text = Label()->text().trimmed();
    }
    return text;
}

QStringList AccessibleLabel::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (IsLink()) {
        names.prepend(pressAction());
    }
    return names;
}

void AccessibleLabel::doAction(const QString& action)
{
    // Pressing a link calls its handler with the label itself; any other action goes to the base.
    if (action == pressAction() && IsLink()) {
        Label()->OnClick(Label());
        return;
    }
    QAccessibleWidget::doAction(action);
}

}  // namespace varolis
