#include "platform/DesktopLocale.h"

#include <QLocale>

namespace varolis {
namespace {

// Rewrites Qt's short date format ("dd/MM/yyyy", "M/d/yy", "yyyy-MM-dd", ...)
// into the d/M/y pattern of LocaleFormat: day and month fields keep their width
// (names become numbers), years are two or four digits, and every separator
// becomes '/', the locale's separator being the first one met.
void TranslateDateFormat(const QString& qtFormat, LocaleFormat& format)
{
    std::string pattern;
    std::string separator;
    bool quoted = false;
    for (qsizetype i = 0; i < qtFormat.size();) {
        const QChar c = qtFormat[i];
        if (c == u'\'') {
            quoted = !quoted;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < qtFormat.size() && qtFormat[i + run] == c) {
            ++run;
        }
        if (!quoted && (c == u'd' || c == u'M')) {
            if (run <= 2) {
                pattern.append(static_cast<std::size_t>(run), static_cast<char>(c.unicode()));
            } else if (c == u'M') {
                pattern += "MM";
            }  // day names carry no date: dropped
        } else if (!quoted && c == u'y') {
            pattern += run <= 2 ? "yy" : "yyyy";
        } else if (!quoted && !c.isLetter()) {
            if (separator.empty()) {
                separator = QString(c).toStdString();
            }
            if (!pattern.empty() && pattern.back() != '/') {
                pattern += '/';
            }
        }
        i += run;
    }
    while (!pattern.empty() && pattern.back() == '/') {
        pattern.pop_back();
    }
    if (!pattern.empty()) {
        format.shortDateFormat = pattern;
        format.dateSeparator = separator.empty() ? "/" : separator;
    }
}

void TranslateTimeFormat(const QString& qtFormat, LocaleFormat& format)
{
    const qsizetype hour = qtFormat.indexOf(QChar(u'h'), 0, Qt::CaseInsensitive);
    const qsizetype designator = qtFormat.indexOf(QChar(u'a'), 0, Qt::CaseInsensitive);
    if (hour < 0) {
        return;
    }
    format.hourLeadingZero = qtFormat.mid(hour, 2).compare(QStringLiteral("hh"), Qt::CaseInsensitive) == 0;
    format.twelveHourClock = designator >= 0;
    format.designatorFirst = designator >= 0 && designator < hour;
    qsizetype after = hour;
    while (after < qtFormat.size() && qtFormat[after].toLower() == u'h') {
        ++after;
    }
    if (after < qtFormat.size() && !qtFormat[after].isLetter()) {
        format.timeSeparator = QString(qtFormat[after]).toStdString();
    }
}

}  // namespace

LocaleFormat DesktopLocale()
{
    const QLocale locale = QLocale::system();
    LocaleFormat format;
    format.decimalSeparator = locale.decimalPoint().toStdString();
    format.thousandSeparator = locale.groupSeparator().toStdString();
    TranslateDateFormat(locale.dateFormat(QLocale::ShortFormat), format);
    TranslateTimeFormat(locale.timeFormat(QLocale::ShortFormat), format);
    format.amDesignator = locale.amText().toStdString();
    format.pmDesignator = locale.pmText().toStdString();
    return format;
}

}  // namespace varolis
