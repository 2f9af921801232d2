// The desktop user's regional settings, read from the system locale, in the
// form the core's text routines take.
#pragma once

#include "platform/LocaleFormat.h"

namespace varolis {

LocaleFormat DesktopLocale();

}  // namespace varolis
