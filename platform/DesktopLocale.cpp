#include "platform/DesktopLocale.h"

#include "platform/QuotedPattern.h"

#include <QLocale>

#include <vector>

namespace varolis {
namespace {

// One piece of a Qt date or time format: a run of one pattern letter, or
// literal text (quoted or not).
struct FormatPiece {
    QString text;
    bool field = false;
};

bool IsPatternLetter(QChar c)
{
    return QStringView(u"dMyhHmsaAtz").contains(c);
}

// Splits a Qt format into field runs and literal text; quotes are removed
// from the literal text and '' gives one quote. "AP" and "ap" are one field.
std::vector<FormatPiece> SplitFormat(const QString& format)
{
    std::vector<FormatPiece> pieces;
    const auto addLiteral = [&pieces](QChar c) {
        if (pieces.empty() || pieces.back().field) {
            pieces.push_back({QString(), false});
        }
        pieces.back().text += c;
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            i = static_cast<qsizetype>(ScanQuoted(QStringView(format), static_cast<std::size_t>(i), addLiteral));
            continue;
        }
        if (!IsPatternLetter(c)) {
            addLiteral(c);
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        if ((c == u'a' || c == u'A') && run == 1 && i + 1 < format.size() && format[i + 1].toLower() == u'p') {
            run = 2;
        }
        pieces.push_back({format.mid(i, run), true});
        i += run;
    }
    return pieces;
}

// The first punctuation sign of the literal text: the locale's separator.
QString SeparatorOf(const std::vector<FormatPiece>& pieces)
{
    for (const FormatPiece& piece : pieces) {
        if (!piece.field) {
            for (const QChar c : piece.text) {
                if (c.isPunct()) {
                    return QString(c);
                }
            }
        }
    }
    return {};
}

// Literal text in the core's pattern form: the separator becomes `separatorSign`
// and everything else is quoted where the core would read it as a field.
std::string LiteralPattern(const QString& text, const QString& separator, char separatorSign)
{
    std::string pattern;
    QString quoted;
    const auto flush = [&] {
        if (!quoted.isEmpty()) {
            pattern += '\'' + quoted.replace(u'\'', QStringLiteral("''")).toStdString() + '\'';
            quoted.clear();
        }
    };
    for (const QChar c : text) {
        if (!separator.isEmpty() && c == separator[0]) {
            flush();
            pattern += separatorSign;
        } else if (c.isLetter() || c == u'\'' || c == u'/' || c == u':') {
            quoted += c;
        } else {
            flush();
            pattern += QString(c).toStdString();
        }
    }
    flush();
    return pattern;
}

// Qt's short date format as the core's pattern: every literal and separator
// kept, the first separator sign standing for the locale's date separator. The
// core writes numbers only, so a format that names the month or the day
// (C's "d MMM yyyy") gives the ISO form yyyy-MM-dd.
void TranslateDateFormat(const QString& qtFormat, LocaleFormat& format)
{
    const std::vector<FormatPiece> pieces = SplitFormat(qtFormat);
    const QString separator = SeparatorOf(pieces);
    std::string pattern;
    for (const FormatPiece& piece : pieces) {
        if (!piece.field) {
            pattern += LiteralPattern(piece.text, separator, '/');
            continue;
        }
        const QChar c = piece.text[0];
        if ((c == u'd' || c == u'M') && piece.text.size() > 2) {
            format.shortDateFormat = "yyyy/MM/dd";
            // One character assigned as such: GCC 12's optimiser warns falsely
            // (-Wrestrict) on a string literal here in a Release build.
            format.dateSeparator.assign(1, '-');
            return;
        }
        if (c == u'd' || c == u'M') {
            pattern += piece.text.toStdString();
        } else if (c == u'y') {
            pattern += piece.text.size() <= 2 ? "yy" : "yyyy";
        }
    }
    format.shortDateFormat = pattern;
    format.dateSeparator = separator.isEmpty() ? "/" : separator.toStdString();
}

bool IsBlankOrBracket(QChar c)
{
    return c.isSpace() || c == u'(' || c == u')';
}

// Leaves the time zone out, with the blanks and brackets next to it:
// "H:mm:ss (t)" and "t HH:mm:ss" keep "H:mm:ss" and "HH:mm:ss".
void RemoveTimeZone(std::vector<FormatPiece>& pieces)
{
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].field || pieces[i].text[0] != u't') {
            continue;
        }
        if (i > 0 && !pieces[i - 1].field) {
            QString& before = pieces[i - 1].text;
            while (!before.isEmpty() && IsBlankOrBracket(before.back())) {
                before.chop(1);
            }
        }
        if (i + 1 < pieces.size() && !pieces[i + 1].field) {
            QString& after = pieces[i + 1].text;
            while (!after.isEmpty() && IsBlankOrBracket(after.front())) {
                after.remove(0, 1);
            }
        }
        pieces[i].text.clear();
    }
    std::erase_if(pieces, [](const FormatPiece& piece) { return piece.text.isEmpty(); });
}

// Qt's long time format, which has the seconds, as the core's pattern: the
// time zone is left out, the first
// separator sign stands for the locale's time separator, "AP" becomes the
// designator "tt".
void TranslateTimeFormat(const QString& qtFormat, LocaleFormat& format)
{
    std::vector<FormatPiece> pieces = SplitFormat(qtFormat);
    RemoveTimeZone(pieces);
    const QString separator = SeparatorOf(pieces);
    std::string pattern;
    bool hourSeen = false;
    bool designator = false;
    for (const FormatPiece& piece : pieces) {
        if (!piece.field) {
            pattern += LiteralPattern(piece.text, separator, ':');
            continue;
        }
        const QChar c = piece.text[0];
        const std::string width(piece.text.size() >= 2 ? 2 : 1, static_cast<char>(c.unicode()));
        if (c == u'h' || c == u'H') {
            pattern += width;
            format.hourLeadingZero = piece.text.size() >= 2;
            hourSeen = true;
        } else if (c == u'm' || c == u's') {
            pattern += width;
        } else if (c.toLower() == u'a') {
            pattern += "tt";
            designator = true;
            format.designatorFirst = !hourSeen;
        }
    }
    format.longTimeFormat = pattern;
    format.twelveHourClock = designator;
    if (!separator.isEmpty()) {
        format.timeSeparator = separator.toStdString();
    }
}

}  // namespace

LocaleFormat LocaleFormatOf(const QLocale& locale)
{
    LocaleFormat format;
    format.decimalSeparator = locale.decimalPoint().toStdString();
    format.thousandSeparator = locale.groupSeparator().toStdString();
    TranslateDateFormat(locale.dateFormat(QLocale::ShortFormat), format);
    TranslateTimeFormat(locale.timeFormat(QLocale::LongFormat), format);
    format.amDesignator = locale.amText().toStdString();
    format.pmDesignator = locale.pmText().toStdString();
    return format;
}

LocaleFormat DesktopLocale()
{
    return LocaleFormatOf(QLocale::system());
}

}  // namespace varolis
