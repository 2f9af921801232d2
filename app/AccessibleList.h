// AccessibleList: what a screen reader meets in a drop-down list (a QComboBox
// whose text is not edited), such as the colour code finder's lists. Qt names
// such a list by its current item on Linux, so that the reader would hear
// "gold ±5%" where it should hear "Tolerance"; this interface names it by its
// accessible name (by its current item only when it has none) and gives the
// current item as its value. Like Qt's own, it holds the popup's list as its
// child and opens and closes the popup on request.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace varolis {

class AccessibleList : public QAccessibleWidget {
public:
    explicit AccessibleList(QComboBox* box);

    // Lists whose text is not edited; the others keep Qt's interface.
    static bool Serves(const QComboBox& box);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    QComboBox* Box() const;
};

}  // namespace varolis
