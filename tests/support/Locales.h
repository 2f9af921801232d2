// Regional settings for the tests: the comma the layouts were made for (with
// a point or a blank between thousands), the English-style point, and the
// separators Qt gives the desktop under the locales the round trips cover.
#pragma once

#include "platform/LocaleFormat.h"

#include <array>
#include <string_view>

namespace varolis {

inline LocaleFormat LocaleWith(std::string_view decimal, std::string_view thousands)
{
    LocaleFormat locale;
    locale.decimalSeparator = decimal;
    locale.thousandSeparator = thousands;
    return locale;
}

inline LocaleFormat CommaDecimal()
{
    return LocaleWith(",", ".");
}

// A French desktop's: a comma, and a blank between thousands.
inline LocaleFormat CommaLocale()
{
    return LocaleWith(",", " ");
}

inline LocaleFormat PointDecimal()
{
    return LocaleWith(".", ",");
}

struct NamedLocale {
    const char* name;
    LocaleFormat format;
};

// As QLocale gives them: C and en_US group with ',', de_DE with '.', fr_FR
// with a narrow no-break space, hu_HU with a no-break space.
inline std::array<NamedLocale, 5> DesktopLocales()
{
    return {{
        {"C", LocaleWith(".", ",")},
        {"en_US", LocaleWith(".", ",")},
        {"de_DE", LocaleWith(",", ".")},
        {"fr_FR", LocaleWith(",", "\u202F")},
        {"hu_HU", LocaleWith(",", "\u00A0")},
    }};
}

}  // namespace varolis
