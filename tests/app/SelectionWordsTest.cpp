// The selection in words, in English (the source texts) and in the languages
// we translate into: the spoken value with its plural forms, the colours as
// copied, the cells' tool tips.
#include "tests/support/Locales.h"

#include "app/SelectionWords.h"
#include "app/Translations.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace varolis {
namespace {

std::string Str(const QString& text)
{
    return text.toStdString();
}

class SelectionWordsTest : public testing::Test {
protected:
    // Speaks `language` until the test ends.
    void Speak(const char* language)
    {
        translations = std::make_unique<ProgramTranslations>(QStringList{QString::fromLatin1(language)});
        ASSERT_EQ(Str(translations->Language()), language);
        translations->Install();
    }

    std::unique_ptr<ProgramTranslations> translations;
};

TEST_F(SelectionWordsTest, ValueSpokenAndColoursNamedInEnglish)
{
    struct Row {
        ResistorBands bands;
        const char* spoken;  // point settings
        const char* colours;
    };
    const Row rows[] = {
        {{4, 7, 2, 0}, "4.7 kilohms, plus or minus 5 percent", "yellow violet red gold"},
        {{1, 0, 0, 0}, "10 ohms, plus or minus 5 percent", "brown black black gold"},
        {{0, 0, 7, 1}, "0.0 ohms, plus or minus 10 percent", "black black violet silver"},
        {{4, 7, 5, 1}, "4.7 megohms, plus or minus 10 percent", "yellow violet green silver"},
        {{9, 9, 7, 0}, "990 megohms, plus or minus 5 percent", "white white violet gold"},
        {{1, 0, 5, 0}, "1.0 megohms, plus or minus 5 percent", "brown black green gold"},
        // Past the window's choices: the unit stays MΩ, and indices outside a
        // table have no words and no colour name.
        {{1, 0, 9, 0}, "10,000 megohms, plus or minus 5 percent", "brown black white gold"},
        {{4, 7, 12, 2}, "47,000,000 megohms", "yellow violet"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spoken);
        EXPECT_EQ(Str(SelectionWords::ValueInWords(row.bands, PointDecimal())), row.spoken);
        EXPECT_EQ(Str(SelectionWords::ColourNamesOf(row.bands)), row.colours);
    }
    // The spoken decimal separator is the locale's as well.
    EXPECT_EQ(Str(SelectionWords::ValueInWords({4, 7, 2, 0}, CommaDecimal())), "4,7 kilohms, plus or minus 5 percent");
}

TEST_F(SelectionWordsTest, CellToolTipsNameColourAndMeaning)
{
    struct Row {
        BandColumn column;
        std::uint8_t index;
        bool selectable;
        const char* tip;
    };
    const Row rows[] = {
        {BandColumn::FirstDigit, 1, true, "Brown \u2014 1"},
        {BandColumn::FirstDigit, 0, true, "Black \u2014 0"},
        {BandColumn::SecondDigit, 9, true, "White \u2014 9"},
        {BandColumn::Multiplier, 0, true, "Black \u2014 \u00D71"},
        {BandColumn::Multiplier, 2, true, "Red \u2014 \u00D7100"},
        {BandColumn::Multiplier, 3, true, "Orange \u2014 \u00D71 k"},
        {BandColumn::Multiplier, 4, true, "Yellow \u2014 \u00D710 k"},
        {BandColumn::Multiplier, 7, true, "Violet \u2014 \u00D710 M"},
        {BandColumn::Multiplier, 8, false, "Grey \u2014 not used here"},
        {BandColumn::Multiplier, 9, false, "White \u2014 not used here"},
        {BandColumn::Tolerance, 0, true, "Gold \u2014 \u00B15 %"},
        {BandColumn::Tolerance, 1, true, "Silver \u2014 \u00B110 %"},
        // No cell: no tip.
        {BandColumn::Tolerance, 2, true, ""},
        {BandColumn::SecondDigit, 10, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tip);
        EXPECT_EQ(Str(SelectionWords::CellToolTip(row.column, row.index, row.selectable)), row.tip);
    }
}

// The plural follows each language's rule for the number's whole part: French
// keeps the singular below 2, German has one form for units.
TEST_F(SelectionWordsTest, FrenchAndGermanWordsWithTheirPlurals)
{
    struct Row {
        ResistorBands bands;
        const char* spoken;  // comma settings
        const char* colours;
        const char* tip;  // of the tolerance cell of the same index
    };
    struct Language {
        const char* name;
        std::vector<Row> rows;
    };
    const Language languages[] = {
        {"fr",
         {
             {{4, 7, 2, 0}, "4,7 kilohms, plus ou moins 5 pour cent", "jaune violet rouge or", "Or \u2014 \u00B15 %"},
             {{1, 0, 5, 1},
              "1,0 mégohm, plus ou moins 10 pour cent",
              "marron noir vert argent",
              "Argent \u2014 \u00B110 %"},
             {{0, 0, 7, 1},
              "0,0 ohm, plus ou moins 10 pour cent",
              "noir noir violet argent",
              "Argent \u2014 \u00B110 %"},
             {{1, 5, 3, 0}, "15 kilohms, plus ou moins 5 pour cent", "marron vert orange or", "Or \u2014 \u00B15 %"},
             {{4, 7, 12, 2}, "47.000.000 mégohms", "jaune violet", ""},
         }},
        {"de",
         {
             {{4, 7, 2, 0}, "4,7 Kiloohm, plus minus 5 Prozent", "gelb violett rot gold", "Gold \u2014 \u00B15 %"},
             {{1, 0, 5, 1},
              "1,0 Megaohm, plus minus 10 Prozent",
              "braun schwarz grün silber",
              "Silber \u2014 \u00B110 %"},
             {{1, 0, 0, 1},
              "10 Ohm, plus minus 10 Prozent",
              "braun schwarz schwarz silber",
              "Silber \u2014 \u00B110 %"},
         }},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        Speak(language.name);
        for (const Row& row : language.rows) {
            SCOPED_TRACE(row.spoken);
            EXPECT_EQ(Str(SelectionWords::ValueInWords(row.bands, CommaDecimal())), row.spoken);
            EXPECT_EQ(Str(SelectionWords::ColourNamesOf(row.bands)), row.colours);
            EXPECT_EQ(Str(SelectionWords::CellToolTip(BandColumn::Tolerance, row.bands.Tolerance, true)), row.tip);
        }
        translations.reset();
    }
    // Back in English once the translations are gone.
    EXPECT_EQ(Str(SelectionWords::ColourName(BandColour::Gold)), "gold");
}

}  // namespace
}  // namespace varolis
