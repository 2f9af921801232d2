// Regional settings for the tests: the comma the layouts were made for (with
// a point or a blank between thousands), and the English-style point.
#pragma once

#include "platform/LocaleFormat.h"

namespace varolis {

inline LocaleFormat CommaDecimal()
{
    LocaleFormat locale;
    locale.decimalSeparator = ",";
    locale.thousandSeparator = ".";
    return locale;
}

// A French desktop's: a comma, and a blank between thousands.
inline LocaleFormat CommaLocale()
{
    LocaleFormat locale;
    locale.decimalSeparator = ",";
    locale.thousandSeparator = " ";
    return locale;
}

inline LocaleFormat PointDecimal()
{
    LocaleFormat locale;
    locale.decimalSeparator = ".";
    locale.thousandSeparator = ",";
    return locale;
}

}  // namespace varolis
