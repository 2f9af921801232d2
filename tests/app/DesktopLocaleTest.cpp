// The desktop's regional settings as the core's text routines take them. ctest
// runs this program once per locale of the table, choosing it with LC_ALL.
// Qt takes them from its own locale data on Linux and from the system's on
// Windows, so each system has its table.
#include "platform/DesktopLocale.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <string>

namespace varolis {
namespace {

struct Row {
    const char* name;  // as LC_ALL gives it
    const char* decimal;
    const char* thousand;
    const char* date;
    const char* dateSeparator;
    bool twelveHourClock;
    bool hourLeadingZero;
};

#ifdef _WIN32
// Windows's own settings of these locales, which Qt reads there (as Wine
// gives them; the locale follows LC_ALL when Wine starts).
const Row Rows[] = {
    // "dd/MM/yyyy", "HH:mm:ss"; thousands with a no-break space.
    {"fr_FR", ",", "\u00A0", "dd/MM/yyyy", "/", false, true},
    // "M/d/yyyy", "h:mm:ss tt".
    {"en_US", ".", ",", "M/d/yyyy", "/", true, false},
    // "d.M.yyyy", "HH:mm:ss": the dots become the pattern's separator.
    {"de_DE", ",", ".", "d/M/yyyy", ".", false, true},
};
#else
const Row Rows[] = {
    // Qt: "dd/MM/yyyy", "HH:mm"; thousands with a narrow no-break space.
    {"fr_FR", ",", "\u202F", "dd/MM/yyyy", "/", false, true},
    // Qt: "M/d/yy", "h:mm AP".
    {"en_US", ".", ",", "M/d/yy", "/", true, false},
    // Qt: "dd.MM.yy", "HH:mm": the dots become the pattern's separator.
    {"de_DE", ",", ".", "dd/MM/yy", ".", false, true},
};
#endif

TEST(DesktopLocaleTest, TranslatesTheSystemLocale)
{
    const QString system = QLocale::system().name();
    const Row* row = nullptr;
    for (const Row& candidate : Rows) {
        if (system == QLatin1String(candidate.name)) {
            row = &candidate;
        }
    }
    ASSERT_NE(row, nullptr) << "no expectations for locale " << system.toStdString();

    const LocaleFormat format = DesktopLocale();
    EXPECT_EQ(format.decimalSeparator, row->decimal);
    EXPECT_EQ(format.thousandSeparator, row->thousand);
    EXPECT_EQ(format.shortDateFormat, row->date);
    EXPECT_EQ(format.dateSeparator, row->dateSeparator);
    EXPECT_EQ(format.timeSeparator, ":");
    EXPECT_EQ(format.twelveHourClock, row->twelveHourClock);
    EXPECT_EQ(format.hourLeadingZero, row->hourLeadingZero);
    EXPECT_FALSE(format.designatorFirst);
}

}  // namespace
}  // namespace varolis
