// The colour code finder without a display: its state changed as the
// window's events change it, and what DescribeFinder makes of each state.
#include "app/FinderState.h"
#include "app/FinderView.h"
#include "app/SelectionText.h"
#include "tests/app/LanguageColourNames.h"
#include "tests/support/Locales.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace varolis {
namespace {

using enum BandColour;

// Builds the finder's settings from the comma-decimal locale and, when given, the colour names
// that typed colour words are read against; by default the list is empty.
FinderSettings Settings(std::vector<std::string> colourNames = {})
{
    return {CommaDecimal(), std::move(colourNames)};
}

// The band count and tolerance are chosen before the text is typed, so the text is read with those
// choices already in place; the defaults give four bands with a gold tolerance.
FinderState Typed(const char* text, int bandCount = 4, BandColour tolerance = Gold)
{
    FinderState state;
    state.ChooseBandCount(bandCount);
    state.ChooseTolerance(tolerance);
    state.Type(text, Settings());
    return state;
}

// The main window's copies: its value as shown, in whole ohms and as colours.
std::vector<std::string> Copies(const ResistorBands& bands, const std::vector<std::string>& names)
{
    // The names are joined with single spaces, with no space before the first.
    std::string colours;
    // The four columns are listed in code order, and each column's enum value picks its field from
    // the four-element vector below, so FirstDigit to Tolerance must number 0 to 3.
    for (const BandColumn column :
         {BandColumn::FirstDigit, BandColumn::SecondDigit, BandColumn::Multiplier, BandColumn::Tolerance}) {
        const std::uint8_t index = std::vector<std::uint8_t>{bands.FirstDigit, bands.SecondDigit, bands.Multiplier,
                                                             bands.Tolerance}[static_cast<std::size_t>(column)];
        // ColourIn turns a column's index into a BandColour, and that colour's enum value picks
        // the word from the names list, which ColourNamesIn gives in BandColour order.
        colours += (colours.empty() ? "" : " ") + names[static_cast<std::size_t>(*ColourIn(column, index))];
    }
    // The three copies, in the main window's order: the value with the ohm sign in the comma
    // locale, the whole ohms, and the colour words.
    return {ValueWithOhmSign(bands, CommaDecimal()), ValueInOhms(bands), colours};
}

// 3 languages × first digits 1, 5 and 9 × 8 multipliers × 2 tolerances, with the second digit
// fixed at 7, gives 48 codes per language and 3 copies of each. The main window's bands are shown
// to the state before the copy is typed, and the copy must lead back to exactly those bands on
// four bands.
TEST(FinderStateTest, EveryCopyOfTheMainWindowReadsBackToItsValueAndTolerance)
{
    for (const char* language : {"en", "fr", "de"}) {
        const std::vector<std::string> names = ColourNamesIn(language);
        // Stepping by 4 gives the first digits 1, 5 and 9.
        for (std::uint8_t first = 1; first <= 9; first += 4) {
            for (std::uint8_t multiplier = 0; multiplier < 8; ++multiplier) {
                for (std::uint8_t tolerance = 0; tolerance < 2; ++tolerance) {
                    const ResistorBands bands{first, 7, multiplier, tolerance};
                    for (const std::string& copy : Copies(bands, names)) {
                        SCOPED_TRACE(copy);
                        FinderState state;
                        state.ShowMainWindowBands(bands, Settings(names));
                        state.Type(copy, Settings(names));
                        const FinderView view = DescribeFinder(state);
                        ASSERT_TRUE(view.mainWindowBands.has_value());
                        EXPECT_EQ(*view.mainWindowBands, bands);
                        EXPECT_EQ(view.bandCount, 4);
                    }
                }
            }
        }
    }
}

// Each text offers one or more readings, and the first is chosen by default. For example, "4700"
// is first 4,7 kΩ (4.700.000 mΩ) and then 470 Ω, and "103" is first 10 kΩ and then 103 Ω.
TEST(FinderStateTest, OffersEveryReadingTheLikeliestFirst)
{
    struct Row {
        const char* text;
        std::vector<std::int64_t> values;  // milliohms, or micro-ohms as a negative number
        const char* shown;                 // the chosen value, as the finder writes it
    };
    const Row rows[] = {
        {"4700", {4'700'000, 470'000}, "4,7 k\u03A9"}, {"470", {470'000, 47'000}, "470 \u03A9"},
        {"100", {100'000, 10'000}, "100 \u03A9"},      {"1000", {1'000'000, 100'000}, "1,0 k\u03A9"},
        {"103", {10'000'000, 103'000}, "10 k\u03A9"},  {"10m", {10, 10'000'000'000}, "0,01 \u03A9"},
        {"1m5", {-1'500, 1'500'000'000}, ""},          {"47E", {47'000, 3'010'000'000}, "47 \u03A9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const FinderView view = DescribeFinder(Typed(row.text));
        std::vector<std::int64_t> values;
        for (const EntryReading& reading : view.readings) {
            // A finer reading is stored as its micro-ohms made negative, so one vector holds both
            // kinds. For "1m5", −1.500 stands for 1,5 mΩ.
            values.push_back(reading.finer ? -reading.finer->microohms : reading.milliohms);
        }
        EXPECT_EQ(values, row.values);
        EXPECT_EQ(view.chosen, 0u);
        // An empty shown text means the chosen reading has no value in milliohms, as with the
        // finer first reading of "1m5".
        EXPECT_EQ(view.milliohms.has_value(), *row.shown != '\0');
        if (view.milliohms) {
            EXPECT_EQ(ResistanceText(*view.milliohms, CommaDecimal()), row.shown);
        }
    }
    // The other reading, chosen, is the value; a finer one has no code but its neighbours.
    FinderState state = Typed("4700");
    // Choosing the second reading of "4700" makes 470 Ω the value.
    state.ChooseReading(1);
    EXPECT_EQ(DescribeFinder(state).milliohms, 470'000);
    state = Typed("1m5");
    FinderView view = DescribeFinder(state);
    // The first reading of "1m5" is 1.500 µΩ, and it still reports series 6.
    ASSERT_TRUE(view.finer.has_value());
    EXPECT_EQ(view.finer->microohms, 1'500);
    EXPECT_EQ(view.series, 6);
    state.ChooseReading(1);
    view = DescribeFinder(state);
    EXPECT_EQ(view.milliohms, 1'500'000'000);
    // 1,5 MΩ is digits 1 and 5 with a green multiplier, and the gold comes from Typed's default
    // tolerance.
    EXPECT_EQ(view.code, (std::vector<BandColour>{Brown, Green, Green, Gold}));
    // "4700" and "1m5" each offer two readings here, and a choice past the end falls back to index
    // 0.
    state.ChooseReading(7);  // past the readings: the first
    EXPECT_EQ(state.chosen, 0u);
}

// The typed colours override Typed's 6 bands and brown tolerance. For example, red red black brown
// red violet reads 220 × 10 = 2.200 Ω, with a red tolerance and a violet coefficient. Silver red
// violet yellow is read from its other end as yellow violet red silver, which is 47 × 100 = 4,7 kΩ
// ±10%.
TEST(FinderStateTest, ColoursSetTheValueBandCountToleranceAndCoefficient)
{
    struct Row {
        const char* text;
        std::int64_t milliohms;
        int bandCount;
        BandColour tolerance;
        std::optional<BandColour> coefficient;
    };
    const Row rows[] = {
        {"yellow violet red gold", 4'700'000, 4, Gold, {}},
        {"yellow violet red", 4'700'000, 3, None, {}},
        {"brown black black red brown", 10'000'000, 5, Brown, {}},
        {"red red black brown red violet", 2'200'000, 6, Red, Violet},
        {"silver red violet yellow", 4'700'000, 4, Silver, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const FinderView view = DescribeFinder(Typed(row.text, 6, Brown));
        EXPECT_EQ(view.milliohms, row.milliohms);
        EXPECT_EQ(view.bandCount, row.bandCount);
        EXPECT_EQ(view.tolerance, row.tolerance);
        EXPECT_EQ(view.coefficient, row.coefficient);
        EXPECT_EQ(view.codeRefusal, CodeRefusal::None);
    }
}

// On five bands with brown, each of these everyday values reads as typed and belongs to a series.
TEST(FinderStateTest, JudgesTheEndsAsATechnicianDoes)
{
    // The everyday ±1 % parts on 5 bands are read from this end.
    for (const char* value :
         {"220R", "270R", "330R", "470R", "680R", "2k2", "3k3", "4k7", "6k8", "33k", "47k", "68k"}) {
        SCOPED_TRACE(value);
        const FinderView view = DescribeFinder(Typed(value, 5, Brown));
        ASSERT_TRUE(view.ends.has_value());
        EXPECT_EQ(view.ends->likely, LikelyEnd::AsRead);
        EXPECT_EQ(view.series != 0, true);
    }
    // A 4,7 kΩ ±1 % part read from its far end points to itself.
    const FinderView backwards = DescribeFinder(Typed("brown brown black violet yellow"));
    ASSERT_TRUE(backwards.ends.has_value());
    EXPECT_EQ(backwards.ends->likely, LikelyEnd::Reversed);
    ASSERT_TRUE(backwards.ends->reversed.code.has_value());
    EXPECT_EQ(backwards.ends->reversed.code->milliohms, 4'700'000);
    EXPECT_EQ(backwards.ends->reversed.code->tolerancePercent, 1);
    // A zero-ohm link has no other end.
    EXPECT_FALSE(DescribeFinder(Typed("0R")).ends.has_value());
}

TEST(FinderStateTest, MarkingsCarryTheToleranceAndAZeroOhmLinkHasNone)
{
    // 4,75 kΩ ±1% is written as 475 × 10 in four digits, and the letter form ends in F for the
    // brown tolerance.
    const FinderView precise = DescribeFinder(Typed("4k75", 5, Brown));
    EXPECT_EQ(precise.markings, (std::vector<std::pair<MarkingKind, std::string>>{
                                    {MarkingKind::FourDigit, "4751"},
                                    {MarkingKind::Eia96, "66B"},
                                    {MarkingKind::Letters, "4K75F"},
                                }));
    // The zero-ohm link's code is a single black band. It has no range, its last marking is "0R0",
    // and the main window refuses it as out of its range.
    const FinderView link = DescribeFinder(Typed("0R"));
    EXPECT_TRUE(link.ZeroOhmLink());
    EXPECT_EQ(link.code, std::vector<BandColour>{Black});
    EXPECT_FALSE(link.range.has_value());
    EXPECT_EQ(link.markings.back(), (std::pair<MarkingKind, std::string>{MarkingKind::Letters, "0R0"}));
    EXPECT_EQ(link.mainWindowRefusal, MainWindowRefusal::Range);
}

TEST(FinderStateTest, SaysATypedToleranceTheBandCountCannotShow)
{
    struct Row {
        const char* text;
        int bandCount;
        BandColour shown;
        std::optional<double> unshown;
    };
    // A three-band code has no tolerance band, so a typed ±5% there is left unshown. A ±20% needs
    // no band, so nothing is unshown on three bands, while on four bands gold stays shown and 20
    // is unshown.
    const Row rows[] = {
        {"4k7 \u00B15%", 3, None, 5},   {"4k7 \u00B15%", 4, Gold, {}}, {"4k7 \u00B120%", 4, Gold, 20},
        {"4k7 \u00B120%", 3, None, {}}, {"4k7 \u00B13%", 4, Gold, 3},  {"4K7F", 3, None, 1},
        {"4K7F", 5, Brown, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.text << " on " << row.bandCount);
        const FinderView view = DescribeFinder(Typed(row.text, row.bandCount));
        EXPECT_EQ(view.tolerance, row.shown);
        EXPECT_EQ(view.unshownTolerance, row.unshown);
    }
    // The typed tolerance comes back with a band count that shows it.
    FinderState state = Typed("4k7 \u00B110%", 3);
    // The ±10% typed while on three bands is kept, and it shows as silver once four bands can
    // carry it.
    state.ChooseBandCount(4);
    EXPECT_EQ(DescribeFinder(state).tolerance, Silver);
}

TEST(FinderStateTest, KeepsTheChoicesAcrossBandCounts)
{
    FinderState state = Typed("220R");
    state.ChooseTolerance(Violet);
    // Moving to six bands keeps the chosen violet tolerance and gives a brown coefficient by
    // default.
    state.ChooseBandCount(6);
    EXPECT_EQ(DescribeFinder(state).tolerance, Violet);
    EXPECT_EQ(DescribeFinder(state).coefficient, Brown);
    state.ChooseCoefficient(Black);
    // 220 Ω on six bands is 2, 2, 0 with a black multiplier (× 1), followed by the tolerance and
    // the coefficient.
    EXPECT_EQ(DescribeFinder(state).code, (std::vector<BandColour>{Red, Red, Black, Black, Violet, Black}));
    state.ChooseBandCount(3);
    FinderView view = DescribeFinder(state);
    EXPECT_EQ(view.tolerance, None);
    EXPECT_EQ(view.coefficient, std::nullopt);
    // On three bands, 220 Ω is 22 × 10 (a brown multiplier), and the tolerance and coefficient are
    // dropped from the view.
    EXPECT_EQ(view.code, (std::vector<BandColour>{Red, Red, Brown}));
    state.ChooseBandCount(5);
    // The violet tolerance kept in the state comes back with five bands.
    EXPECT_EQ(DescribeFinder(state).tolerance, Violet);
    state.ChooseBandCount(7);  // no such code: nothing changes
    EXPECT_EQ(state.bandCount, 5);
}

TEST(FinderStateTest, ColoursPickedInTheListsWriteTheValue)
{
    FinderState state;
    // One digit alone writes no value, but the list still shows the colour that was picked.
    state.ChooseBandColour(0, Yellow, Settings());
    FinderView view = DescribeFinder(state);
    EXPECT_TRUE(view.empty);
    EXPECT_EQ(view.listColours[0], Yellow);
    state.ChooseBandColour(1, Violet, Settings());
    // Place 2 is the third digit, which four bands lack, so the pick leaves that list empty and
    // the value untouched.
    state.ChooseBandColour(2, Green, Settings());  // no third digit on 4 bands
    state.ChooseBandColour(MultiplierPlace, Red, Settings());
    EXPECT_EQ(state.text, "4,7 k\u03A9");
    view = DescribeFinder(state);
    EXPECT_EQ(view.listColours, (std::array<std::optional<BandColour>, CodePlaces>{Yellow, Violet, {}, Red}));

    // On 5 bands the lists start from the code shown.
    state.ChooseBandCount(5);
    // 4,7 kΩ on five bands is 4 7 0 × 10, so the third list shows black.
    EXPECT_EQ(DescribeFinder(state).listColours[2], Black);
    state.ChooseBandColour(2, Green, Settings());
    EXPECT_EQ(state.text, "4,75 k\u03A9");
    state.ChooseBandColour(MultiplierPlace, Pink, Settings());
    // A pink multiplier makes 475 × 0,001 = 0,475 Ω.
    EXPECT_EQ(state.text, "0,475 \u03A9");
    // A value without a code of this length leaves the lists empty.
    state.ChooseBandCount(4);
    view = DescribeFinder(state);
    // 0,475 Ω needs three digits, so four bands refuse the code, report that five bands would take
    // it, and leave every list empty.
    EXPECT_EQ(view.codeRefusal, CodeRefusal::TooManyDigits);
    EXPECT_TRUE(view.fiveBandsWould);
    EXPECT_EQ(view.listColours, (std::array<std::optional<BandColour>, CodePlaces>{}));
}

TEST(FinderStateTest, TellsTheMainWindowWhatItCanShow)
{
    struct Row {
        const char* text;
        BandColour tolerance;
        std::optional<ResistorBands> bands;
        MainWindowRefusal refusal;
    };
    // The main window takes two digits, multipliers from black up, and only gold (0) or silver (1)
    // tolerances. So 4k75 is refused for its digits, 4R7 for its range, brown for its tolerance,
    // and 4k7x, which is no value, for its range.
    const Row rows[] = {
        {"4k7", Gold, ResistorBands{4, 7, 2, 0}, MainWindowRefusal::None},
        {"4M7", Silver, ResistorBands{4, 7, 5, 1}, MainWindowRefusal::None},
        {"4k75", Gold, {}, MainWindowRefusal::Digits},
        {"4R7", Gold, {}, MainWindowRefusal::Range},
        {"4k7", Brown, {}, MainWindowRefusal::Tolerance},
        {"4k7x", Gold, {}, MainWindowRefusal::Range},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const FinderView view = DescribeFinder(Typed(row.text, 4, row.tolerance));
        EXPECT_EQ(view.mainWindowBands, row.bands);
        EXPECT_EQ(view.mainWindowRefusal, row.refusal);
    }
    // Text that cannot be read is still not empty, and it carries the reason it was refused, while
    // text of spaces alone counts as empty.
    const FinderView refused = DescribeFinder(Typed("4k7x"));
    EXPECT_FALSE(refused.empty);
    EXPECT_EQ(refused.valueRefusal.refusal, MilliohmsRefusal::NotAMultiplier);
    EXPECT_TRUE(DescribeFinder(Typed("  ")).empty);
}

TEST(FinderStateTest, EnterAndTheNearestValuesWriteTheField)
{
    FinderState state = Typed("102");
    state.ChooseReading(1);
    // Writing replaces the text with the chosen value as the finder formats it, and that text then
    // offers a single reading.
    state.WriteChosenValue(Settings());
    EXPECT_EQ(state.text, "1,0 k\u03A9");
    EXPECT_EQ(DescribeFinder(state).readings.size(), 1u);

    // Finer than a micro-ohm, a value cannot be written: it stays as typed.
    state = Typed("0.0000005");
    // 0,5 µΩ is below the micro-ohm step, so the field keeps the typed text.
    state.WriteChosenValue(Settings());
    EXPECT_EQ(state.text, "0.0000005");
    state = Typed("1m5");
    state.WriteChosenValue(Settings());
    // The 1.500 µΩ reading of "1m5" is written in ohms as 0,0015 Ω.
    EXPECT_EQ(state.text, "0,0015 \u03A9");

    state = Typed("4k8");
    FinderView view = DescribeFinder(state);
    // 4k8 is in no series, so series reports 0. The four nearest values are in micro-ohms: 4,7 k,
    // 5,1 k, 4,75 k and 4,87 k.
    EXPECT_EQ(view.series, 0);
    EXPECT_EQ(view.nearest,
              (std::array<std::int64_t, NearestPlaces>{4'700'000'000, 5'100'000'000, 4'750'000'000, 4'870'000'000}));
    state.WriteValue(view.nearest[static_cast<std::size_t>(NearestPlace::E96Above)], Settings());
    EXPECT_EQ(state.text, "4,87 k\u03A9");
    // The written 4,87 kΩ then reports series 48.
    EXPECT_EQ(DescribeFinder(state).series, 48);

    state = Typed("0,009");
    view = DescribeFinder(state);
    state.WriteValue(view.nearest[0], Settings());
    // The value at place 0 for 9 mΩ is 8,2 mΩ, written as 0,0082 Ω.
    EXPECT_EQ(state.text, "0,0082 \u03A9");
}

}  // namespace
}  // namespace varolis
