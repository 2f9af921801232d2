// The user's regional settings that the texts of the program depend on: the
// number separators of value and size texts, and the short date and time
// formats of DateTimeText. The core takes one as an argument; the desktop's own
// comes from DesktopLocale().
#pragma once

#include <string>

namespace varolis {

// Date and time patterns: 'quoted text' is copied as it stands ('' is one
// quote), as is every character that is no field; '/' stands for
// dateSeparator and ':' for timeSeparator.
struct LocaleFormat {
    std::string decimalSeparator = ".";
    std::string thousandSeparator = ",";
    std::string shortDateFormat = "M/d/yyyy";  // d dd M MM yy yyyy
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    bool hourLeadingZero = false;
    bool twelveHourClock = true;
    std::string amDesignator = "AM", pmDesignator = "PM";
    bool designatorFirst = false;
    // The time with seconds: h hh (12-hour clock) H HH m mm s ss, tt the
    // designator. Empty: made of the four fields above, as
    // "h:mm:ss tt", "HH:mm:ss" or "tt hh:mm:ss".
    std::string longTimeFormat;
};

}  // namespace varolis
