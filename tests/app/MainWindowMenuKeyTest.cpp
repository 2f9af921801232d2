// Shift+F10, the context-menu key of keyboards without a Menu key: on any
// control of the main window it opens the window's context menu where the
// focus is, as the Menu key does, and changes nothing else.
#include "ActiveMainWindow.h"

#include <QMenu>

namespace varolis {
namespace {

QMenu* ShownMenu()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(widget); menu != nullptr && menu->isVisible()) {
            return menu;
        }
    }
    return nullptr;
}

class MainWindowMenuKeyTest : public ActiveMainWindow { };

TEST_F(MainWindowMenuKeyTest, ShiftF10OpensTheContextMenuWhereTheFocusIs)
{
    // On a colour cell, then on the "About " link.
    for (const int tabs : {0, 4}) {
        SCOPED_TRACE(tabs);
        for (int i = 0; i < tabs; ++i) {
            Keys({Qt::Key_Tab});
        }
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        ASSERT_EQ(ShownMenu(), nullptr);
        Keys({Qt::SHIFT | Qt::Key_F10});
        QMenu* menu = ShownMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->parentWidget(), &form);
        EXPECT_TRUE(menu->geometry().contains(focused->mapToGlobal(focused->rect().center())));
        menu->close();
    }
    EXPECT_EQ(Value(), Utf8("10 W \u00B15%"));

    // F10 alone, or with another modifier, is no menu key.
    Keys({Qt::Key_F10, Qt::CTRL | Qt::SHIFT | Qt::Key_F10});
    EXPECT_EQ(ShownMenu(), nullptr);
}

}  // namespace
}  // namespace varolis
