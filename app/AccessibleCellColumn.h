// AccessibleCellColumn: a column of colour cells as a screen reader meets it,
// a named group ("Multiplier") whose children are its cells, the radio
// buttons. It stands between the main window and the cells in the accessible
// tree, although the cells are children of the window itself.
#pragma once

#include <QAccessibleObject>

namespace varolis {

class CellColumn;

class AccessibleCellColumn : public QAccessibleObject {
public:
    explicit AccessibleCellColumn(CellColumn* column);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    // The cells' bounding box on the screen.
    QRect rect() const override;

private:
    CellColumn* Column() const;
};

}  // namespace varolis
