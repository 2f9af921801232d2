// The two parts of the value text of the band model: FormatOhms of the value
// the bands encode under comma and point decimal settings, and the tolerance
// suffix. The main window's tests check the line they make together.
#include "app/ResistorBands.h"

#include <gtest/gtest.h>

#include <string>

namespace varolis {
namespace {

LocaleFormat Locale(std::string decimal, std::string thousand)
{
    LocaleFormat locale;
    locale.decimalSeparator = std::move(decimal);
    locale.thousandSeparator = std::move(thousand);
    return locale;
}

TEST(ResistorBandsTest, ValueAndToleranceTextUnderCommaAndPointSettings)
{
    struct Row {
        ResistorBands bands;
        const char* comma;   // FormatOhms, decimal ',' thousands '.'
        const char* point;   // FormatOhms, decimal '.' thousands ','
        const char* suffix;  // ToleranceSuffix
    };
    const Row rows[] = {
        {{1, 0, 0, 0}, "10 W", "10 W", " \u00B15%"},
        {{0, 0, 0, 0}, "0,0 W", "0.0 W", " \u00B15%"},
        {{0, 0, 7, 1}, "0,0 W", "0.0 W", " \u00B110%"},
        {{0, 5, 0, 0}, "5,0 W", "5.0 W", " \u00B15%"},
        {{9, 9, 0, 0}, "99 W", "99 W", " \u00B15%"},
        {{9, 9, 1, 0}, "990 W", "990 W", " \u00B15%"},
        {{1, 0, 2, 0}, "1,0 kW", "1.0 kW", " \u00B15%"},
        {{0, 1, 3, 0}, "1,0 kW", "1.0 kW", " \u00B15%"},
        {{4, 7, 2, 1}, "4,7 kW", "4.7 kW", " \u00B110%"},
        {{4, 7, 2, 0}, "4,7 kW", "4.7 kW", " \u00B15%"},
        {{1, 0, 3, 0}, "10 kW", "10 kW", " \u00B15%"},
        {{9, 9, 4, 0}, "990 kW", "990 kW", " \u00B15%"},
        {{1, 0, 5, 0}, "1,0 MW", "1.0 MW", " \u00B15%"},
        {{4, 7, 5, 0}, "4,7 MW", "4.7 MW", " \u00B15%"},
        {{1, 0, 6, 0}, "10 MW", "10 MW", " \u00B15%"},
        {{9, 9, 7, 0}, "990 MW", "990 MW", " \u00B15%"},
        // Past the units: mega-ohms, no decimal, grouped thousands.
        {{1, 0, 8, 0}, "1.000 MW", "1,000 MW", " \u00B15%"},
        {{9, 9, 9, 1}, "99.000 MW", "99,000 MW", " \u00B110%"},
        // Indices outside the tolerance table add no suffix.
        {{4, 7, 0, 2}, "47 W", "47 W", ""},
    };
    const LocaleFormat comma = Locale(",", ".");
    const LocaleFormat point = Locale(".", ",");
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "bands " << int(row.bands.FirstDigit) << int(row.bands.SecondDigit)
                                        << " x10^" << int(row.bands.Multiplier) << " tol " << int(row.bands.Tolerance));
        EXPECT_EQ(FormatOhms(OhmsOf(row.bands), comma), row.comma);
        EXPECT_EQ(FormatOhms(OhmsOf(row.bands), point), row.point);
        EXPECT_EQ(ToleranceSuffix(row.bands.Tolerance), row.suffix);
    }
}

TEST(ResistorBandsTest, DecadeBoundariesBelongToTheUpperDecade)
{
    // Exactly 10^(i+1) starts the next decade; one below stays in the lower one.
    struct Row {
        double value;
        const char* text;
    };
    const Row rows[] = {
        {9, "9.0 W"},      {10, "10 W"},           {999, "999 W"},      {1000, "1.0 kW"}, {9999, "10.0 kW"},
        {10000, "10 kW"},  {999999, "1,000 kW"},   {1000000, "1.0 MW"}, {1e8, "100 MW"},  {999999999, "1,000 MW"},
        {1e9, "1,000 MW"}, {1e12, "1,000,000 MW"},
    };
    const LocaleFormat point = Locale(".", ",");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(FormatOhms(row.value, point), row.text);
    }
}

TEST(ResistorBandsTest, MultiSymbolSeparatorsAreWrittenWhole)
{
    // Regional settings may use a multi-byte separator (a no-break space).
    EXPECT_EQ(FormatOhms(4.7e9, Locale(",", "\u202F")), "4\u202F700 MW");
    EXPECT_EQ(FormatOhms(4700, Locale("\u066B", ",")), "4\u066B7 kW");
}

TEST(ResistorBandsTest, PowersOfTenAreExact)
{
    double expected = 1;
    for (unsigned exponent = 0; exponent <= 22; ++exponent) {
        EXPECT_EQ(IntegerPower(10, exponent), expected) << "10^" << exponent;
        expected *= 10;
    }
}

}  // namespace
}  // namespace varolis
