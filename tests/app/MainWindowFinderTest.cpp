// The colour code finder from the main window: its place in the context menu
// and its shortcut, a main window that stays as it is while the finder is
// used, and "Show in main window", which must leave the window exactly as
// clicks on the four cells would. The standard-parts window from both: the
// finder's value made of parts, and a part's colour code back in the finder.
#include "ActiveMainWindow.h"

#include "app/ColourCodeDlg.h"
#include "app/StandardPartsDlg.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <map>
#include <string>
#include <vector>

namespace varolis {
namespace {

// Everything the window's own panels show and say, by name, as UTF-8 that a
// failure prints readably.
using Screen = std::map<std::string, std::vector<std::string>>;

Screen Shown(const QWidget& window)
{
    Screen screen;
    for (const TPanel* panel : window.findChildren<TPanel*>(QString(), Qt::FindDirectChildrenOnly)) {
        screen[panel->objectName().toStdString()] = {
            panel->caption().toStdString(),  panel->color().name().toStdString(),
            panel->marked() ? "marked" : "", panel->accessibleName().toStdString(),
            panel->toolTip().toStdString(),  panel->SpokenCaption().toStdString(),
        };
    }
    return screen;
}

class MainWindowFinderTest : public ActiveMainWindow {
protected:
    TFormColourCode* Finder() { return form.findChild<TFormColourCode*>(QStringLiteral("FormColourCode")); }

    template <typename Control>
    Control* InFinder(const char* name)
    {
        Control* control = Finder()->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
};

TEST_F(MainWindowFinderTest, ContextMenuOffersTheFinderWithItsShortcut)
{
    const QAction* find = form.findChild<QAction*>(QStringLiteral("FindColoursAction"));
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->text(), Utf8("Find colours for a value\u2026"));
    EXPECT_EQ(find->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    const QMenu* menu = form.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(const_cast<QAction*>(find)));
    EXPECT_EQ(Finder(), nullptr);  // made on first use
}

TEST_F(MainWindowFinderTest, StandardPartsFromTheMenuAndFromTheFinder)
{
    const auto parts = [this] { return form.findChild<TFormStandardParts*>(QStringLiteral("FormStandardParts")); };
    Keys({Qt::CTRL | Qt::Key_P});
    ASSERT_NE(parts(), nullptr);
    EXPECT_TRUE(parts()->isVisible());
    parts()->close();

    // A value of no series, made of standard parts from the finder.
    Keys({Qt::CTRL | Qt::Key_F});
    auto* make = InFinder<QPushButton>("MakeFromPartsButton");
    QTest::keyClicks(InFinder<QLineEdit>("ValueEdit"), QStringLiteral("4k7"));
    EXPECT_FALSE(make->isVisible());  // E6 holds it
    InFinder<QLineEdit>("ValueEdit")->clear();
    QTest::keyClicks(InFinder<QLineEdit>("ValueEdit"), QStringLiteral("5k"));
    ASSERT_TRUE(make->isVisible());
    QSignalSpy answered(parts(), &TFormStandardParts::AnswersShown);
    QTest::mouseClick(make, Qt::LeftButton);
    EXPECT_TRUE(parts()->isVisible());
    EXPECT_EQ(parts()->findChild<QLineEdit*>(QStringLiteral("TargetEdit"))->text(), Utf8("5,0 k\u03A9"));
    ASSERT_TRUE(answered.wait(20'000));

    // The first answer's part (10 kΩ ∥ 10 kΩ) in the finder.
    QTest::mouseClick(parts()->findChild<QToolButton*>(QStringLiteral("Colour1Button")), Qt::LeftButton);
    EXPECT_EQ(InFinder<QLineEdit>("ValueEdit")->text(), Utf8("10 k\u03A9"));
    EXPECT_EQ(InFinder<QLabel>("ColoursLabel")->text(), Utf8("brown, black, orange, gold"));
}

TEST_F(MainWindowFinderTest, ShowInMainWindowSetsTheColumnsAsClicksWould)
{
    const Screen before = Shown(form);
    Keys({Qt::CTRL | Qt::Key_F});
    ASSERT_NE(Finder(), nullptr);
    EXPECT_TRUE(Finder()->isVisible());
    EXPECT_EQ(Finder()->parent(), &form);

    QTest::keyClicks(InFinder<QLineEdit>("ValueEdit"), QStringLiteral("4k7"));
    EXPECT_EQ(InFinder<QLabel>("ColoursLabel")->text(), Utf8("yellow, violet, red, gold"));
    EXPECT_EQ(Shown(form), before);  // the main window waits to be asked

    QTest::mouseClick(InFinder<QPushButton>("ShowInMainWindowButton"), Qt::LeftButton);
    EXPECT_EQ(Value(), Utf8("4,7 kW \u00B15%"));
    EXPECT_EQ(Find("Panel38")->DisplayedCaption(), Utf8("4,7 \u03BA\u03A9 \u00B15%"));

    TForm1 clicked(CommaDecimal());
    clicked.show();
    for (const char* cell : {"Panel5", "Panel18", "Panel23", "Panel31"}) {
        QTest::mouseClick(clicked.findChild<TPanel*>(QString::fromLatin1(cell)), Qt::LeftButton);
    }
    EXPECT_EQ(Shown(form), Shown(clicked));

    // Silver and a value of another decade, from the same finder.
    QLineEdit* edit = InFinder<QLineEdit>("ValueEdit");
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("33M"));
    QComboBox* tolerance = InFinder<QComboBox>("ToleranceBox");
    QTest::keyClick(tolerance, Qt::Key_Down);  // gold, then silver
    EXPECT_EQ(tolerance->currentText(), Utf8("silver \u00B110%"));
    QTest::mouseClick(InFinder<QPushButton>("ShowInMainWindowButton"), Qt::LeftButton);
    for (const char* cell : {"Panel4", "Panel14", "Panel27", "Panel32"}) {
        QTest::mouseClick(clicked.findChild<TPanel*>(QString::fromLatin1(cell)), Qt::LeftButton);
    }
    EXPECT_EQ(Value(), Utf8("33 MW \u00B110%"));
    EXPECT_EQ(Shown(form), Shown(clicked));
}

TEST_F(MainWindowFinderTest, OneFinderKeepsItsStateBetweenUses)
{
    Keys({Qt::CTRL | Qt::Key_F});
    TFormColourCode* first = Finder();
    ASSERT_NE(first, nullptr);
    QTest::keyClicks(InFinder<QLineEdit>("ValueEdit"), QStringLiteral("2k2"));
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(Value(), Utf8("10 W \u00B15%"));  // closing changes nothing

    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    Keys({Qt::CTRL | Qt::Key_F});
    EXPECT_EQ(Finder(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(form.findChildren<TFormColourCode*>().size(), 1);
    EXPECT_EQ(InFinder<QLineEdit>("ValueEdit")->text(), QStringLiteral("2k2"));
}

TEST_F(MainWindowFinderTest, OpensWithTheWindowsValueAndReadsItsCopies)
{
    Keys({Qt::Key_4});  // the first digit: 40 Ω
    Keys({Qt::CTRL | Qt::Key_C});
    const QString copied = QGuiApplication::clipboard()->text();
    Keys({Qt::CTRL | Qt::Key_F});
    ASSERT_NE(Finder(), nullptr);
    QLineEdit* edit = InFinder<QLineEdit>("ValueEdit");
    EXPECT_EQ(edit->text(), Utf8("40 \u03A9"));
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(InFinder<QLabel>("ColoursLabel")->text(), Utf8("yellow, black, black, gold"));

    // The window's copy, pasted into the finder, is the same value.
    edit->selectAll();
    edit->insert(copied);
    EXPECT_EQ(copied, Utf8("40 \u03A9 \u00B15%"));
    EXPECT_TRUE(InFinder<QLabel>("ValueErrorLabel")->text().isEmpty());
    EXPECT_EQ(InFinder<QLabel>("ValueLabel")->text(), Utf8("40 \u03A9 \u00B15%"));

    // A changed window opens the finder on its new value; an unchanged one
    // leaves the finder as the user left it.
    QTest::keyClick(Finder(), Qt::Key_Escape);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(Find("Panel32"), Qt::LeftButton);  // silver
    Keys({Qt::CTRL | Qt::Key_F});
    EXPECT_EQ(edit->text(), Utf8("40 \u03A9"));
    EXPECT_EQ(InFinder<QComboBox>("ToleranceBox")->currentText(), Utf8("silver \u00B110%"));
}

}  // namespace
}  // namespace varolis
