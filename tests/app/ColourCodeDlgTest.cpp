// The colour code finder, offscreen, driven by real keys and clicks: what it
// shows as the user types or pastes, its choices per band count, the nearest
// standard values, its refusals, and when it offers the main window which
// bands. Its texts keep values whole with no-break spaces; most rows compare
// them as plain spaces (Plain), and one test looks at the spaces themselves.

#include "app/ColourCodeDlg.h"
#include "app/Accessibility.h"
#include "app/FinderWords.h"
#include "app/Translations.h"
#include "platform/ColourValue.h"
#include "platform/Panel.h"
#include "tests/support/Locales.h"
#include "tests/support/QtText.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varolis {
namespace {

// Each test gets a new finder built with the CommaDecimal locale, which is why every expected
// value has a decimal comma, like "4,7 kΩ". Its OnShowInMainWindow handler pushes each
// ResistorBands it is given onto shown, so a test can tell whether a click or Enter passed on
// nothing, once, or which bands.
class ColourCodeDlgTest : public ::testing::Test {
protected:
    // As the application's set-up does, before the first window.
    static void SetUpTestSuite() { InstallAccessibleInterfaces(); }

    ColourCodeDlgTest() : dialog(CommaDecimal())
    {
        dialog.OnShowInMainWindow = [this](const ResistorBands& bands) { shown.push_back(bands); };
        // The dialog is shown at once because many checks read isVisible, which stays false for
        // the children of a window never shown.
        dialog.show();
    }

    template <typename Control>
    Control* Find(const char* name)
    {
        // findChild searches all descendants by object name; a missing name is reported by
        // EXPECT_NE, and null is still returned to the caller.
        Control* control = dialog.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    QLineEdit* Edit() { return Find<QLineEdit>("ValueEdit"); }
    QComboBox* Box(const char* name) { return Find<QComboBox>(name); }
    std::string LabelText(const char* name) { return Plain(Find<QLabel>(name)->text()); }
    std::string ButtonText(const char* name) { return Plain(Find<QPushButton>(name)->text()); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }

    // Replaces the value field's text by typing, as a user would; keys beyond
    // ASCII ("Ω") arrive as the text of a key without a key code.
    void Type(const char* utf8)
    {
        const QString text = Utf8(utf8);
        QLineEdit* edit = Edit();
        // Select-all and Backspace empty the field with key events, so the dialog sees the
        // emptying as a user's edit; Type("") relies on this to bring back the hint.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(edit, static_cast<char>(c.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
        // The field must hold exactly the text asked for, so a row never checks its labels against
        // some other text.
        ASSERT_EQ(edit->text(), text);
    }

    // Moves a choice to the item of that text with the arrow keys.
    void Choose(const char* boxName, const char* item)
    {
        QComboBox* box = Box(boxName);
        const int target = box->findText(Utf8(item));
        ASSERT_GE(target, 0) << item;
        // Each arrow key moves one item, and the loop stops after count presses at most, so a box
        // that does not move cannot hang the test; the assert after it fails instead. Example:
        // from "gold ±5%" at index 8 to "violet ±0,1%" at index 6 of the 4-band tolerances takes
        // two Up presses; from no current item (-1) every press is Down.
        for (int steps = 0; steps < box->count() && box->currentIndex() != target; ++steps) {
            QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        }
        ASSERT_EQ(box->currentIndex(), target);
    }

    std::vector<std::string> Items(const char* boxName)
    {
        std::vector<std::string> items;
        QComboBox* box = Box(boxName);
        for (int i = 0; i < box->count(); ++i) {
            items.push_back(Str(box->itemText(i)));
        }
        return items;
    }
    std::string Current(const char* boxName) { return Str(Box(boxName)->currentText()); }

    // The bands of the drawing that show, as their fills.
    std::vector<QColor> DrawnBands()
    {
        std::vector<QColor> fills;
        // Band1 to Band6 are read in order and only visible panels count, so the size of the
        // result is the number of bands drawn, and an empty result means no drawing.
        for (int i = 1; i <= 6; ++i) {
            const TPanel* band = Find<TPanel>(QByteArray("Band" + QByteArray::number(i)).constData());
            if (band != nullptr && band->isVisible()) {
                fills.push_back(band->color());
            }
        }
        return fills;
    }

    TFormColourCode dialog;
    std::vector<ResistorBands> shown;
};

TEST_F(ColourCodeDlgTest, OpensWithFourBandsAndGold)
{
    EXPECT_EQ(Str(dialog.objectName()), "FormColourCode");
    EXPECT_EQ(Str(dialog.windowTitle()), "Colour code finder");
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());  // fixed: it does not grow as the user types
    EXPECT_EQ(Current("BandCountBox"), "4 bands");
    EXPECT_EQ(Items("BandCountBox"), (std::vector<std::string>{"3 bands", "4 bands", "5 bands", "6 bands"}));
    EXPECT_EQ(Current("ToleranceBox"), "gold \u00B15%");
    EXPECT_FALSE(Box("CoefficientBox")->isEnabled());
    EXPECT_TRUE(Edit()->text().isEmpty());
    EXPECT_FALSE(LabelText("ValueErrorLabel").empty());  // the hint of what to type
    EXPECT_TRUE(LabelText("ColoursLabel").empty());
    EXPECT_TRUE(DrawnBands().empty());
    EXPECT_FALSE(Button("ShowInMainWindowButton")->isEnabled());
    EXPECT_EQ(ButtonText("ShowInMainWindowButton"), "Show in main window");
}

TEST_F(ColourCodeDlgTest, TypingFindsTheColoursValueAndSeries)
{
    struct Row {
        const char* typed;
        const char* bands;
        const char* colours;
        const char* value;
        const char* series;
    };
    // Each row codes the value as digits, a power-of-ten multiplier and a tolerance: "4k7" is 47 ×
    // 100, so yellow, violet, red; "0R1" is 10 × 0.01, so silver; 3 bands have no tolerance band
    // and read ±20%, and "0,01" is 10 × 0.001, so pink; on 5 bands "4k75" is 475 × 10 and "0.1" is
    // 100 × 0.001.
    const Row rows[] = {
        {"4k7", "4 bands", "yellow, violet, red, gold", "4,7 k\u03A9 \u00B15%", "Standard value of E3."},
        {"4.7 k\u03A9", "4 bands", "yellow, violet, red, gold", "4,7 k\u03A9 \u00B15%", "Standard value of E3."},
        {"4R7", "4 bands", "yellow, violet, gold, gold", "4,7 \u03A9 \u00B15%", "Standard value of E3."},
        {"0R1", "4 bands", "brown, black, silver, gold", "0,1 \u03A9 \u00B15%", "Standard value of E3."},
        {"0,01", "3 bands", "brown, black, pink", "0,01 \u03A9 \u00B120%", "Standard value of E3."},
        {"1G", "4 bands", "brown, black, grey, gold", "1,0 G\u03A9 \u00B15%", "Standard value of E3."},
        {"4k75", "5 bands", "yellow, violet, green, brown, gold", "4,75 k\u03A9 \u00B15%", "Standard value of E96."},
        {"0.1", "5 bands", "brown, black, black, pink, gold", "0,1 \u03A9 \u00B15%", "Standard value of E3."},
        {"9k2", "6 bands", "white, red, black, brown, gold, brown", "9,2 k\u03A9 \u00B15%", "Standard value of E192."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        // The band count is chosen before typing, so the value is coded for that count; each
        // Choose steps from wherever the previous row left the box.
        Choose("BandCountBox", row.bands);
        Type(row.typed);
        EXPECT_TRUE(LabelText("ValueErrorLabel").empty());
        EXPECT_EQ(LabelText("ColoursLabel"), row.colours);
        EXPECT_EQ(LabelText("ValueLabel"), row.value);
        EXPECT_EQ(LabelText("SeriesLabel"), row.series);
        // There is one more name than there are commas: "yellow, violet, red, gold" has three
        // commas, so four drawn bands are expected.
        const auto names = std::ranges::count(std::string_view(row.colours), ',') + 1;
        EXPECT_EQ(DrawnBands().size(), static_cast<std::size_t>(names));
    }
    // The last row left 6 bands, so going back to 4 also checks that the drawing drops the
    // third-digit and coefficient bands.
    Choose("BandCountBox", "4 bands");
    Type("4k7");
    EXPECT_EQ(DrawnBands(), (std::vector<QColor>{{255, 255, 0}, {128, 0, 128}, {255, 0, 0}, {241, 205, 1}}));
}

TEST_F(ColourCodeDlgTest, TolerancesFollowTheBandCountAndCoefficientsSixBands)
{
    Choose("BandCountBox", "3 bands");
    // With 3 bands there is no tolerance band, so the list has one fixed entry, and the
    // coefficient stays off as it does for every count but 6.
    EXPECT_EQ(Items("ToleranceBox"), std::vector<std::string>{"none \u00B120%"});
    EXPECT_FALSE(Box("CoefficientBox")->isEnabled());

    Choose("BandCountBox", "4 bands");
    EXPECT_EQ(Items("ToleranceBox"),
              (std::vector<std::string>{"brown \u00B11%", "red \u00B12%", "orange \u00B10,05%", "yellow \u00B10,02%",
                                        "green \u00B10,5%", "blue \u00B10,25%", "violet \u00B10,1%", "grey \u00B10,01%",
                                        "gold \u00B15%", "silver \u00B110%"}));
    EXPECT_EQ(Current("ToleranceBox"), "gold \u00B15%");

    // A chosen tolerance stays when the new count has it.
    Choose("ToleranceBox", "violet \u00B10,1%");
    // Six bands offer violet too, so the tolerance chosen on 4 bands is kept and only the
    // coefficient, starting at brown 100 ppm/K, is enabled.
    Choose("BandCountBox", "6 bands");
    EXPECT_EQ(Current("ToleranceBox"), "violet \u00B10,1%");
    EXPECT_TRUE(Box("CoefficientBox")->isEnabled());
    EXPECT_EQ(Current("CoefficientBox"), "brown 100 ppm/K");
    Type("220R");
    // 220 Ω on 6 bands is 220 × 1: red, red, black digits, a black multiplier, then violet for
    // ±0,1% and brown for the coefficient.
    EXPECT_EQ(LabelText("ColoursLabel"), "red, red, black, black, violet, brown");
    Choose("CoefficientBox", "black 250 ppm/K");
    // Changing the coefficient rewrites only the sixth band.
    EXPECT_EQ(LabelText("ColoursLabel"), "red, red, black, black, violet, black");
    EXPECT_EQ(DrawnBands().size(), 6u);

    // Back to 3 bands: the only tolerance is ±20 %. Straight on to 5 (its key
    // jumps there): the tolerance chosen before comes back.
    Choose("BandCountBox", "3 bands");
    // On 3 bands 220 Ω becomes 22 × 10, so red, red, brown, with no tolerance colour.
    EXPECT_EQ(LabelText("ColoursLabel"), "red, red, brown");
    EXPECT_FALSE(Box("CoefficientBox")->isEnabled());
    QTest::keyClick(Box("BandCountBox"), Qt::Key_5);
    EXPECT_EQ(Current("BandCountBox"), "5 bands");
    // Violet was chosen before the stay on 3 bands and is expected back on 5, where 220 Ω is red,
    // red, black, with a black multiplier and violet.
    EXPECT_EQ(Current("ToleranceBox"), "violet \u00B10,1%");
    EXPECT_EQ(LabelText("ColoursLabel"), "red, red, black, black, violet");
}

// Text that cannot be read gets its reason in ValueErrorLabel; a value that is read but has no
// code at the chosen count gets it in ColoursLabel; in both cases nothing is drawn.
TEST_F(ColourCodeDlgTest, SaysWhyItRefusesAValueOrACode)
{
    const char* const NotAValue = "This is not a resistance or a colour code: write it like 4700, 4k7, 4.7 k\u03A9, "
                                  "472 or yellow violet red gold.";
    struct Row {
        const char* typed;
        const char* bands;
        const char* error;    // in ValueErrorLabel
        const char* colours;  // in ColoursLabel
    };
    // Worked limits: "0,001" on 4 bands would need 10 × 0.0001, below pink's ×0.001, so the
    // smallest 4-band value is 10 × 0.001 = 0,01 Ω. "1000G" on 5 bands is 100 × 10¹⁰, above
    // white's ×10⁹, which tops out at 999 GΩ.
    const Row rows[] = {
        {"1q5", "4 bands", "\u201Cq\u201D is no multiplier: use R or E (ohms), m, k, M or G.", ""},
        {"-4k7", "4 bands", "A resistance is never negative.", ""},
        {"4k7R", "4 bands", "Use one multiplier letter only (R, k, M or G).", ""},
        {"4.7k7", "4 bands", "Use one decimal mark only: 4.7k or 4k7, not both.", ""},
        {"1e400", "4 bands",
         "Write the value without a power of ten (4700, not 4.7e3); for ohms write R (4R7) or E after the number "
         "(47E).",
         ""},
        {"0.0001", "4 bands", "", "0,0001 \u03A9 is finer than a milliohm: no colour code gives it."},
        {"9999999999999.0001", "4 bands", "Values go to the milliohm (0.001 \u03A9) and no finer.", ""},
        {"4 7", "4 bands", NotAValue, ""},
        {"abc", "4 bands", NotAValue, ""},
        {"99999999999G", "4 bands", "This value is too large.", ""},
        {"yellow violet purpel gold", "4 bands", "\u201Cpurpel\u201D is no colour of the code.", ""},
        {"red red", "4 bands", "A colour code has 3 to 6 bands, or one black band for a zero-ohm link.", ""},
        {"gold red gold", "4 bands", "These colours are no code, from either end.", ""},
        {"4k75", "4 bands", "",
         "4,75 k\u03A9 has more significant digits than a 4-band code carries. Choose 5 or 6 bands."},
        {"4k753", "5 bands", "", "4,753 k\u03A9 has more significant digits than a 5-band code carries."},
        {"4k753", "3 bands", "", "4,753 k\u03A9 has more significant digits than a 3-band code carries."},
        {"0,001", "4 bands", "",
         "0,001 \u03A9 is too small for a 4-band code: its smallest multiplier is pink (\u00D70.001)."},
        {"1000G", "5 bands", "",
         "1000 G\u03A9 is too large for a 5-band code: its largest multiplier is white (\u00D710\u2079)."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        Choose("BandCountBox", row.bands);
        Type(row.typed);
        EXPECT_EQ(LabelText("ValueErrorLabel"), row.error);
        EXPECT_EQ(Plain(Edit()->accessibleDescription()), row.error);  // a screen reader hears it with the field
        EXPECT_EQ(LabelText("ColoursLabel"), row.colours);
        EXPECT_TRUE(DrawnBands().empty());
    }
    // After the refusals, emptying the field replaces the error with the hint and clears the value
    // and series lines.
    Type("");
    EXPECT_EQ(LabelText("ValueErrorLabel"),
              "Type a value, a marking or colours, for example 4k7, 472 or yellow violet red gold.");
    EXPECT_TRUE(LabelText("ValueLabel").empty());
    EXPECT_TRUE(LabelText("SeriesLabel").empty());
}

TEST_F(ColourCodeDlgTest, ReadsTheValueFromTheColoursChosen)
{
    // No colours until there is a value; the first digit is never black.
    for (const char* name : {"Band1Box", "Band2Box", "MultiplierBox"}) {
        EXPECT_EQ(Box(name)->currentIndex(), -1) << name;
    }
    EXPECT_FALSE(Box("Band3Box")->isVisible());
    EXPECT_EQ(Items("Band1Box").front(), "brown");
    // Nine first digits, brown to white, because black is left out; the second digit starts at
    // black.
    EXPECT_EQ(Items("Band1Box").size(), 9u);
    EXPECT_EQ(Items("Band2Box").front(), "black");
    // The multipliers rise from pink (×0.001) through silver and gold to white (×10⁹).
    EXPECT_EQ(Items("MultiplierBox"),
              (std::vector<std::string>{"pink", "silver", "gold", "black", "brown", "red", "orange", "yellow", "green",
                                        "blue", "violet", "grey", "white"}));

    Choose("Band1Box", "yellow");
    EXPECT_EQ(Current("Band1Box"), "yellow");
    // One digit is no value: the field stays empty and nothing is drawn until the second digit and
    // the multiplier are chosen too.
    EXPECT_TRUE(Edit()->text().isEmpty());
    EXPECT_TRUE(DrawnBands().empty());
    Choose("Band2Box", "violet");
    Choose("MultiplierBox", "red");
    // Choosing colours writes the value back into the field: 47 × 100 = 4,7 kΩ, with gold ±5% as
    // the starting tolerance.
    EXPECT_EQ(Str(Edit()->text()), "4,7 k\u03A9");
    EXPECT_EQ(LabelText("ColoursLabel"), "yellow, violet, red, gold");
    EXPECT_EQ(LabelText("ValueLabel"), "4,7 k\u03A9 \u00B15%");

    // Five bands carry a third digit; the tolerance chosen stays.
    Choose("BandCountBox", "5 bands");
    EXPECT_TRUE(Box("Band3Box")->isVisible());
    // On 5 bands the same 4,7 kΩ is coded as 470 × 10, so the third digit is black and the
    // multiplier moves from red to brown.
    EXPECT_EQ(Current("Band3Box"), "black");
    EXPECT_EQ(Current("MultiplierBox"), "brown");
    Choose("Band3Box", "green");
    EXPECT_EQ(Str(Edit()->text()), "4,75 k\u03A9");
    Choose("MultiplierBox", "pink");
    // 475 × 0.001 = 0,475 Ω, a value of E96.
    EXPECT_EQ(Str(Edit()->text()), "0,475 \u03A9");
    EXPECT_EQ(LabelText("SeriesLabel"), "Standard value of E96.");

    // A value without a code of this length leaves no colours to show.
    Choose("BandCountBox", "4 bands");
    // 475 needs three digits, so 4 bands have no code for it and the lists show no colour.
    EXPECT_EQ(Box("Band1Box")->currentIndex(), -1);
    EXPECT_EQ(Box("MultiplierBox")->currentIndex(), -1);
    Choose("BandCountBox", "3 bands");
    Type("4k7");
    Type("10q");  // refused: no colours either
    // A refused text clears the digit lists that the earlier "4k7" had set.
    EXPECT_EQ(Box("Band2Box")->currentIndex(), -1);
    Type("0,01");
    EXPECT_EQ(Current("Band1Box"), "brown");
    EXPECT_EQ(Current("Band2Box"), "black");
    EXPECT_EQ(Current("MultiplierBox"), "pink");
    // 10 × 10⁹ = 10 GΩ.
    Choose("MultiplierBox", "white");
    EXPECT_EQ(Str(Edit()->text()), "10 G\u03A9");
    EXPECT_EQ(LabelText("ColoursLabel"), "brown, black, white");
}

TEST_F(ColourCodeDlgTest, NearestStandardValuesAreOneClickAway)
{
    const char* const buttons[] = {"E24BelowButton", "E24AboveButton", "E96BelowButton", "E96AboveButton"};
    // 4,8 kΩ is in no series, so four buttons offer its neighbours: 4,7 and 5,1 in E24, 4,75 and
    // 4,87 in E96.
    Type("4k8");
    EXPECT_EQ(LabelText("SeriesLabel"), "In no E-series. Nearest E24 and E96 values:");
    const char* const offered[] = {"E24: 4,7 k\u03A9", "E24: 5,1 k\u03A9", "E96: 4,75 k\u03A9", "E96: 4,87 k\u03A9"};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        EXPECT_TRUE(Button(buttons[i])->isVisible()) << buttons[i];
        EXPECT_EQ(ButtonText(buttons[i]), offered[i]) << buttons[i];
    }

    QTest::mouseClick(Button("E96AboveButton"), Qt::LeftButton);
    EXPECT_EQ(Str(Edit()->text()), "4,87 k\u03A9");
    // As 4k7 reads E3 in the rows above, the expected series is the coarsest one that holds the
    // value: 4,87 kΩ reads E48, and the neighbour buttons hide.
    EXPECT_EQ(LabelText("SeriesLabel"), "Standard value of E48.");
    for (const char* name : buttons) {
        EXPECT_FALSE(Button(name)->isVisible()) << name;
    }

    // Across a decade: 9.9 Ω lies between 9.1 Ω and 10 Ω.
    Type("9,9");
    EXPECT_EQ(ButtonText("E24BelowButton"), "E24: 9,1 \u03A9");
    EXPECT_EQ(ButtonText("E24AboveButton"), "E24: 10 \u03A9");
    // Space on a focused button clicks it, so the button is given the focus first.
    Button("E24AboveButton")->setFocus();
    QTest::keyClick(Button("E24AboveButton"), Qt::Key_Space);
    EXPECT_EQ(Str(Edit()->text()), "10 \u03A9");
    // 10 Ω on 4 bands is 10 × 1, so black is the multiplier.
    EXPECT_EQ(LabelText("ColoursLabel"), "brown, black, black, gold");

    Type("0");
    // Zero has no neighbours, so the series line has no second sentence and every button hides.
    EXPECT_EQ(LabelText("SeriesLabel"), "In no E-series.");
    for (const char* name : buttons) {
        EXPECT_FALSE(Button(name)->isVisible()) << name;
    }
}

TEST_F(ColourCodeDlgTest, OffersTheMainWindowOnlyWhatItCanShow)
{
    struct Row {
        const char* typed;
        const char* tolerance;
        std::optional<ResistorBands> bands;
        const char* why;  // the tool tip of a disabled button, written under it too
    };
    // Expected bands are first digit, second digit, power of ten and tolerance, with 0 for gold
    // and 1 for silver: "4M7" is 47 × 10⁵ with silver, and "990M" is 99 × 10⁷, the top of the
    // range the main window reads.
    const Row rows[] = {
        {"4k7", "gold \u00B15%", ResistorBands{4, 7, 2, 0}, ""},
        {"4M7", "silver \u00B110%", ResistorBands{4, 7, 5, 1}, ""},
        {"10", "gold \u00B15%", ResistorBands{1, 0, 0, 0}, ""},
        {"990M", "gold \u00B15%", ResistorBands{9, 9, 7, 0}, ""},
        {"4k75", "gold \u00B15%", std::nullopt, "The main window reads two significant digits."},
        {"4R7", "gold \u00B15%", std::nullopt, "The main window reads 10 \u03A9 to 990 M\u03A9."},
        {"1G", "gold \u00B15%", std::nullopt, "The main window reads 10 \u03A9 to 990 M\u03A9."},
        {"0", "gold \u00B15%", std::nullopt, "The main window reads 10 \u03A9 to 990 M\u03A9."},
        {"4k7", "brown \u00B11%", std::nullopt,
         "The main window's tolerances are gold (\u00B15%) and silver (\u00B110%)."},
        {"4k7x", "gold \u00B15%", std::nullopt, "Correct the value first."},
        {"", "gold \u00B15%", std::nullopt, "Type a value first."},
    };
    QPushButton* show = Button("ShowInMainWindowButton");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        // Each row sets its tolerance first, because the box keeps the previous row's choice.
        Choose("ToleranceBox", row.tolerance);
        Type(row.typed);
        EXPECT_EQ(show->isEnabled(), row.bands.has_value());
        if (!row.bands) {
            EXPECT_EQ(Plain(show->toolTip()), row.why);
            EXPECT_EQ(LabelText("MainWindowLabel"), row.why);
        }
        shown.clear();
        // The click is sent even when the button is disabled; a disabled button takes no click, so
        // shown must stay empty on those rows.
        QTest::mouseClick(show, Qt::LeftButton);
        ASSERT_EQ(shown.size(), row.bands ? 1u : 0u);
        if (row.bands) {
            EXPECT_EQ(shown[0].FirstDigit, row.bands->FirstDigit);
            EXPECT_EQ(shown[0].SecondDigit, row.bands->SecondDigit);
            EXPECT_EQ(shown[0].Multiplier, row.bands->Multiplier);
            EXPECT_EQ(shown[0].Tolerance, row.bands->Tolerance);
        }
    }
}

TEST_F(ColourCodeDlgTest, WorksFromTheKeyboard)
{
    // Enter in the value field shows the code in the main window.
    Type("2k2");
    // Return in the value field acts as the show button: 2k2 is 22 × 100, so first digit 2 and
    // multiplier 2.
    QTest::keyClick(Edit(), Qt::Key_Return);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].FirstDigit, 2);
    EXPECT_EQ(shown[0].Multiplier, 2);

    // Tab goes through the choices in reading order; the coefficient only on 6 bands.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Edit()->setFocus();
    // 2,2 kΩ is printed as 222, 2201 and 2K2: the buttons that copy them follow the choices.
    const char* const order[] = {"BandCountBox",
                                 "Band1Box",
                                 "Band2Box",
                                 "MultiplierBox",
                                 "ToleranceBox",
                                 "ThreeDigitMarkingButton",
                                 "FourDigitMarkingButton",
                                 "LetterMarkingButton",
                                 "ShowInMainWindowButton",
                                 "CloseButton",
                                 "ValueEdit"};
    // Each Tab goes to whatever has the focus now, so the loop walks the whole chain back to the
    // value field; on 4 bands the third-digit and coefficient lists are skipped, and there is no
    // EIA-96 button for 2,2 kΩ.
    for (const char* name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Str(QApplication::focusWidget()->objectName()), name);
    }
    // On 6 bands the third digit and the coefficient join the chain, each in reading order.
    Choose("BandCountBox", "6 bands");
    Edit()->setFocus();
    for (const char* name :
         {"BandCountBox", "Band1Box", "Band2Box", "Band3Box", "MultiplierBox", "ToleranceBox", "CoefficientBox"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Str(QApplication::focusWidget()->objectName()), name);
    }

    // Escape closes the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ColourCodeDlgTest, AnswersAtTheEdges)
{
    struct Row {
        const char* typed;
        const char* error;
        const char* value;
        const char* range;
        const char* colours;
        const char* series;
        std::vector<std::string> offered;  // E24 below, E24 above, E96 below, E96 above
    };
    // The rows share one dialog: "10 Ω ±10%" chooses silver, and that choice stays, which is why
    // "1.000,5" later reads ±10%. The range line applies the tolerance: 4700 × 0.95 = 4465 and
    // 4700 × 1.05 = 4935.
    const Row rows[] = {
        // A zero-ohm link: one black band, and no tolerance.
        {"0R", "", "0,0 \u03A9", "", "black: the single band of a zero-ohm link", "In no E-series.", {}},
        // Below the milliohm lie the true neighbours, written as finely as they are.
        {"0,009",
         "",
         "0,009 \u03A9 \u00B15%",
         "",
         "0,009 \u03A9 is too small for a 4-band code: its smallest multiplier is pink (\u00D70.001).",
         "In no E-series. Nearest E24 and E96 values:",
         {"E24: 0,0082 \u03A9", "E24: 0,0091 \u03A9", "E96: 0,00887 \u03A9", "E96: 0,00909 \u03A9"}},
        // Finer than a milliohm: no code, but its standard neighbours.
        {"1,23456",
         "",
         "1,23456 \u03A9",
         "",
         "1,23456 \u03A9 is finer than a milliohm: no colour code gives it.",
         "In no E-series. Nearest E24 and E96 values:",
         {"E24: 1,2 \u03A9", "E24: 1,3 \u03A9", "E96: 1,21 \u03A9", "E96: 1,24 \u03A9"}},
        {"4.7 Kilohm",
         "",
         "4,7 k\u03A9 \u00B15%",
         "4,7 k\u03A9 \u00B15% = 4,465 \u2026 4,935 k\u03A9",
         "yellow, violet, red, gold",
         "Standard value of E3.",
         {}},
        {"10 \u03A9 \u00B110%",
         "",
         "10 \u03A9 \u00B110%",
         "10 \u03A9 \u00B110% = 9 \u2026 11 \u03A9",
         "brown, black, black, silver",
         "Standard value of E3.",
         {}},
        {"4.7 k\u03A9 +/-2", "After \u00B1 write the tolerance in percent, like \u00B15%.", "", "", "", "", {}},
        // This locale groups with '.': "1.000" may be 1000 or 1.
        {"1.000",
         "\u201C.\u201D may group thousands (1,0 k\u03A9) or be the decimal mark (1,0 \u03A9): write the "
         "value without it, or with the other mark.",
         "",
         "",
         "",
         "",
         {}},
        {"1.000,5",
         "",
         "1,0005 k\u03A9 \u00B110%",
         "",
         "1,0005 k\u03A9 has more significant digits than a 4-band code carries.",
         "In no E-series. Nearest E24 and E96 values:",
         {"E24: 1,0 k\u03A9", "E24: 1,1 k\u03A9", "E96: 1,0 k\u03A9", "E96: 1,02 k\u03A9"}},
    };
    const char* const buttons[] = {"E24BelowButton", "E24AboveButton", "E96BelowButton", "E96AboveButton"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        Type(row.typed);
        EXPECT_EQ(LabelText("ValueErrorLabel"), row.error);
        // The error line is visible exactly when it has text, so an empty error takes no room.
        EXPECT_EQ(Find<QLabel>("ValueErrorLabel")->isVisible(), *row.error != '\0');
        EXPECT_EQ(LabelText("ValueLabel"), row.value);
        EXPECT_EQ(LabelText("RangeLabel"), row.range);
        EXPECT_EQ(LabelText("ColoursLabel"), row.colours);
        EXPECT_EQ(LabelText("SeriesLabel"), row.series);
        std::vector<std::string> offered;
        for (const char* name : buttons) {
            if (Button(name)->isVisible()) {
                offered.push_back(ButtonText(name));
            }
        }
        EXPECT_EQ(offered, row.offered);
    }
    Type("0R");
    // A zero-ohm link is drawn as one black band.
    EXPECT_EQ(DrawnBands(), std::vector<QColor>{QColor(0, 0, 0)});
    // A neighbour below the milliohm goes into the field as finely as it is written.
    Type("0,009");
    QTest::mouseClick(Button("E24BelowButton"), Qt::LeftButton);
    // 8,2 is in E12, so the chosen neighbour reads as a standard value of E12 and keeps its four
    // decimals.
    EXPECT_EQ(Str(Edit()->text()), "0,0082 \u03A9");
    EXPECT_EQ(LabelText("SeriesLabel"), "Standard value of E12.");
}

TEST_F(ColourCodeDlgTest, TheMainWindowsCopiesSetTheValueAndTolerance)
{
    // Copies as the main window writes them, one with a Greek kappa and one with "kW", are all
    // read; a ±10% paste picks silver and any other picks gold.
    for (const char* pasted :
         {"10 \u03A9 \u00B15%", "4,7 k\u03A9 \u00B110%", "4,7 \u03BA\u03A9 \u00B110%", "4,7 kW \u00B110%"}) {
        SCOPED_TRACE(pasted);
        Edit()->clear();
        // insert sets the text without key events, as a paste does, so the dialog must react to
        // the text change alone; the field is cleared first because insert replaces only a
        // selection.
        Edit()->insert(Utf8(pasted));
        EXPECT_TRUE(LabelText("ValueErrorLabel").empty());
        EXPECT_EQ(Current("ToleranceBox"),
                  std::string_view(pasted).ends_with("10%") ? "silver \u00B110%" : "gold \u00B15%");
    }
    // These lines show the last paste, 4,7 kΩ ±10%.
    EXPECT_EQ(LabelText("ValueLabel"), "4,7 k\u03A9 \u00B110%");
    EXPECT_EQ(LabelText("ColoursLabel"), "yellow, violet, red, silver");
}

TEST_F(ColourCodeDlgTest, OneSizeHoldsEveryBandCountAndEveryText)
{
    const QSize size = dialog.size();
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // The dialog opens at 4 bands; switching to the others, 6 among them, must not change its
    // size.
    for (const char* bands : {"6 bands", "3 bands", "5 bands"}) {
        Choose("BandCountBox", bands);
        EXPECT_EQ(dialog.size(), size) << bands;
    }
    // A long value is cut on its line, whole in the tool tip, and the dialog keeps its size.
    Type("99999999999999,999");
    EXPECT_EQ(dialog.size(), size);
    const QLabel* value = Find<QLabel>("ValueLabel");
    EXPECT_TRUE(value->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(Str(value->toolTip()), "99999,999999999999 G\u03A9 \u00B15%");
    // The cut text, ellipsis included, must fit within the label's width.
    EXPECT_LE(value->fontMetrics().horizontalAdvance(value->text()), value->width());
    // Every widget lies inside the dialog.
    for (const QWidget* child : dialog.findChildren<QWidget*>()) {
        // Only direct children are checked because their geometry is in the dialog's coordinates;
        // the language test checks nested widgets with mapTo.
        if (child->isVisible() && child->parentWidget() == &dialog) {
            EXPECT_TRUE(dialog.rect().contains(child->geometry())) << Str(child->objectName());
        }
    }
    // The value line is where it will be before the dialog is first shown:
    // the main window places the finder by it.
    TFormColourCode unshown(CommaDecimal());
    // The value line's rectangle is known before showing, so an unshown finder gives the same one
    // as the shown finder.
    EXPECT_EQ(unshown.ValueLineGeometry(), dialog.ValueLineGeometry());
    EXPECT_GT(dialog.ValueLineGeometry().left(), size.width() / 3);
    // 6 bands at 1024 x 600, with the frame of a window manager.
    EXPECT_LE(size.width(), 1024 - 10);
    EXPECT_LE(size.height(), 600 - 40);
}

TEST_F(ColourCodeDlgTest, AScreenReaderHearsEachListsBandAndTheValueInWords)
{
    const struct {
        const char* name;
        const char* spoken;
    } lists[] = {
        {"BandCountBox", "Bands"},         {"Band1Box", "First digit"},     {"Band2Box", "Second digit"},
        {"Band3Box", "Third digit"},       {"MultiplierBox", "Multiplier"}, {"ToleranceBox", "Tolerance"},
        {"CoefficientBox", "Coefficient"},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        // The interfaces come from InstallAccessibleInterfaces in SetUpTestSuite: the name is the
        // list's label, the value is its current item, and the one child is its list of items.
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Box(list.name));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->role(), QAccessible::ComboBox);
        EXPECT_EQ(Str(box->text(QAccessible::Name)), list.spoken);  // not its current item
        EXPECT_EQ(Str(box->text(QAccessible::Value)), Str(Box(list.name)->currentText()));
        ASSERT_EQ(box->childCount(), 1);
        EXPECT_EQ(box->indexOfChild(box->child(0)), 0);
    }
    QAccessibleInterface* tolerance = QAccessible::queryAccessibleInterface(Box("ToleranceBox"));
    EXPECT_EQ(Str(tolerance->text(QAccessible::Value)), "gold \u00B15%");
    // showMenuAction opens the popup and marks the box expanded; pressAction then closes it again.
    tolerance->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(Box("ToleranceBox")->view()->isVisible());
    EXPECT_TRUE(tolerance->state().expanded);
    tolerance->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(Box("ToleranceBox")->view()->isVisible());
    Type("4k7");
    // The spoken value writes the unit and ± out in words and keeps the decimal comma.
    EXPECT_EQ(Str(Find<QLabel>("ValueLabel")->accessibleName()), "4,7 kilohms, plus or minus 5 percent");
    Choose("ToleranceBox", "orange \u00B10,05%");
    EXPECT_EQ(Str(Find<QLabel>("ValueLabel")->accessibleName()), "4,7 kilohms, plus or minus 0,05 percent");
    Type("4k7x");
    EXPECT_EQ(Str(Edit()->accessibleDescription()), "\u201Cx\u201D is no multiplier: use R or E (ohms), m, k, M or G.");
}

TEST_F(ColourCodeDlgTest, EnterWritesTheValueAndTheReasonIsWrittenWhenTheMainWindowCannotShowIt)
{
    Type("4k75");
    // Enter on a value the main window cannot take passes nothing on, but rewrites the text in its
    // written form and selects it.
    QTest::keyClick(Edit(), Qt::Key_Return);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Str(Edit()->text()), "4,75 k\u03A9");
    EXPECT_EQ(Edit()->selectedText(), Edit()->text());  // typing replaces it
    EXPECT_FALSE(Button("ShowInMainWindowButton")->isEnabled());
    EXPECT_EQ(LabelText("MainWindowLabel"), "The main window reads two significant digits.");
    Type("4k7");
    EXPECT_TRUE(LabelText("MainWindowLabel").empty());
    QTest::keyClick(Edit(), Qt::Key_Enter);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (ResistorBands{4, 7, 2, 0}));
}

TEST_F(ColourCodeDlgTest, OpensWithTheMainWindowsBandsOrAloneWithoutItsButton)
{
    Choose("BandCountBox", "6 bands");
    // 33 × 10⁴ = 330 kΩ with silver: the finder leaves 6 bands for the 4 the main window uses and
    // selects the text.
    dialog.ShowMainWindowBands(ResistorBands{3, 3, 4, 1});
    EXPECT_EQ(Current("BandCountBox"), "4 bands");
    EXPECT_EQ(Current("ToleranceBox"), "silver \u00B110%");
    EXPECT_EQ(Str(Edit()->text()), "330 k\u03A9");
    EXPECT_EQ(Edit()->selectedText(), Edit()->text());
    EXPECT_EQ(LabelText("ColoursLabel"), "orange, orange, yellow, silver");

    // This finder never gets an OnShowInMainWindow handler, and its main-window button and label
    // are expected to be hidden; its value is set before it is shown.
    TFormColourCode alone(CommaDecimal());
    alone.SetValueText(QStringLiteral("2k2"));
    alone.show();
    EXPECT_FALSE(alone.findChild<QPushButton*>(QStringLiteral("ShowInMainWindowButton"))->isVisible());
    EXPECT_FALSE(alone.findChild<QLabel*>(QStringLiteral("MainWindowLabel"))->isVisible());
    EXPECT_EQ(Str(alone.findChild<QLabel*>(QStringLiteral("ColoursLabel"))->text()), "red, red, red, gold");
}

TEST_F(ColourCodeDlgTest, ReadsPrintedMarkingsAndOffersEveryReading)
{
    struct Row {
        const char* typed;
        const char* value;                  // of the first reading, chosen at once
        std::vector<std::string> readings;  // offered when there are several
    };
    // "472" read as a 3-digit code is 47 × 10², and "4700" read as a 4-digit code is 470 × 10⁰;
    // "m" may mean milli or mega. Codes such as "47E", "01C" and "68X" are read as EIA-96 codes: a
    // two-digit index followed by a multiplier letter. The "&1" and "&2" are the mnemonics for
    // Alt+1 and Alt+2.
    const Row rows[] = {
        {"472", "4,7 k\u03A9 \u00B15%", {"&1 4,7 k\u03A9 (SMD 3-digit code)", "&2 472 \u03A9 (value)"}},
        {"4700", "4,7 k\u03A9 \u00B15%", {"&1 4,7 k\u03A9 (value)", "&2 470 \u03A9 (SMD 4-digit code)"}},
        {"10m", "0,01 \u03A9 \u00B15%", {"&1 0,01 \u03A9 (milliohms)", "&2 10 M\u03A9 (megohms)"}},
        {"1m5", "0,0015 \u03A9", {"&1 0,0015 \u03A9 (milliohms)", "&2 1,5 M\u03A9 (megohms)"}},
        {"47E", "47 \u03A9 \u00B15%", {"&1 47 \u03A9 (value)", "&2 3,01 M\u03A9 (EIA-96 code)"}},
        {"yellow violet red gold", "4,7 k\u03A9 \u00B15%", {}},
        {"4701", "4,7 k\u03A9 \u00B15%", {"&1 4,7 k\u03A9 (SMD 4-digit code)", "&2 4,701 k\u03A9 (value)"}},
        {"01C", "10 k\u03A9 \u00B15%", {}},
        {"68X", "49,9 \u03A9 \u00B15%", {}},
        {"4R7", "4,7 \u03A9 \u00B15%", {}},
        {"R47", "0,47 \u03A9 \u00B15%", {}},
        {"4K7J", "4,7 k\u03A9 \u00B15%", {}},
        {"000", "0,0 \u03A9", {}},  // a zero-ohm link has no tolerance
        {"102", "102 \u03A9 \u00B15%", {"&1 102 \u03A9 (value)", "&2 1,0 k\u03A9 (SMD 3-digit code)"}},
        {"4k7", "4,7 k\u03A9 \u00B15%", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        Type(row.typed);
        EXPECT_TRUE(LabelText("ValueErrorLabel").empty());
        EXPECT_EQ(LabelText("ValueLabel"), row.value);
        std::vector<std::string> readings;
        for (const char* name : {"Reading1Button", "Reading2Button", "Reading3Button"}) {
            const auto* button = Find<QRadioButton>(name);
            if (button->isVisible()) {
                readings.push_back(Plain(button->text()));
            }
        }
        EXPECT_EQ(readings, row.readings);
        // The readings heading shows only when there are several readings.
        EXPECT_EQ(Find<QLabel>("ReadingsLabel")->isVisible(), !row.readings.empty());
    }
    // The letter code's tolerance letter chooses the tolerance.
    Type("4K7F");
    EXPECT_EQ(Current("ToleranceBox"), "brown \u00B11%");

    // One click, or one key, picks the other reading.
    Type("102");
    EXPECT_TRUE(Find<QRadioButton>("Reading1Button")->isChecked());
    // "102" first reads as 102 Ω, three digits, which 4 bands cannot carry.
    EXPECT_EQ(LabelText("ColoursLabel"), "102 \u03A9 has more significant digits than a 4-band code carries. Choose 5 "
                                         "or 6 bands.");
    QTest::mouseClick(Find<QRadioButton>("Reading2Button"), Qt::LeftButton);
    // The second reading is 10 × 10², and its brown ±1% is still the tolerance that "4K7F" chose
    // above.
    EXPECT_EQ(LabelText("ValueLabel"), "1,0 k\u03A9 \u00B11%");
    EXPECT_EQ(LabelText("ColoursLabel"), "brown, black, red, brown");
    EXPECT_EQ(Str(Edit()->text()), "102");  // the text stays as typed
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Alt+1 in the value field triggers Reading1Button's mnemonic and leaves the text untouched.
    QTest::keyClick(Edit(), Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(Str(Edit()->text()), "102");
    // The mnemonic presses the button as a click does, released a moment later.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Find<QRadioButton>("Reading1Button")->isChecked(); }));
    EXPECT_EQ(LabelText("ValueLabel"), "102 \u03A9 \u00B11%");
}

TEST_F(ColourCodeDlgTest, ListsTheValuesMarkingsToCopy)
{
    Type("10k");
    // 10 kΩ gives 103 (10 × 10³), 1002 (100 × 10²), the EIA-96 code 01C, and the letter code.
    const char* const buttons[] = {"ThreeDigitMarkingButton", "FourDigitMarkingButton", "Eia96MarkingButton",
                                   "LetterMarkingButton"};
    const char* const markings[] = {"103", "1002", "01C", "10KJ"};  // the letter code carries the tolerance
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const auto* button = Find<QToolButton>(buttons[i]);
        EXPECT_TRUE(button->isVisible()) << buttons[i];
        EXPECT_EQ(Str(button->text()), markings[i]) << buttons[i];
    }
    EXPECT_EQ(Str(Find<QToolButton>("Eia96MarkingButton")->accessibleName()), "EIA-96 code 01C, copy");
    // A click copies its marking to the clipboard; Space on the focused button does the same.
    QTest::mouseClick(Find<QToolButton>("FourDigitMarkingButton"), Qt::LeftButton);
    EXPECT_EQ(Str(QGuiApplication::clipboard()->text()), "1002");
    Find<QToolButton>("LetterMarkingButton")->setFocus();
    QTest::keyClick(Find<QToolButton>("LetterMarkingButton"), Qt::Key_Space);
    EXPECT_EQ(Str(QGuiApplication::clipboard()->text()), "10KJ");

    // A value that no marking prints exactly has none to copy.
    Type("4k7531");
    for (const char* name : buttons) {
        EXPECT_FALSE(Find<QToolButton>(name)->isVisible()) << name;
    }
}

TEST_F(ColourCodeDlgTest, SaysWhichEndOfTheBandsIsLikelyTheFirst)
{
    // 220 Ω ±1 % on 5 bands is red-red-black-black-brown; from the other end
    // 10 kΩ ±2 %, a value made at ±2 % but of a far rarer tolerance.
    Choose("BandCountBox", "5 bands");
    Choose("ToleranceBox", "brown \u00B11%");
    // 220 Ω ±1% on 5 bands is 220 × 1 with brown; read the other way, brown, black, black, red,
    // red is 100 × 100 = 10 kΩ with red ±2%.
    Type("220R");
    EXPECT_EQ(LabelText("ColoursLabel"), "red, red, black, black, brown");
    EXPECT_EQ(LabelText("SeriesLabel"), "Standard value of E3.");
    EXPECT_EQ(LabelText("ReversedLabel"),
              "From the other end: 10 k\u03A9 \u00B12%, a far rarer tolerance; this end is likely.");

    // A 4,7 kΩ ±1 % part read from its far end, picked in the lists.
    Choose("Band1Box", "brown");
    Choose("Band2Box", "brown");
    Choose("Band3Box", "black");
    Choose("MultiplierBox", "violet");
    Choose("ToleranceBox", "yellow \u00B10,02%");
    // Brown, brown, black with violet is 110 × 10⁷ = 1,1 GΩ; from the yellow end it is 470 × 10 =
    // 4,7 kΩ with brown ±1%.
    EXPECT_EQ(Str(Edit()->text()), "1,1 G\u03A9");
    EXPECT_EQ(LabelText("ReversedLabel"), "Read from the wrong end? From the other end: 4,7 k\u03A9 \u00B11%, a far "
                                          "more common part than 1,1 G\u03A9 \u00B10,02%.");

    // 10 kΩ and 120 Ω ±1 % are both usual parts.
    Choose("ToleranceBox", "brown \u00B11%");
    Type("10k");
    // Reversed, brown, black, black, red, brown becomes brown, red, black, black, brown: 120 × 1 =
    // 120 Ω, ±1% at both ends.
    EXPECT_EQ(LabelText("ReversedLabel"),
              "From the other end: 120 \u03A9 \u00B11%, a usual part too; either end may be the first.");

    // A gold band at one end settles it; a zero-ohm link has no other end.
    Choose("BandCountBox", "4 bands");
    Choose("ToleranceBox", "gold \u00B15%");
    Type("4k7");
    // Read from the other end, the code would begin with gold.
    EXPECT_EQ(LabelText("ReversedLabel"),
              "From the other end these colours are no code: none starts with gold or silver.");
    Type("0R");
    // 0R is a single band, so it has no reading from the other end.
    EXPECT_TRUE(LabelText("ReversedLabel").empty());
}

// In English, French and German the finder fits 620 × 360 layout pixels (a
// 1280 × 800 screen at scale 2 with a title bar and a panel), and its longest
// texts fit their lines there.
TEST(ColourCodeDlgLanguages, TheFinderFitsItsSizeAndItsTextsInEveryLanguage)
{
    // Each sample pairs a text with the band count it is shown at, so that each label shows its
    // longest texts.
    struct Typed {
        const char* text;
        int bands;
    };
    const Typed samples[] = {
        {"abc", 4},
        {"1e400", 4},
        {"1.000", 4},
        {"red red", 4},
        {"yellow violet purpel gold", 4},
        {"4k75", 4},
        {"4k7 \u00B15%", 3},
        {"4k7 \u00B13%", 4},
        {"brown brown black violet yellow", 5},
        {"brown violet black red brown", 5},
        {"10k", 5},
        {"1000G", 5},
        {"0,001", 4},
        {"4700", 6},
        {"68R", 6},
        {"1m5", 6},
        {"0,009", 4},
    };
    for (const char* language : {"en", "fr", "de"}) {
        SCOPED_TRACE(language);
        // The translations are installed before the finder is built, so its texts are made in that
        // language.
        ProgramTranslations translations(QStringList{QString::fromLatin1(language)});
        translations.Install();
        TFormColourCode finder(CommaLocale());
        // A handler, like the one the main window gives, keeps the main-window button and its
        // label in the layout being measured.
        finder.OnShowInMainWindow = [](const ResistorBands&) {};
        finder.show();
        EXPECT_LE(finder.width(), 620);
        EXPECT_LE(finder.height(), 360);
        auto* bands = finder.findChild<QComboBox*>(QStringLiteral("BandCountBox"));
        for (const Typed& sample : samples) {
            SCOPED_TRACE(sample.text);
            // findData looks the count up in the items' data, so each BandCountBox item carries
            // its band count as data as well as in its text.
            bands->setCurrentIndex(bands->findData(sample.bands));
            finder.SetValueText(Utf8(sample.text));
            // activate applies the layout at once, so the sizes read below follow the new texts
            // without waiting for the event loop.
            finder.layout()->activate();
            for (const char* name : {"ValueErrorLabel", "ColoursLabel", "ReversedLabel", "MainWindowLabel"}) {
                const auto* label = finder.findChild<QLabel*>(QString::fromLatin1(name));
                // A wrapped label fits when the height it needs at its width is no more than the
                // height it has.
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name << ": " << Str(label->text());
            }
            for (const QWidget* child : finder.findChildren<QWidget*>()) {
                if (child->isVisible() && !child->isWindow()) {
                    // mapTo gives each widget's place in the finder however deeply it is nested.
                    EXPECT_TRUE(finder.rect().contains(QRect(child->mapTo(&finder, QPoint(0, 0)), child->size())))
                        << child->metaObject()->className() << ' ' << Str(child->objectName()) << " at "
                        << child->mapTo(&finder, QPoint(0, 0)).y() << '+' << child->height() << " in "
                        << finder.height();
                }
            }
            for (const QComboBox* list : finder.findChildren<QComboBox*>()) {
                // A list narrower than its size hint would cut off its longest item.
                EXPECT_GE(list->width(), list->sizeHint().width()) << Str(list->objectName());
            }
        }
    }
}

// Pasted colour names are the code they name, with its band count and tolerance.
TEST_F(ColourCodeDlgTest, ReadsPastedColourNames)
{
    // Commas, capitals and hyphens are all read; the order that starts with silver is read from
    // the other end.
    for (const char* pasted : {"yellow violet red silver", "Yellow, Violet, Red, Silver", "silver-red-violet-yellow"}) {
        SCOPED_TRACE(pasted);
        Edit()->selectAll();
        Edit()->insert(Utf8(pasted));
        EXPECT_EQ(LabelText("ValueLabel"), "4,7 k\u03A9 \u00B110%");
        EXPECT_EQ(Current("ToleranceBox"), "silver \u00B110%");
    }
    Edit()->selectAll();
    // Six names choose 6 bands: 100 × 100 = 10 kΩ, brown ±1%, and a red coefficient of 50 ppm/K.
    Edit()->insert(QStringLiteral("brown black black red brown red"));
    EXPECT_EQ(Current("BandCountBox"), "6 bands");
    EXPECT_EQ(Current("CoefficientBox"), "red 50 ppm/K");
    EXPECT_EQ(LabelText("ValueLabel"), "10 k\u03A9 \u00B11%");
}

// A value and its unit, and a value and its tolerance, never part at the end
// of a line; nor does a French colon start one.
TEST_F(ColourCodeDlgTest, KeepsValuesWholeOnWrappedLines)
{
    Choose("BandCountBox", "5 bands");
    Choose("ToleranceBox", "brown \u00B11%");
    Type("220R");
    const QString verdict = Find<QLabel>("ReversedLabel")->text();
    // The reversed verdict joins 10, kΩ and ±2% with no-break spaces.
    EXPECT_TRUE(verdict.contains(Utf8("10\u00A0k\u03A9\u00A0\u00B12%"))) << Str(verdict);
    Choose("BandCountBox", "4 bands");
    Type("4k75");
    EXPECT_TRUE(Find<QLabel>("ColoursLabel")->text().startsWith(Utf8("4,75\u00A0k\u03A9 has")))
        << Str(Find<QLabel>("ColoursLabel")->text());
    // KeepTogether also puts a no-break space before the French colon, semicolon and question
    // mark.
    EXPECT_EQ(Str(KeepTogether(Utf8("Valeur : 4,7 k\u03A9 \u00B15% ; 10 \u03A9 ?"))),
              "Valeur\u00A0: 4,7\u00A0k\u03A9\u00A0\u00B15%\u00A0; 10\u00A0\u03A9\u00A0?");
}

}  // namespace
}  // namespace varolis
