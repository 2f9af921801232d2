// The main window as a screen reader and a tool-tip reader meet it, through
// Qt's accessibility interfaces: columns as named groups of radio buttons,
// their states and press actions, the bands and the value in words, the link.
#include "ActiveMainWindow.h"

#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "app/Accessibility.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QTimer>
#include <QToolTip>

namespace varolis {
namespace {

// The form, Find, Value and Keys used below come from ActiveMainWindow.
class MainWindowAccessibilityTest : public ActiveMainWindow {
protected:
    // As the application's set-up does, before the first window.
    static void SetUpTestSuite() { InstallAccessibleInterfaces(); }

    // Returns the accessible interface of the named child of the form, as the interfaces installed
    // for the suite give it.
    QAccessibleInterface* Interface(const char* name)
    {
        return QAccessible::queryAccessibleInterface(Find<QWidget>(name));
    }
};

// The groups are matched against the table in the order the window lists them, so the columns must
// appear as children in this order. Cells are numbered on from the column's first panel, so the
// multiplier is Panel21 to Panel30. At start, brown (index 1) is checked in the first column and
// black or gold (index 0) in the others.
TEST_F(MainWindowAccessibilityTest, ColumnsAreGroupsOfRadioButtons)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(window, nullptr);
    const struct {
        const char* group;
        int firstCell;
        int cells;
        int selectable;
        int selected;  // at start
    } columns[] = {{"First digit", 1, 10, 10, 1},
                   {"Second digit", 11, 10, 10, 0},
                   {"Multiplier", 21, 10, 8, 0},
                   {"Tolerance", 31, 2, 2, 0}};
    int groupsFound = 0;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(window->indexOfChild(child), i);
        // Cells must only appear under their group, never directly under the window.
        EXPECT_NE(child->role(), QAccessible::RadioButton) << "cells belong to their group";
        if (child->role() != QAccessible::Grouping) {
            continue;
        }
        const auto& column = columns[groupsFound++];
        SCOPED_TRACE(column.group);
        EXPECT_EQ(child->text(QAccessible::Name), Utf8(column.group));
        EXPECT_EQ(child->parent(), window);
        ASSERT_EQ(child->childCount(), column.cells);
        for (int index = 0; index < column.cells; ++index) {
            QAccessibleInterface* cell = child->child(index);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->object()->objectName(), QStringLiteral("Panel%1").arg(column.firstCell + index));
            EXPECT_EQ(cell->role(), QAccessible::RadioButton);
            EXPECT_EQ(cell->parent(), child);
            EXPECT_EQ(child->indexOfChild(cell), index);
            const QAccessible::State state = cell->state();
            EXPECT_TRUE(state.checkable);
            EXPECT_EQ(bool(state.checked), index == column.selected) << index;
            // In the multiplier column, the last two of its ten cells are disabled and offer no
            // press action.
            EXPECT_EQ(bool(state.disabled), index >= column.selectable) << index;
            const QStringList actions = cell->actionInterface()->actionNames();
            EXPECT_EQ(actions.contains(QAccessibleActionInterface::pressAction()), index < column.selectable) << index;
        }
        EXPECT_TRUE(child->rect().contains(child->child(0)->rect()));
    }
    EXPECT_EQ(groupsFound, 4);
    // Brown, the first digit's selected cell, holds the focus at start.
    EXPECT_TRUE(Interface("Panel2")->state().focused);
}

TEST_F(MainWindowAccessibilityTest, PressSelectsAndMovesTheCheckedState)
{
    QAccessibleInterface* yellow = Interface("Panel25");
    QAccessibleInterface* black = Interface("Panel21");
    ASSERT_TRUE(black->state().checked);
    yellow->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // From brown black gold, pressing yellow (× 10 k) gives 10 × 10.000 = 100 kΩ ±5%.
    EXPECT_EQ(Value(), Utf8("100 kW \u00B15%"));
    EXPECT_TRUE(yellow->state().checked);
    EXPECT_FALSE(black->state().checked);

    // An unusable cell cannot be pressed into use.
    Interface("Panel29")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Value(), Utf8("100 kW \u00B15%"));
}

TEST_F(MainWindowAccessibilityTest, BandsAndValueAreNamedInWords)
{
    // Keys type 4, 7 and 2 into the three digit columns, and Down then Space moves the tolerance
    // to its second cell, silver.
    Keys({Qt::Key_4, Qt::Key_Tab, Qt::Key_7, Qt::Key_Tab, Qt::Key_2, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Space});
    const struct {
        const char* name;
        const char* spoken;
    } rows[] = {
        {"Panel33", "First digit band: yellow"},
        {"Panel34", "Second digit band: violet"},
        {"Panel35", "Multiplier band: red"},
        {"Panel36", "Tolerance band: silver"},
        {"Panel38", "4,7 kilohms, plus or minus 10 percent"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Interface(row.name)->text(QAccessible::Name), Utf8(row.spoken)) << row.name;
    }
    EXPECT_EQ(Interface("Panel38")->role(), QAccessible::StaticText);
}

TEST_F(MainWindowAccessibilityTest, TheLinkIsPressable)
{
    QAccessibleInterface* link = Interface("Label7");
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), Utf8("About"));
    EXPECT_TRUE(link->state().focusable);
    bool shown = false;
    // The check runs from the event loop, so it only fires while the press runs a loop of its own,
    // as a modal About box does. Closing the box lets the press return.
    QTimer::singleShot(0, [&] {
        shown = About != nullptr && About->isVisible();
        if (About != nullptr) {
            About->close();
        }
    });
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(shown);
}

TEST_F(MainWindowAccessibilityTest, ToolTipsNameEveryColourAndFollowTheBands)
{
    const struct {
        const char* name;
        const char* tip;
    } rows[] = {
        {"Panel2", "Brown \u2014 1"},
        {"Panel20", "White \u2014 9"},
        {"Panel25", "Yellow \u2014 \u00D710 k"},
        {"Panel29", "Grey \u2014 not used here"},
        {"Panel30", "White \u2014 not used here"},
        {"Panel31", "Gold \u2014 \u00B15 %"},
        {"Panel32", "Silver \u2014 \u00B110 %"},
        {"Panel33", "Brown \u2014 1"},
        {"Panel35", "Black \u2014 \u00D71"},
        {"Panel36", "Gold \u2014 \u00B15 %"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Find(row.name)->toolTip(), Utf8(row.tip)) << row.name;
    }
    // The tips name colours in English, while the captions keep their own text.
    EXPECT_EQ(Find("Panel31")->caption(), Utf8("Or"));  // the captions stay as they are

    // The tip a user hovering over a cell sees, and a band after a selection.
    TPanel* yellow = Find("Panel25");
    // The tool-tip event is sent straight to the cell at its centre, and the shown tip is then
    // read back from QToolTip.
    QHelpEvent hover(QEvent::ToolTip, yellow->rect().center(), yellow->mapToGlobal(yellow->rect().center()));
    QApplication::sendEvent(yellow, &hover);
    EXPECT_EQ(QToolTip::text(), Utf8("Yellow \u2014 \u00D710 k"));
    QToolTip::hideText();
    // Selecting yellow makes the multiplier band take yellow's tip.
    QTest::mouseClick(yellow, Qt::LeftButton);
    EXPECT_EQ(Find("Panel35")->toolTip(), Utf8("Yellow \u2014 \u00D710 k"));
}

}  // namespace
}  // namespace varolis
