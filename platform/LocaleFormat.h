// The user's regional settings that the texts of the program depend on: the
// number separators of value and size texts, and the short date and time
// formats of DateTimeText. The core takes one as an argument; the desktop's own
// comes from DesktopLocale().
#pragma once

#include <string>

namespace varolis {

struct LocaleFormat {
    std::string decimalSeparator = ".";
    std::string thousandSeparator = ",";
    std::string shortDateFormat = "M/d/yyyy";  // d dd M MM yy yyyy; '/' stands for dateSeparator
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    bool hourLeadingZero = false;
    bool twelveHourClock = true;
    std::string amDesignator = "AM", pmDesignator = "PM";
    bool designatorFirst = false;
};

}  // namespace varolis
