// AccessibleLabel: what a screen reader meets in a TLabel. A label with a
// click handler is a link that the reader can press (as a click does); any
// other label is plain text. Its name is its accessible name, or its text.
// The role is decided on each question, since the click handler is set after
// the label is made.
#pragma once

#include <QAccessibleWidget>

namespace varolis {

class TLabel;

class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(TLabel* label);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    TLabel* Label() const;
    bool IsLink() const;
};

}  // namespace varolis
