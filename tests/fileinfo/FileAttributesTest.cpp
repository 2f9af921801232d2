/*
 * Checks the readers of a file's size and last-write date against files made in a scratch folder,
 * and checks how DateTimeText writes such dates under various locale formats. Each test gets its
 * own scratch folder from the fixture, and WriteFile fills a file with a chosen number of bytes.
 * LocalFileTime sets file times from local calendar fields, so the expected dates hold in any time
 * zone. A missing entry reads as size -1 and date 0.0, while a directory gives its own size and
 * date.
 */
#include "fileinfo/FileAttributes.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace varolis {
namespace {

namespace fs = std::filesystem;

// A DateTime counts days as its whole part and the time of day as its fraction, so one Second is
// 1/86400 of a day.
constexpr DateTime March5th2004 = 38051;  // days since 1899-12-30
constexpr double Second = 1.0 / 86400.0;

// A day-first date with a 24-hour clock, hours with a leading zero and no AM/PM text.
LocaleFormat FrenchLocale()
{
    LocaleFormat locale;
    locale.decimalSeparator = ",";
    locale.thousandSeparator = " ";
    locale.shortDateFormat = "dd/MM/yyyy";
    locale.hourLeadingZero = true;
    locale.twelveHourClock = false;
    locale.amDesignator = locale.pmDesignator = "";
    return locale;
}

LocaleFormat EnglishLocale()
{
    return LocaleFormat{};  // M/d/yyyy, 12-hour clock without leading zero, AM/PM after the time
}

// mktime reads the fields as local time, and tm_isdst = -1 lets it decide whether daylight saving
// applies; the result goes through the system clock into the file clock that last_write_time
// takes.
fs::file_time_type LocalFileTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&local)));
}

class FileAttributesTest : public ::testing::Test {
protected:
    fs::path WriteFile(const std::string& name, std::size_t size)
    {
        const fs::path path = folder / name;
        // The temporary stream is closed at the end of the statement, so the file has all its
        // bytes before the path is returned.
        std::ofstream(path, std::ios::binary) << std::string(size, 'x');
        return path;
    }

    // scratch is declared before folder so that it exists when folder is initialised from it.
    const test::ScratchFolder scratch{"fileattributes"};
    const fs::path folder = scratch.path();
};

TEST_F(FileAttributesTest, SizeOfFileDirectoryAndMissingEntry)
{
    const fs::path file = WriteFile("data.bin", 1234);
    EXPECT_EQ(FileSizeOf(file), 1234);
    // The missing folder does not matter, because "missing/.." cancels out in the text before the
    // file is looked up.
    EXPECT_EQ(FileSizeOf(folder / "missing" / ".." / "data.bin"), 1234) << "'..' is resolved in the path's text";
    EXPECT_GE(FileSizeOf(folder), 0) << "a directory gives its own entry";
    EXPECT_EQ(FileSizeOf(folder / "missing.bin"), -1);
    EXPECT_EQ(FileSizeOf(""), -1);
}

TEST_F(FileAttributesTest, RelativePathIsTakenAgainstTheCurrentDirectory)
{
    WriteFile("relative.bin", 77);
    const fs::path before = fs::current_path();
    // The current directory is put back before any check, so a failure cannot leave later tests in
    // the scratch folder.
    fs::current_path(folder);
    const auto size = FileSizeOf("./sub/../relative.bin");
    const auto date = FileDateOf("relative.bin");
    fs::current_path(before);
    EXPECT_EQ(size, 77);
    EXPECT_NE(date, 0.0);
}

TEST_F(FileAttributesTest, SizePastTwoGibibytesIsTheTrueSize)
{
    const fs::path file = WriteFile("large.bin", 0);
    // 3 << 30 is 3 221 225 472 bytes, beyond what a signed 32-bit size can hold.
    constexpr std::uintmax_t size = 3ULL << 30;
    fs::resize_file(file, size);  // sparse: takes no room on disk
    EXPECT_EQ(FileSizeOf(file), static_cast<std::int64_t>(size));
}

TEST_F(FileAttributesTest, DateIsLocalLastWriteTimeWithEvenSeconds)
{
    const fs::path odd = WriteFile("odd.bin", 1);
    fs::last_write_time(odd, LocalFileTime(2004, 3, 5, 14, 7, 9));
    // A time written with 9 seconds reads back as 8: the date keeps only even seconds.
    EXPECT_NEAR(FileDateOf(odd), March5th2004 + (14 * 3600 + 7 * 60 + 8) * Second, Second / 100);
    EXPECT_EQ(DateTimeText(FileDateOf(odd), FrenchLocale()), "05/03/2004 14:07:08");

    const fs::path midnight = WriteFile("midnight.bin", 1);
    fs::last_write_time(midnight, LocalFileTime(2004, 3, 5, 0, 0, 0));
    EXPECT_EQ(FileDateOf(midnight), March5th2004);
    // A date at midnight is written as the date alone.
    EXPECT_EQ(DateTimeText(FileDateOf(midnight), FrenchLocale()), "05/03/2004");

#ifndef _WIN32
    // (MinGW's std::filesystem cannot set a folder's time on Windows.)
    fs::last_write_time(folder, LocalFileTime(1970, 1, 2, 10, 0, 0));
    // The time is set through the folder's own entry, so this checks that the folder's date is
    // read, not that of a file inside it.
    EXPECT_EQ(DateTimeText(FileDateOf(folder), FrenchLocale()), "02/01/1970 10:00:00")
        << "a directory gives its own date";
#endif

    EXPECT_EQ(FileDateOf(folder / "missing.bin"), 0.0);
    // A missing file reads as day 0, which is written as 30/12/1899.
    EXPECT_EQ(DateTimeText(FileDateOf(folder / "missing.bin"), FrenchLocale()), "30/12/1899");
}

TEST(DateTimeText, WritesTheLocaleShortDateAndTime)
{
    LocaleFormat designatorFirst = EnglishLocale();
    designatorFirst.shortDateFormat = "yyyy/MM/dd";
    designatorFirst.dateSeparator = "-";
    designatorFirst.hourLeadingZero = true;
    designatorFirst.designatorFirst = true;
    designatorFirst.amDesignator = "am";
    designatorFirst.pmDesignator = "pm";
    LocaleFormat noDesignators = EnglishLocale();
    noDesignators.amDesignator = noDesignators.pmDesignator = "";
    LocaleFormat twoDigitYear = FrenchLocale();
    // The '/' and ':' of the patterns are written as the locale's date and time separators, so
    // 8:30:00 reads 8h30h00.
    twoDigitYear.shortDateFormat = "d/M/yy";
    twoDigitYear.dateSeparator = ".";
    twoDigitYear.timeSeparator = "h";
    twoDigitYear.hourLeadingZero = false;

    // Edge cases: 0.4 s past midnight shows no time, the first second after midnight reads
    // 12:00:01 AM, and 0.5 of a day reads 12:00:00 PM; 36585 is a 29 February.
    const struct {
        const char* name;
        DateTime value;
        LocaleFormat locale;
        const char* text;
    } cases[] = {
        {"french zero", 0, FrenchLocale(), "30/12/1899"},
        {"french afternoon", March5th2004 + (14 * 3600 + 7 * 60 + 8) * Second, FrenchLocale(), "05/03/2004 14:07:08"},
        {"french morning", March5th2004 + (9 * 3600 + 5) * Second, FrenchLocale(), "05/03/2004 09:00:05"},
        {"french midnight", March5th2004, FrenchLocale(), "05/03/2004"},
        {"below one second", March5th2004 + 0.4 * Second, FrenchLocale(), "05/03/2004"},
        {"english zero", 0, EnglishLocale(), "12/30/1899"},
        {"english afternoon", March5th2004 + (14 * 3600 + 7 * 60 + 8) * Second, EnglishLocale(), "3/5/2004 2:07:08 PM"},
        {"english first second", March5th2004 + 1 * Second, EnglishLocale(), "3/5/2004 12:00:01 AM"},
        {"english noon", March5th2004 + 0.5, EnglishLocale(), "3/5/2004 12:00:00 PM"},
        {"english last second", March5th2004 + 86399 * Second, EnglishLocale(), "3/5/2004 11:59:59 PM"},
        {"designator first", March5th2004 + (14 * 3600 + 7 * 60 + 8) * Second, designatorFirst,
         "2004-03-05 pm 02:07:08"},
        {"12-hour clock without designators", March5th2004 + (14 * 3600 + 7 * 60 + 8) * Second, noDesignators,
         "3/5/2004 2:07:08"},
        {"two-digit year", 45000 + (8 * 3600 + 30 * 60) * Second, twoDigitYear, "15.3.23 8h30h00"},
        {"leap day", 36585, FrenchLocale(), "29/02/2000"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(DateTimeText(row.value, row.locale), row.text) << row.name;
    }
}

TEST(DateTimeText, PatternsKeepTheirLiteralText)
{
    // Builds a format from a date pattern, the separator that replaces its '/', and a time
    // pattern, with am and pm designators.
    const auto locale = [](std::string date, std::string dateSeparator, std::string time) {
        LocaleFormat format;
        format.shortDateFormat = std::move(date);
        format.dateSeparator = std::move(dateSeparator);
        format.longTimeFormat = std::move(time);
        format.amDesignator = "am";
        format.pmDesignator = "pm";
        return format;
    };
    LocaleFormat noDesignators = locale("yyyy/MM/dd", "-", "h:mm:ss tt");
    noDesignators.amDesignator = noDesignators.pmDesignator = "";
    LocaleFormat dotTime = locale("d/M/yyyy", ".", "H:mm:ss");
    dotTime.timeSeparator = ".";
    // Text in single quotes is kept as written, '' gives one quote, and an unclosed quote keeps
    // the rest of the pattern as text; tt places the designator where it stands.
    const struct {
        const char* name;
        LocaleFormat locale;
        const char* text;
    } cases[] = {
        {"separator after the last field", locale("yyyy/ MM/ dd/", ".", "H:mm:ss"), "2004. 03. 05. 14:07:08"},
        {"quoted letters", locale("d/MM/yy 'r'/", ".", "HH 'h' mm 'min' ss 's'"), "5.03.04 r. 14 h 07 min 08 s"},
        {"quoted field letters", locale("'day' d 'of' M", "/", "'at' H'h'mm"), "day 5 of 3 at 14h07"},
        {"quotes", locale("d''M", "/", "H 'o''clock'"), "5'3 14 o'clock"},
        {"unclosed quote", locale("d/M 'yy", "/", "H:mm:ss"), "5/3 yy 14:07:08"},
        {"designator first, one-digit minutes", locale("d/M/yy", "/", "tt h m s"), "5/3/04 pm 2 7 8"},
        {"no designators", noDesignators, "2004-03-05 2:07:08"},
        {"time separator", dotTime, "5.3.2004 14.07.08"},
        {"characters beyond ASCII", locale("yyyy\u5e74M\u6708d\u65e5", "/", "H\u6642mm\u5206ss\u79d2"),
         "2004\u5e743\u67085\u65e5 14\u664207\u520608\u79d2"},
    };
    for (const auto& row : cases) {
        // Every case writes the same moment, 14:07:08 on 5 March 2004.
        EXPECT_EQ(DateTimeText(March5th2004 + (14 * 3600 + 7 * 60 + 8) * Second, row.locale), row.text) << row.name;
    }
}

}  // namespace
}  // namespace varolis
