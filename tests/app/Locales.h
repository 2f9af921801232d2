// Regional settings for the tests of the value texts: the French-style comma
// the layouts were made for, and the English-style point.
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

inline LocaleFormat PointDecimal()
{
    LocaleFormat locale;
    locale.decimalSeparator = ".";
    locale.thousandSeparator = ",";
    return locale;
}

}  // namespace varolis
