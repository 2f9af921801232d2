// AccessibleCellWindow: the main window as a screen reader meets it. Its
// children are its controls in the order they were made, except that the
// cells of each CellColumn appear once, as that column's group, where the
// column's first cell stands.
#pragma once

#include <QAccessibleWidget>

#include <vector>

namespace varolis {

class AccessibleCellWindow : public QAccessibleWidget {
public:
    explicit AccessibleCellWindow(QWidget* window);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    std::vector<QObject*> Children() const;
};

}  // namespace varolis
