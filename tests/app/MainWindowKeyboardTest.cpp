// The main window from the keyboard alone, offscreen: Tab stops, moves inside
// a column, selecting with Space, Enter and digits, the About link, the marks
// and focus frames, the context menu and the copy shortcuts.
#include "ActiveMainWindow.h"

#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "platform/Label.h"
#include "platform/LinkColour.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace varolis {
namespace {

class MainWindowKeyboardTest : public ActiveMainWindow {
protected:
    // The context menu on screen, or null.
    static QMenu* ShownMenu()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(widget); menu != nullptr && menu->isVisible()) {
                return menu;
            }
        }
        return nullptr;
    }

    // Runs `open`, which must show the About box modally; the box is then
    // closed and the main window active again. Returns whether it was shown.
    bool AboutBoxShownBy(const std::function<void()>& open)
    {
        bool shown = false;
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            shown = About != nullptr && About->isVisible();
            if (About != nullptr) {
                About->close();
            }
        });
        closer.start(0);
        open();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return shown;
    }
};

TEST_F(MainWindowKeyboardTest, TabVisitsEachColumnAtItsSelectedCellThenTheLinkAndWraps)
{
    EXPECT_EQ(Focused(), "Panel2");  // first digit 1, selected at start
    Keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
    EXPECT_EQ(Focused(), "Label7");
    Keys({Qt::Key_Tab});
    EXPECT_EQ(Focused(), "Panel2");

    // Select 4 7 x100 silver with digits and arrows, then come round again.
    Keys({Qt::Key_4, Qt::Key_Tab, Qt::Key_7, Qt::Key_Tab, Qt::Key_2, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Space});
    EXPECT_EQ(Value(), Utf8("4,7 kW \u00B110%"));
    const struct {
        QKeyCombination key;
        const char* focused;
    } steps[] = {
        {Qt::Key_Tab, "Label7"},
        {Qt::Key_Tab, "Panel5"},
        {Qt::Key_Tab, "Panel18"},
        {Qt::Key_Tab, "Panel23"},
        {Qt::SHIFT | Qt::Key_Tab, "Panel18"},
        {Qt::SHIFT | Qt::Key_Backtab, "Panel5"},
        {Qt::SHIFT | Qt::Key_Tab, "Label7"},
        {Qt::SHIFT | Qt::Key_Tab, "Panel32"},
    };
    for (const auto& step : steps) {
        Keys({step.key});
        EXPECT_EQ(Focused(), step.focused);
    }
}

TEST_F(MainWindowKeyboardTest, ArrowsMoveTheFocusOverSelectableCellsOnly)
{
    Keys({Qt::Key_Tab, Qt::Key_Tab});  // the multiplier column, at x1
    const QString before = Value();
    const struct {
        Qt::Key key;
        const char* focused;
    } steps[] = {
        {Qt::Key_Up, "Panel21"},                                                          // stays at the top
        {Qt::Key_Down, "Panel22"}, {Qt::Key_End, "Panel28"},  {Qt::Key_Down, "Panel28"},  // grey and white are skipped
        {Qt::Key_Up, "Panel27"},   {Qt::Key_Home, "Panel21"},
    };
    for (const auto& step : steps) {
        Keys({step.key});
        EXPECT_EQ(Focused(), step.focused);
    }
    EXPECT_EQ(Value(), before);  // moving the focus selects nothing

    Keys({Qt::Key_Tab, Qt::Key_End});
    EXPECT_EQ(Focused(), "Panel32");
}

TEST_F(MainWindowKeyboardTest, SpaceAndEnterSelectAsAClickDoes)
{
    Keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_End, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
    ASSERT_EQ(Focused(), "Panel25");
    QSignalSpy writes(Find("Panel38"), &TPanel::captionChanged);
    Keys({Qt::Key_Space});
    EXPECT_EQ(Value(), Utf8("100 kW \u00B15%"));
    EXPECT_EQ(Find("Panel35")->color(), QColor(255, 255, 0));
    ASSERT_EQ(writes.count(), 2);  // the bare value, then with its tolerance, as for a click
    EXPECT_EQ(writes[0][0].toString(), Utf8("100 kW"));

    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        Keys({Qt::Key_Home, enter});
        EXPECT_EQ(Value(), Utf8("10 W \u00B15%"));
        Keys({Qt::Key_Down, Qt::Key_Down, enter});
        EXPECT_EQ(Value(), Utf8("1,0 kW \u00B15%"));
    }
}

TEST_F(MainWindowKeyboardTest, DigitsSelectInTheDigitAndMultiplierColumns)
{
    const struct {
        int tabs;  // from the first column
        Qt::Key digit;
        const char* value;
        const char* focused;
    } rows[] = {
        {0, Qt::Key_0, "0,0 W \u00B15%", "Panel1"},
        {0, Qt::Key_9, "90 W \u00B15%", "Panel10"},
        {1, Qt::Key_9, "99 W \u00B15%", "Panel20"},
        {2, Qt::Key_7, "990 MW \u00B15%", "Panel28"},
        {2, Qt::Key_8, "990 MW \u00B15%", "Panel28"},  // grey cannot be selected
        {2, Qt::Key_3, "99 kW \u00B15%", "Panel24"},
        {3, Qt::Key_1, "99 kW \u00B15%", "Panel31"},  // tolerance has no digit keys
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.focused);
        Find("Panel2")->setFocus();
        Keys({Qt::Key_Home});
        for (int i = 0; i < row.tabs; ++i) {
            Keys({Qt::Key_Tab});
        }
        Keys({row.digit});
        EXPECT_EQ(Value(), Utf8(row.value));
        EXPECT_EQ(Focused(), row.focused);
    }
}

TEST_F(MainWindowKeyboardTest, EnterOrSpaceOnTheLinkOpensTheAboutBox)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        Keys({Qt::SHIFT | Qt::Key_Tab});
        ASSERT_EQ(Focused(), "Label7");
        EXPECT_TRUE(AboutBoxShownBy([&] { Keys({key}); }));
        EXPECT_EQ(Value(), Utf8("10 W \u00B15%"));
        Find("Panel2")->setFocus();
    }
}

TEST_F(MainWindowKeyboardTest, SelectedCellsAreMarkedAndTheFocusedOneFramed)
{
    // What a cell looks like now, and with another cell focused or selected.
    const auto look = [](TPanel* cell) { return cell->grab().toImage(); };
    TPanel* brown = Find("Panel2");
    TPanel* red = Find("Panel3");
    const QImage brownSelectedFocused = look(brown);
    const QImage redPlain = look(red);
    EXPECT_TRUE(brown->property("marked").toBool());
    EXPECT_FALSE(red->property("marked").toBool());

    // The mark: a frame in the caption colour just inside the bevel.
    EXPECT_EQ(brownSelectedFocused.pixelColor(2, 10), Qt::white);
    EXPECT_EQ(redPlain.pixelColor(2, 10), QColor(255, 0, 0));

    Keys({Qt::Key_Down});  // the focus moves to red, the selection stays on brown
    const QImage brownSelected = look(brown);
    const QImage redFocused = look(red);
    EXPECT_NE(brownSelected, brownSelectedFocused);
    EXPECT_EQ(brownSelected.pixelColor(2, 10), Qt::white);
    EXPECT_NE(redFocused, redPlain);
    EXPECT_EQ(redFocused.pixelColor(2, 10), QColor(255, 0, 0));  // focused, not marked

    Keys({Qt::Key_Space});
    EXPECT_FALSE(brown->property("marked").toBool());
    EXPECT_TRUE(red->property("marked").toBool());
    // Neither mark nor frame moves or recolours a cell.
    EXPECT_EQ(red->geometry(), QRect(75, 145, 21, 21));
    EXPECT_EQ(red->color(), QColor(255, 0, 0));
    EXPECT_EQ(red->caption(), Utf8("2"));
}

// The focus frame stands out from every cell colour, black and dark blue included.
TEST_F(MainWindowKeyboardTest, TheFocusFrameShowsOnEveryCellColour)
{
    int cells = 0;
    for (TPanel* cell : form.findChildren<TPanel*>()) {
        if (cell->focusPolicy() != Qt::TabFocus || !cell->color().isValid()) {
            continue;
        }
        SCOPED_TRACE(cell->objectName().toStdString() + " " + cell->color().name().toStdString());
        cell->setFocus(Qt::OtherFocusReason);
        const QImage shot = cell->grab().toImage();
        // The frame's left edge, three or four pixels in (inside the bevel, if
        // any, and the mark); it is dotted, so the best of neighbouring pixels counts.
        double best = 0;
        for (int x = 3; x <= 4; ++x) {
            for (int y = shot.height() / 2 - 1; y <= shot.height() / 2; ++y) {
                best = std::max(best, ContrastRatio(shot.pixelColor(x, y), cell->color()));
            }
        }
        EXPECT_GE(best, 3.0);
        ++cells;
    }
    EXPECT_GE(cells, 30);
}

// The "About " link keeps the layout's blue on the light desktop, and stays
// readable where a dark desktop palette darkens the window behind it.
TEST(MainWindowLink, StaysReadableUnderADarkDesktopPalette)
{
    const QColor light =
        TForm1(CommaDecimal()).findChild<TLabel*>(QStringLiteral("Label7"))->palette().color(QPalette::WindowText);
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    QApplication::setPalette(dark);
    QPalette onDark;
    {
        const TForm1 form(CommaDecimal());
        onDark = form.findChild<TLabel*>(QStringLiteral("Label7"))->palette();
    }
    QApplication::setPalette(saved);

    EXPECT_EQ(light, QColor(0, 0, 255));
    EXPECT_GE(ContrastRatio(onDark.color(QPalette::WindowText), onDark.color(QPalette::Window)), 4.5)
        << onDark.color(QPalette::WindowText).name().toStdString();
}

TEST_F(MainWindowKeyboardTest, ShortcutsCopyTheValueAndTheColours)
{
    Keys({Qt::Key_4, Qt::Key_Tab, Qt::Key_7, Qt::Key_Tab, Qt::Key_2});
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    Keys({Qt::CTRL | Qt::Key_C});
    EXPECT_EQ(clipboard->text(), Utf8("4,7 k\u03A9 \u00B15%"));
    Keys({Qt::CTRL | Qt::SHIFT | Qt::Key_C});
    EXPECT_EQ(clipboard->text(), Utf8("yellow violet red gold"));
    Keys({Qt::CTRL | Qt::ALT | Qt::Key_C});
    EXPECT_EQ(clipboard->text(), Utf8("4700"));
    EXPECT_EQ(Value(), Utf8("4,7 kW \u00B15%"));  // copying selects nothing
}

TEST_F(MainWindowKeyboardTest, ContextMenuOffersTheActionsFromMouseAndMenuKey)
{
    Keys({Qt::Key_4, Qt::Key_Tab, Qt::Key_7, Qt::Key_Tab, Qt::Key_2});
    ASSERT_EQ(ShownMenu(), nullptr);

    // The Menu key, where the focus is: the platform turns it into a context
    // menu event for the focused control.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    const QPoint centre = focused->rect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, centre, focused->mapToGlobal(centre));
    QApplication::sendEvent(focused, &menuKey);
    QMenu* menu = ShownMenu();
    ASSERT_NE(menu, nullptr);
    const struct {
        const char* name;
        const char* text;
        QKeySequence shortcut;
    } expected[] = {
        {"CopyValueAction", "Copy value", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"CopyOhmsAction", "Copy value in ohms", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C)},
        {"CopyColoursAction", "Copy colours", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {"FindColoursAction", "Find colours for a value\u2026", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"StandardPartsAction", "Standard parts\u2026", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"AboutAction", "About", QKeySequence()},
    };
    std::vector<QAction*> actions;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            actions.push_back(action);
        }
    }
    ASSERT_EQ(actions.size(), std::size(expected));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->objectName(), Utf8(expected[i].name));
        EXPECT_EQ(actions[i]->text(), Utf8(expected[i].text));
        EXPECT_EQ(actions[i]->shortcut(), expected[i].shortcut);
    }
    // "Copy value in ohms", clicked in the menu.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(actions[1]).center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Utf8("4700"));
    EXPECT_EQ(ShownMenu(), nullptr);

    // The right button anywhere on the window: on the drawing, on a cell.
    for (const char* name : {"Shape1", "Panel29", "Panel38"}) {
        SCOPED_TRACE(name);
        QWidget* control = Find<QWidget>(name);
        const QPoint inWindow = control->mapTo(&form, control->rect().center());
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, Qt::NoModifier, inWindow);
        menu = ShownMenu();
        ASSERT_NE(menu, nullptr);
        menu->close();
    }
    EXPECT_EQ(Value(), Utf8("4,7 kW \u00B15%"));

    // "About" does what the link does.
    QAction* about = form.findChild<QAction*>(QStringLiteral("AboutAction"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(AboutBoxShownBy([&] { about->trigger(); }));
}

}  // namespace
}  // namespace varolis
