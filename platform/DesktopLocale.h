// The desktop user's regional settings, read from the system locale, in the
// form the core's text routines take: number separators, and the short date and
// the time with seconds written as the locale writes them.
#pragma once

#include "platform/LocaleFormat.h"

class QLocale;

namespace varolis {

LocaleFormat DesktopLocale();

// The settings of any locale; DesktopLocale() gives those of the system's.
LocaleFormat LocaleFormatOf(const QLocale& locale);

}  // namespace varolis
