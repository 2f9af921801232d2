// AccessiblePanel: what a screen reader meets in a TPanel of the main window.
// A colour cell listed by a CellColumn is a radio button of that column's
// group: checked when selected, pressed as a click selects it, and shown as
// unavailable when it cannot be selected. Any other panel is a text (named by
// its spoken caption when it has one, so the value display is read in words)
// or, without a caption, a picture (the bands). The kind is decided on each
// question, since a panel is made before its column lists it.
#pragma once

#include <QAccessibleWidget>

#include <cstddef>
#include <optional>

namespace varolis {

class CellColumn;
class TPanel;

class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(TPanel* panel);

    QAccessibleInterface* parent() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    TPanel* Panel() const;
    // The column that lists this panel, and its index there; null when none.
    CellColumn* Column() const;
    std::size_t Index(const CellColumn& column) const;
};

}  // namespace varolis
