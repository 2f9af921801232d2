// Regional settings for the tests of value texts: only the number separators
// differ from the defaults (a point for decimals, a comma for thousands).
#pragma once

#include "platform/LocaleFormat.h"

#include <string>
#include <utility>

namespace varolis::testing {

inline LocaleFormat Separators(std::string decimal, std::string thousand)
{
    LocaleFormat locale;
    locale.decimalSeparator = std::move(decimal);
    locale.thousandSeparator = std::move(thousand);
    return locale;
}

// The French settings the layouts were made for: 4,7 and 1.000.
inline LocaleFormat CommaDecimal()
{
    return Separators(",", ".");
}

}  // namespace varolis::testing
