#include "fileinfo/FileAttributes.h"

#include "platform/DirectoryEntry.h"
#include "platform/QuotedPattern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace varolis {

const UnitTable FileSizeUnits = {"    o", " Ko", " Mo", " Go", " To"};

namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::int64_t MillisecondsPerDay = SecondsPerDay * 1000;
constexpr std::int64_t DaysFrom1970To1899 = -25569;  // 1899-12-30 counted from 1970-01-01
constexpr double FirstDay = -693593.0;               // 0001-01-01
constexpr double LastDay = 2958465.0;                // 9999-12-31
constexpr double LastTimeOfDay = 86399.0 / 86400.0;  // 23:59:59

struct CivilDate {
    std::int64_t year;
    int month, day;
};

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate CivilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

std::optional<std::filesystem::path> FullPath(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (path.empty() || error) {
        return std::nullopt;
    }
    return absolute.lexically_normal();
}

std::optional<DirectoryEntry> LookUp(const std::filesystem::path& path)
{
    const auto full = FullPath(path);
    return full ? FindDirectoryEntry(*full) : std::nullopt;
}

std::string Digits(std::int64_t value, std::size_t width)
{
    std::string text = std::to_string(value);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

// Writes a date or time pattern: each run of one letter or sign goes to
// `field`, which gives its text, or nullopt for a run that is no field and is
// copied as it stands; 'quoted text' is copied without its quotes, and '' gives
// one quote, within quoted text too.
template <typename Field>
std::string ExpandPattern(std::string_view pattern, Field field)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            i = ScanQuoted(pattern, i, [&text](char literal) { text += literal; });
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        if (const std::optional<std::string> fieldText = field(c, run)) {
            text += *fieldText;
        } else {
            text.append(pattern.substr(i, run));
        }
        i += run;
    }
    return text;
}

std::string Repeated(const std::string& text, std::size_t count)
{
    std::string repeated;
    for (std::size_t k = 0; k < count; ++k) {
        repeated += text;
    }
    return repeated;
}

std::string DateText(const CivilDate& date, const LocaleFormat& locale)
{
    return ExpandPattern(locale.shortDateFormat, [&](char c, std::size_t run) -> std::optional<std::string> {
        switch (c) {
        case 'd':
            return Digits(date.day, run >= 2 ? 2 : 1);
        case 'M':
            return Digits(date.month, run >= 2 ? 2 : 1);
        case 'y':
            return run <= 2 ? Digits(date.year % 100, 2) : Digits(date.year, 4);
        case '/':
            return Repeated(locale.dateSeparator, run);
        default:
            return std::nullopt;
        }
    });
}

std::string LongTimeFormat(const LocaleFormat& locale)
{
    if (!locale.longTimeFormat.empty()) {
        return locale.longTimeFormat;
    }
    std::string hour(locale.hourLeadingZero ? 2 : 1, locale.twelveHourClock ? 'h' : 'H');
    if (!locale.twelveHourClock) {
        return hour + ":mm:ss";
    }
    return locale.designatorFirst ? "tt " + hour + ":mm:ss" : hour + ":mm:ss tt";
}

std::string TimeText(std::int64_t hour, std::int64_t minute, std::int64_t second, const LocaleFormat& locale)
{
    const std::string& designator = hour < 12 ? locale.amDesignator : locale.pmDesignator;
    const auto field = [&](char c, std::size_t run) -> std::optional<std::string> {
        const std::size_t width = run >= 2 ? 2 : 1;
        switch (c) {
        case 'H':
            return Digits(hour, width);
        case 'h':
            return Digits(hour % 12 == 0 ? 12 : hour % 12, width);
        case 'm':
            return Digits(minute, width);
        case 's':
            return Digits(second, width);
        case 't':
            return designator;
        case ':':
            return Repeated(locale.timeSeparator, run);
        default:
            return std::nullopt;
        }
    };
    std::string text = ExpandPattern(LongTimeFormat(locale), field);
    // A locale without designators leaves no blank where one would stand.
    if (designator.empty()) {
        const std::size_t first = text.find_first_not_of(' ');
        const std::size_t last = text.find_last_not_of(' ');
        text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    }
    return text;
}

}  // namespace

std::int64_t FileSizeOf(const std::filesystem::path& path)
{
    const auto entry = LookUp(path);
    return entry ? entry->size : -1;
}

// Times before 1899-12-30 or after 9999 have no date-time value of their own
// and give 0, as a missing entry does; every other time is given as it is.
DateTime FileDateOf(const std::filesystem::path& path)
{
    const auto entry = LookUp(path);
    if (!entry) {
        return 0.0;
    }
    const LocalTime& t = entry->lastWrite;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.year > 9999) {
        return 0.0;
    }
    const std::int64_t days = DaysFromCivil(t.year, t.month, t.day) - DaysFrom1970To1899;
    if (days < 0) {
        return 0.0;
    }
    const std::int64_t seconds = t.hour * 3600 + t.minute * 60 + (t.second - t.second % 2);
    return static_cast<double>(days) + static_cast<double>(seconds) / static_cast<double>(SecondsPerDay);
}

// The integral part counts days, the fraction (also of a negative value) the
// time of day, to the nearest millisecond. Values outside the years 1 to 9999
// are written as the nearest end of that range; a value that is not a number
// as 0.
std::string DateTimeText(DateTime value, const LocaleFormat& locale)
{
    if (std::isnan(value)) {
        value = 0.0;
    }
    value = std::clamp(value, FirstDay - LastTimeOfDay, LastDay + LastTimeOfDay);
    std::int64_t days = static_cast<std::int64_t>(std::trunc(value));
    std::int64_t milliseconds = std::llround(std::fabs(value - static_cast<double>(days)) * MillisecondsPerDay);
    if (milliseconds >= MillisecondsPerDay) {
        milliseconds = 0;
        days += value < 0 ? -1 : 1;
    }
    std::string text = DateText(CivilFromDays(days + DaysFrom1970To1899), locale);
    const std::int64_t seconds = milliseconds / 1000;
    if (seconds != 0) {
        text += ' ';
        text += TimeText(seconds / 3600, seconds / 60 % 60, seconds % 60, locale);
    }
    return text;
}

}  // namespace varolis
