#include "fileinfo/FileManager.h"
#include "fileinfo/FileAttributes.h"
#include "tests/support/Locales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace varolis {
namespace {

struct SizeCase {
    double count;
    const char* text;
};

// Decade rule, divisors, decimals by decade and rounding half away from zero on
// the exact quotient (1152 / 1024 = 1.125 exactly).
constexpr SizeCase TransferCases[] = {
    {0, "0,00 Ko"},         {9, "0,01 Ko"},          {10, "0,01 Ko"},      {99, "0,10 Ko"},       {100, "0,1 Ko"},
    {999, "1,0 Ko"},        {1000, "0,98 Ko"},       {1023, "1,00 Ko"},    {1024, "1,00 Ko"},     {1152, "1,13 Ko"},
    {99999, "97,66 Ko"},    {100000, "97,7 Ko"},     {456704, "446,0 Ko"}, {999999, "976,6 Ko"},  {1000000, "0,95 Mo"},
    {1048576, "1,00 Mo"},   {1179647, "1,12 Mo"},     // just under the exact half 1.125 Mo
    {1179648, "1,13 Mo"},                             // 1.125 Mo exactly: away from zero
    {20971520, "20,00 Mo"}, {110362624, "105,3 Mo"},  // 105.25 Mo exactly: one decimal in this decade, away from zero
    {1e9, "0,93 Go"},       {2147483647, "2,00 Go"}, {1e12, "0,91 To"},    {1e13 - 1, "9,09 To"},
};

TEST(FormatByteSize, TransferUnitsFollowTheDecadeOfTheCount)
{
    for (const auto& row : TransferCases) {
        EXPECT_EQ(FormatByteSize(row.count, TransferSizeUnits, CommaLocale()), row.text) << "count " << row.count;
    }
}

TEST(FormatByteSize, FileUnitsAgreeFromOneThousandAndLabelSmallerCountsAsBytes)
{
    for (const auto& row : TransferCases) {
        if (row.count >= 1000) {
            EXPECT_EQ(FormatByteSize(row.count, FileSizeUnits, CommaLocale()), row.text) << "count " << row.count;
        }
    }
    constexpr SizeCase small[] = {
        {-1, "0,00    o"},  // a missing file: the negative quotient rounds to zero without a sign
        {0, "0,00    o"},
        {512, "0,5    o"},
        {999, "1,0    o"},
    };
    for (const auto& row : small) {
        EXPECT_EQ(FormatByteSize(row.count, FileSizeUnits, CommaLocale()), row.text) << "count " << row.count;
    }
}

TEST(FormatByteSize, UsesTheLocaleDecimalSeparator)
{
    LocaleFormat locale;
    locale.decimalSeparator = ".";
    EXPECT_EQ(FormatByteSize(1152, TransferSizeUnits, locale), "1.13 Ko");
    locale.decimalSeparator = "\u066B";  // a separator of more than one byte
    EXPECT_EQ(FormatByteSize(100000, TransferSizeUnits, locale), "97\u066B7 Ko");
}

// Counts no caller passes still give a plain fixed-point text in a unit of the
// table: the last unit with two decimals from 10^13 on, a minus sign below
// zero, 0 for a value that is not a number.
TEST(FormatByteSize, CountsOutsideTheCallersRangeStayPlainText)
{
    constexpr SizeCase cases[] = {
        {1e13, "9,09 To"},
        {1e15, "909,49 To"},
        {1e18, "909494,70 To"},
        {-1000, "-0,98 Ko"},
        {std::numeric_limits<double>::quiet_NaN(), "0,00 Ko"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(FormatByteSize(row.count, TransferSizeUnits, CommaLocale()), row.text) << "count " << row.count;
    }
    for (const double huge : {std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity()}) {
        const std::string text = FormatByteSize(huge, TransferSizeUnits, CommaLocale());
        EXPECT_EQ(text.substr(text.size() - 6), ",00 To") << text;
        EXPECT_EQ(text.find_first_not_of("0123456789"), text.size() - 6) << text;
    }
}

}  // namespace
}  // namespace varolis
