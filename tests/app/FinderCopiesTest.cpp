// What the main window copies, pasted into the colour code finder, in
// English, French and German: each of its three copies (the value, the value
// in ohms, the colours) reads back to the main window's value and tolerance,
// and the finder says the value in the main window's words.
#include "ActiveMainWindow.h"

#include "app/ColourCodeDlg.h"
#include "app/SelectionWords.h"
#include "app/Translations.h"
#include "tests/app/LanguageColourNames.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace varolis {
namespace {

class FinderCopiesTest : public testing::TestWithParam<const char*> {
protected:
    FinderCopiesTest() : translations(QStringList{QString::fromLatin1(GetParam())})
    {
        translations.Install();
        form = std::make_unique<TForm1>(CommaDecimal());
        form->show();
    }

    void Click(const char* cell)
    {
        QTest::mouseClick(form->findChild<TPanel*>(QString::fromLatin1(cell)), Qt::LeftButton);
    }

    void Trigger(const char* action) { form->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }

    TFormColourCode* Finder() { return form->findChild<TFormColourCode*>(QStringLiteral("FormColourCode")); }

    template <typename Control>
    Control* InFinder(const char* name)
    {
        return Finder()->findChild<Control*>(QString::fromLatin1(name));
    }

    ProgramTranslations translations;
    std::unique_ptr<TForm1> form;
};

// Each copy is pasted after the main window's value has changed (its
// tolerance kept: the value in ohms carries none); "Show in main window" then
// brings the copied value back.
TEST_P(FinderCopiesTest, EachCopyOfTheMainWindowReadsBackToItsValueAndTolerance)
{
    struct Row {
        std::vector<const char*> cells;
        const char* other;  // a first digit that changes the value
    };
    const Row rows[] = {
        {{"Panel5", "Panel18", "Panel23", "Panel32"}, "Panel2"},   // 4,7 kΩ ±10%
        {{"Panel2", "Panel11", "Panel21", "Panel31"}, "Panel3"},   // 10 Ω ±5%
        {{"Panel3", "Panel13", "Panel24", "Panel31"}, "Panel2"},   // 22 kΩ ±5%
        {{"Panel10", "Panel20", "Panel28", "Panel32"}, "Panel2"},  // 990 MΩ ±10%
        {{"Panel2", "Panel16", "Panel27", "Panel31"}, "Panel3"},   // 15 MΩ ±5%
    };
    const TPanel* value = form->findChild<TPanel*>(QStringLiteral("Panel38"));
    for (const Row& row : rows) {
        for (const char* copy : {"CopyValueAction", "CopyOhmsAction", "CopyColoursAction"}) {
            for (const char* cell : row.cells) {
                Click(cell);
            }
            const QString caption = value->caption();
            const QString spoken = value->SpokenCaption();
            Trigger(copy);
            const QString copied = QGuiApplication::clipboard()->text();
            SCOPED_TRACE(copied.toStdString());
            Click(row.other);
            ASSERT_NE(value->caption(), caption);

            Trigger("FindColoursAction");
            ASSERT_NE(Finder(), nullptr);
            QLineEdit* edit = InFinder<QLineEdit>("ValueEdit");
            edit->selectAll();
            edit->paste();
            EXPECT_EQ(InFinder<QLabel>("ValueLabel")->accessibleName(), spoken);
            QTest::mouseClick(InFinder<QPushButton>("ShowInMainWindowButton"), Qt::LeftButton);
            EXPECT_EQ(value->caption(), caption);
            Finder()->close();
        }
    }
}

// The colour names the core's tests read are the translations' own.
TEST_P(FinderCopiesTest, TheCoresColourNamesAreTheTranslations)
{
    const std::vector<std::string> names = ColourNamesIn(GetParam());
    for (std::size_t c = 0; c < names.size(); ++c) {
        EXPECT_EQ(SelectionWords::ColourName(static_cast<BandColour>(c)).toStdString(), names[c]) << c;
    }
}

// Both windows speak a value with the plural forms of the language: French
// keeps the singular below 2, German has one form.
TEST_P(FinderCopiesTest, SpeaksValuesWithThePluralFormsOfTheLanguage)
{
    const LocaleFormat comma = CommaDecimal();
    const std::string language = GetParam();
    const struct {
        QString spoken;
        const char* en;
        const char* fr;
        const char* de;
    } rows[] = {
        {SelectionWords::SpokenValue("1,5", 1, 1, BandColour::Gold, comma), "1,5 kilohms, plus or minus 5 percent",
         "1,5 kilohm, plus ou moins 5 pour cent", "1,5 Kiloohm, plus minus 5 Prozent"},
        {SelectionWords::SpokenValue("2,2", 3, 2, BandColour::Orange, comma), "2,2 gigohms, plus or minus 0,05 percent",
         "2,2 gigohms, plus ou moins 0,05 pour cent", "2,2 Gigaohm, plus minus 0,05 Prozent"},
        {SelectionWords::SpokenValue("0,0", 0, 0, std::nullopt, comma), "0,0 ohms", "0,0 ohm", "0,0 Ohm"},
        // Past the 64-bit range, a value is still many.
        {SelectionWords::ValueInWords({1, 0, 200, 0}, comma), "megohms, plus or minus 5 percent",
         "mégohms, plus ou moins 5 pour cent", "Megaohm, plus minus 5 Prozent"},
    };
    for (const auto& row : rows) {
        const std::string expected = language == "fr" ? row.fr : language == "de" ? row.de : row.en;
        EXPECT_TRUE(row.spoken.toStdString().ends_with(expected)) << row.spoken.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FinderCopiesTest, testing::Values("en", "fr", "de"));

}  // namespace
}  // namespace varolis
