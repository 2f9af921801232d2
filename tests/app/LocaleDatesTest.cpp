// Dates and times in the About box follow the desktop's locale as the desktop
// itself writes them: the settings read from a locale, written by the core's
// DateTimeText, against what QLocale prints for the same date and time.
#include "fileinfo/FileAttributes.h"
#include "platform/DesktopLocale.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

#include <string>

namespace varolis {
namespace {

using namespace Qt::StringLiterals;

constexpr DateTime March5th2004 = 38051;  // days since 1899-12-30

// The core writes the digits 0 to 9; some locales print their own.
QString WithLatinDigits(QString text)
{
    for (QChar& c : text) {
        if (c.isDigit()) {
            c = QChar(u'0' + c.digitValue());
        }
    }
    return text;
}

// QLocale's time with seconds, without the time zone that its long format adds.
QString TimeWithoutZone(const QLocale& locale, QTime time)
{
    QString text = locale.toString(time, QLocale::LongFormat);
    text.remove(locale.toString(time, u"t"_s));
    return text.remove(u"()"_s).trimmed();
}

TEST(LocaleDates, DateTimeTextWritesWhatTheLocaleWrites)
{
    struct Row {
        const char* locale;
        bool isoDate;  // the locale's short date names the month: the ISO form is used
    };
    const Row rows[] = {
        {"C", true},      {"en_US", false}, {"en_GB", false}, {"fr_FR", false}, {"fr_CA", false},
        {"de_DE", false}, {"hu_HU", false}, {"ja_JP", false}, {"ar_EG", false}, {"fa_IR", false},
        {"bg_BG", false}, {"ko_KR", false}, {"zh_CN", false}, {"fi_FI", false},
    };
    const QDate date(2004, 3, 5);
    const QTime times[] = {{14, 7, 9}, {9, 5, 3}};
    for (const Row& row : rows) {
        const QLocale locale(QString::fromLatin1(row.locale));
        const LocaleFormat format = LocaleFormatOf(locale);
        const QString dateText =
            row.isoDate ? date.toString(Qt::ISODate) : WithLatinDigits(locale.toString(date, QLocale::ShortFormat));
        for (const QTime& time : times) {
            SCOPED_TRACE(std::string(row.locale) + " " + time.toString().toStdString());
            const DateTime value = March5th2004 + time.msecsSinceStartOfDay() / 86400000.0;
            const QString expected = dateText + u' ' + WithLatinDigits(TimeWithoutZone(locale, time));
            EXPECT_EQ(QString::fromStdString(DateTimeText(value, format)).toStdString(), expected.toStdString());
        }
        EXPECT_EQ(QString::fromStdString(DateTimeText(March5th2004, format)).toStdString(), dateText.toStdString())
            << row.locale << ": midnight shows the date alone";
    }
}

}  // namespace
}  // namespace varolis
