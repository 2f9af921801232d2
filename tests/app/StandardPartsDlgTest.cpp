// The standard-parts window, offscreen, driven by real keys and clicks: 5 kΩ
// in E12 from two parts, the divider from 12 V to 3,3 V in E24, the answers
// copied as text, a part's colour code opened in the finder, an answer to an
// earlier question never shown, and the window in French and German within
// 620 × 360 layout pixels.
#include "app/StandardPartsDlg.h"

#include "app/ColourCodeDlg.h"
#include "app/Translations.h"
#include "tests/support/Locales.h"
#include "tests/support/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varolis {
namespace {

class StandardPartsDlgTest : public ::testing::Test {
protected:
    StandardPartsDlgTest() : window(CommaLocale())
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <typename Control>
    Control* Find(const char* name)
    {
        Control* control = window.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QTableWidget* Table() { return Find<QTableWidget>("ResultsTable"); }

    // Types into a field as a user would, replacing its text; keys beyond
    // ASCII arrive as the text of a key without a key code.
    void Type(const char* name, const char* utf8)
    {
        QLineEdit* edit = Find<QLineEdit>(name);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        for (const QChar c : Utf8(utf8)) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(edit, static_cast<char>(c.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }

    // Moves a list to the item of that text with the arrow keys.
    void Choose(const char* boxName, const char* item)
    {
        QComboBox* box = Find<QComboBox>(boxName);
        const int target = box->findText(Utf8(item));
        ASSERT_GE(target, 0) << item;
        box->setFocus();
        for (int steps = 0; steps < box->count() && box->currentIndex() != target; ++steps) {
            QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        }
        ASSERT_EQ(box->currentIndex(), target);
    }

    // Waits for the answers to the question now asked.
    void AwaitAnswers()
    {
        QLabel* status = Find<QLabel>("StatusLabel");
        QSignalSpy shown(&window, &TFormStandardParts::AnswersShown);
        while (Plain(status->text()).find("Searching") != std::string::npos) {
            ASSERT_TRUE(shown.wait(20'000)) << "no answer came";
        }
    }

    std::string Cell(int row, int column) { return Plain(Table()->item(row, column)->text()); }

    // The rows as they read: each row's cells.
    std::vector<std::vector<std::string>> Rows()
    {
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r < Table()->rowCount(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < Table()->columnCount(); ++c) {
                rows.back().push_back(Cell(r, c));
            }
        }
        return rows;
    }

    TFormStandardParts window;
};

TEST_F(StandardPartsDlgTest, FiveKilohmsInE12FromTwoParts)
{
    Choose("SeriesBox", "E12");
    Choose("MaxPartsBox", "up to 2 parts");
    Type("TargetEdit", "5k");
    AwaitAnswers();
    const auto rows = Rows();
    ASSERT_GE(rows.size(), 10u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"10 k\u03A9 \u2225 10 k\u03A9", "5,0 k\u03A9", "0 %",
                                                 "4,5 \u2026 5,5 k\u03A9"}));
    const auto pair = std::ranges::find_if(rows, [](const auto& row) { return row[0] == "2,2 k\u03A9 + 2,7 k\u03A9"; });
    ASSERT_NE(pair, rows.end());
    EXPECT_EQ((*pair)[2], "\u22122 %");
    EXPECT_EQ(Plain(Find<QLabel>("StatusLabel")->text()), "The best of 85 part values, closest first:");
    // The chosen answer's part, a click away.
    EXPECT_EQ(Str(Find<QToolButton>("Colour1Button")->text()), "10 k\u03A9");
    EXPECT_FALSE(Find<QToolButton>("Colour2Button")->isVisible());
    EXPECT_EQ(Str(Find<QWidget>("Drawing")->accessibleName()), "10 k\u03A9 \u2225 10 k\u03A9");

    // Another row chosen with the keyboard: its drawing and its parts.
    Table()->setFocus();
    const int pairRow = static_cast<int>(pair - rows.begin());
    for (int row = 0; row < pairRow; ++row) {
        QTest::keyClick(Table(), Qt::Key_Down);
    }
    EXPECT_EQ(Str(Find<QWidget>("Drawing")->accessibleName()), "2,2 k\u03A9 + 2,7 k\u03A9");
    EXPECT_EQ(Str(Find<QToolButton>("Colour1Button")->text()), "2,2 k\u03A9");
    EXPECT_EQ(Str(Find<QToolButton>("Colour2Button")->text()), "2,7 k\u03A9");

    // Sorted by error, the exact answer stays first; sorted by value, the lowest value is.
    Table()->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(Cell(0, 1), "4,82 k\u03A9");
    Table()->sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(Cell(0, 0), "10 k\u03A9 \u2225 10 k\u03A9");
}

TEST_F(StandardPartsDlgTest, TheAnswersCopyAsText)
{
    Type("TargetEdit", "5k");
    AwaitAnswers();
    QGuiApplication::clipboard()->clear();
    Table()->setFocus();
    Table()->selectRow(0);
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Plain(QGuiApplication::clipboard()->text()),
              "10 k\u03A9 \u2225 10 k\u03A9\t5,0 k\u03A9\t0 %\t4,5 \u2026 5,5 k\u03A9\n");
    QTest::mouseClick(Find<QWidget>("CopyButton"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), Table()->rowCount() + 1);
    EXPECT_EQ(Str(lines[0]), "Parts\tValue\tError\tWorst case");
}

TEST_F(StandardPartsDlgTest, TwelveToThreePointThreeVoltsInE24)
{
    QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
    ASSERT_EQ(Find<QTabWidget>("PartsTabs")->currentIndex(), 1);
    Choose("SeriesBox", "E24");
    Type("InputEdit", "12 V");
    Type("OutputEdit", "3,3 V");
    Type("LimitLowestEdit", "10k");
    Type("LimitHighestEdit", "100k");
    AwaitAnswers();
    const auto rows = Rows();
    const auto pair =
        std::ranges::find_if(rows, [](const auto& row) { return row[0] == "27 k\u03A9" && row[1] == "10 k\u03A9"; });
    ASSERT_NE(pair, rows.end());
    EXPECT_EQ(*pair, (std::vector<std::string>{"27 k\u03A9", "10 k\u03A9", "\u22121,72 %", "3,243 V", "324,3 \u00B5A",
                                               "3,012 V \u2026 3,485 V"}));
    // Enter in a field takes the keyboard to the answers.
    Find<QLineEdit>("OutputEdit")->setFocus();
    QTest::keyClick(Find<QLineEdit>("OutputEdit"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Table());
    EXPECT_TRUE(window.isVisible());

    // A ratio instead, and an output that no divider gives.
    Choose("GoalBox", "ratio");
    Type("OutputEdit", "1,5");
    EXPECT_EQ(Plain(Find<QLabel>("StatusLabel")->text()), "The ratio must lie between 0 and 1.");
    EXPECT_EQ(Table()->rowCount(), 0);
}

TEST_F(StandardPartsDlgTest, APartsColourCodeOpensTheFinderOnIt)
{
    std::vector<std::int64_t> asked;
    window.OnShowColours = [&asked](std::int64_t milliohms) { asked.push_back(milliohms); };
    Type("TargetEdit", "5k");
    AwaitAnswers();
    QTest::mouseClick(Find<QToolButton>("Colour1Button"), Qt::LeftButton);
    EXPECT_EQ(asked, (std::vector<std::int64_t>{10'000'000}));

    // Alone, the window opens a finder of its own.
    window.OnShowColours = nullptr;
    QTest::mouseClick(Find<QToolButton>("Colour1Button"), Qt::LeftButton);
    auto* finder = window.findChild<TFormColourCode*>();
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->isVisible());
    EXPECT_EQ(Plain(finder->findChild<QLineEdit*>(QStringLiteral("ValueEdit"))->text()), "10 k\u03A9");
}

TEST_F(StandardPartsDlgTest, AnAnswerToAnEarlierQuestionIsNeverShown)
{
    // E96 with four parts takes a while: the first search is still under way
    // when the value changes.
    Choose("SeriesBox", "E96");
    Choose("MaxPartsBox", "up to 4 parts");
    std::vector<std::string> firstRows;
    QObject::connect(&window, &TFormStandardParts::AnswersShown, [this, &firstRows] {
        if (Table()->rowCount() > 0) {
            firstRows.push_back(Plain(Table()->item(0, 1)->text()));
        }
    });
    Type("TargetEdit", "5k");
    Type("TargetEdit", "6k81");
    AwaitAnswers();
    ASSERT_FALSE(firstRows.empty());
    for (const std::string& value : firstRows) {
        EXPECT_EQ(value, "6,81 k\u03A9");
    }
}

TEST_F(StandardPartsDlgTest, WhatIsInTheWayIsSaid)
{
    Choose("SeriesBox", "My own parts");
    EXPECT_TRUE(Find<QWidget>("OwnPartsEdit")->isVisible());
    Type("TargetEdit", "10m");
    EXPECT_EQ(Plain(Find<QLabel>("StatusLabel")->text()),
              "The value has a small m: milliohms or megohms? Write 0,001 for a milliohm, 1M for a megohm.");
    Type("TargetEdit", "5k");
    EXPECT_EQ(Plain(Find<QLabel>("StatusLabel")->text()),
              "Type or paste your parts' values, one a line or with commas between.");
    auto* own = Find<QWidget>("OwnPartsEdit");
    own->setFocus();
    QTest::keyClicks(own, QStringLiteral("10k, 4m7"));
    AwaitAnswers();
    EXPECT_EQ(Plain(Find<QLabel>("StatusLabel")->text()),
              "Not used: 4m7 (milliohms or megohms?). The best of 1 part values, closest first:");
    EXPECT_EQ(Cell(0, 0), "10 k\u03A9 \u2225 10 k\u03A9");
}

// In English, French and German the window fits 620 × 360 layout pixels, as
// the finder does, and every control has a name a screen reader speaks.
TEST(StandardPartsDlgLanguages, TheWindowFitsItsSizeInEveryLanguage)
{
    for (const char* language : {"en", "fr", "de"}) {
        SCOPED_TRACE(language);
        ProgramTranslations translations(QStringList{QString::fromLatin1(language)});
        translations.Install();
        TFormStandardParts window(CommaLocale());
        window.show();
        EXPECT_LE(window.width(), 620);
        EXPECT_LE(window.height(), 360);
        for (const QWidget* child : window.findChildren<QWidget*>()) {
            if (child->isVisible() && !child->isWindow()) {
                EXPECT_TRUE(window.rect().contains(QRect(child->mapTo(&window, QPoint(0, 0)), child->size())))
                    << Str(child->objectName());
            }
            const bool control = qobject_cast<const QLineEdit*>(child) != nullptr ||
                                 qobject_cast<const QComboBox*>(child) != nullptr ||
                                 qobject_cast<const QTableWidget*>(child) != nullptr;
            if (control) {
                EXPECT_FALSE(child->accessibleName().isEmpty()) << Str(child->objectName());
            }
        }
        if (std::string(language) != "en") {
            EXPECT_NE(Str(window.windowTitle()), "Standard parts");
        }
    }
}

}  // namespace
}  // namespace varolis
