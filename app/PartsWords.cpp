/*
 * Words PartsView's values and problems for the window, in the user's locale and language. Numbers
 * get a fixed count of significant digits, the locale's decimal mark and a true minus sign.
 * Quantities get a metric prefix. Problems and refused list pieces become sentences translated
 * through TFormStandardParts::tr. Field names and examples depend on the divider's goal and limit,
 * so a message fits what the field holds at the moment.
 */
#include "app/PartsWords.h"

#include "app/FinderWords.h"
#include "app/MilliohmText.h"
#include "app/StandardPartsDlg.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace varolis {
namespace {

// A number with `digits` significant digits (none of them trailing zeros
// after the decimal mark), the locale's decimal mark and a true minus sign.
QString Significant(double value, int digits, const LocaleFormat& locale)
{
    // Zero and non-finite values both give "0", which also keeps log10 away from 0.
    if (value == 0.0 || !std::isfinite(value)) {
        return QStringLiteral("0");
    }
    // The decimals are digits − 1 − exponent, kept between 0 and 9. With 4 digits, 273.4 gets 1
    // decimal and 3.3 gets 3 ("3.300", cut below to "3.3"). 12345 gets 0 decimals and keeps all
    // five digits.
    const int decimals = std::clamp(digits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(value)))), 0, 9);
    QString number = QString::number(value, 'f', decimals);
    // Zeros are cut only after a point, so "100" keeps its zeros.
    if (number.contains(QLatin1Char('.'))) {
        while (number.endsWith(QLatin1Char('0'))) {
            number.chop(1);
        }
        if (number.endsWith(QLatin1Char('.'))) {
            number.chop(1);
        }
    }
    // The mark is replaced only after cutting, since the cutting looks for '.'.
    number.replace(QLatin1Char('.'), QString::fromStdString(locale.decimalSeparator));
    number.replace(QLatin1Char('-'), QChar(0x2212));
    return number;
}

// A quantity in millionths of its unit, with the prefix that suits it (none,
// m or µ) and four significant digits: "3,3 V", "273 µA".
QString WithPrefix(double millionths, const char* unit, const LocaleFormat& locale)
{
    const double magnitude = std::fabs(millionths);
    // Example: 273 millionths stays in µ as "273 µA"; 500 000 takes m as "500 mA"; 3 300 000 takes
    // no prefix as "3,3 V".
    const auto [scale, prefix] = magnitude >= 1e6   ? std::pair{1e6, ""}
                                 : magnitude >= 1e3 ? std::pair{1e3, "m"}
                                                    : std::pair{1.0, "\u00B5"};
    return Significant(millionths / scale, 4, locale) + QLatin1Char(' ') + QString::fromUtf8(prefix) +
           QString::fromLatin1(unit);
}

// What the fields are called in the sentences about them.
QString FieldName(PartsField field, DividerGoal goal, DividerLimit limit)
{
    switch (field) {
    case PartsField::Target:
        return TFormStandardParts::tr("The value");
    case PartsField::OwnParts:
        return TFormStandardParts::tr("Your parts");
    case PartsField::Lowest:
        return TFormStandardParts::tr("The lowest part");
    case PartsField::Highest:
        return TFormStandardParts::tr("The highest part");
    case PartsField::LeftOut:
        return TFormStandardParts::tr("The values left out");
    case PartsField::Input:
        return TFormStandardParts::tr("The input voltage");
    case PartsField::Output:
        return goal == DividerGoal::Ratio ? TFormStandardParts::tr("The ratio")
                                          : TFormStandardParts::tr("The output voltage");
    case PartsField::LimitLowest:
        return limit == DividerLimit::Total ? TFormStandardParts::tr("The lowest total")
                                            : TFormStandardParts::tr("The lowest current");
    case PartsField::LimitHighest:
        return limit == DividerLimit::Total ? TFormStandardParts::tr("The highest total")
                                            : TFormStandardParts::tr("The highest current");
    }
    // Reached only for a value outside the enum's named fields.
    return {};
}

// How to write a value of the field: "4k7 or 4,7 kΩ".
QString Example(PartsField field, DividerGoal goal, DividerLimit limit, const LocaleFormat& locale)
{
    const QString mark = QString::fromStdString(locale.decimalSeparator);
    // The current example is shown only for the limit fields in Current mode; in Total mode they
    // get the resistance example.
    const bool current =
        limit == DividerLimit::Current && (field == PartsField::LimitLowest || field == PartsField::LimitHighest);
    if (current) {
        return QLatin1Char('0') + mark + QStringLiteral("5 mA");
    }
    if (field == PartsField::Output && goal == DividerGoal::Ratio) {
        return QLatin1Char('0') + mark + QStringLiteral("25");
    }
    if (field == PartsField::Input || field == PartsField::Output) {
        return QLatin1Char('3') + mark + QStringLiteral("3 V, 3V3");
    }
    return QStringLiteral("4k7, 4") + mark + QStringLiteral("7 k\u03A9");
}

}  // namespace

QString NetworkWords(const PartsNetwork& network, const LocaleFormat& locale)
{
    // Each part's milliohms are written through ResistanceText, and " + " and " ∥ " are the two
    // joins NetworkText is given.
    return QString::fromStdString(NetworkText(
        network, [&locale](std::int64_t milliohms) { return ResistanceText(milliohms, locale); }, " + ", " \u2225 "));
}

QString ErrorText(double percent, const LocaleFormat& locale)
{
    const QString number = Significant(percent, 3, locale);
    //: an answer's error: %1 is the signed number
    return TFormStandardParts::tr("%1 %").arg(percent > 0.0 && number != QLatin1String("0") ? QLatin1Char('+') + number
                                                                                            : number);
}

QString WorstCaseText(const PartsCombination& combination, const LocaleFormat& locale)
{
    // Both ends use the nominal value's unit. Its scale is 1 000 000 µΩ times 1000 per unit step:
    // unit 1 gives 1e9, so 4 700 000 000 µΩ shows as 4,7.
    const std::size_t unit = ResistanceTextParts(combination.milliohms, locale).unit;
    const double scale = 1e6 * std::pow(1e3, static_cast<double>(unit));  // micro-ohms in the unit
    //: a range of values: %1 the lowest, %2 the highest with its unit
    return TFormStandardParts::tr("%1 … %2").arg(
        Significant(static_cast<double>(combination.lowestMicroohms) / scale, 4, locale),
        Significant(static_cast<double>(combination.highestMicroohms) / scale, 4, locale) + QLatin1Char(' ') +
            QString::fromUtf8(ResistanceUnits[unit].data(), static_cast<qsizetype>(ResistanceUnits[unit].size())));
}

QString VoltageText(double microvolts, const LocaleFormat& locale)
{
    return WithPrefix(microvolts, "V", locale);
}

QString VoltageRangeText(double lowestMicrovolts, double highestMicrovolts, const LocaleFormat& locale)
{
    return TFormStandardParts::tr("%1 … %2").arg(VoltageText(lowestMicrovolts, locale),
                                                 VoltageText(highestMicrovolts, locale));
}

QString CurrentText(double microamps, const LocaleFormat& locale)
{
    return WithPrefix(microamps, "A", locale);
}

QString ProblemText(const FieldProblem& problem, const PartsView& view, const LocaleFormat& locale)
{
    const DividerGoal goal = view.goal;
    const DividerLimit limit = view.limit;
    const QString field = FieldName(problem.field, goal, limit);
    switch (problem.problem) {
    case PartsProblem::Empty:
        //: %1 is what is missing: "The value", "The input voltage"
        return TFormStandardParts::tr("%1 is still to be typed.").arg(field);
    case PartsProblem::NotAValue:
        //: %2 shows how to write it
        return TFormStandardParts::tr("%1 is no value: write it like %2.")
            .arg(field, Example(problem.field, goal, limit, locale));
    case PartsProblem::MilliOrMega:
        //: %2 is a milliohm written as a number, "0,001"
        return TFormStandardParts::tr(
                   "%1 has a small m: milliohms or megohms? Write %2 for a milliohm, 1M for a megohm.")
            .arg(field, QLatin1Char('0') + QString::fromStdString(locale.decimalSeparator) + QStringLiteral("001"));
    case PartsProblem::NotPositive:
        return TFormStandardParts::tr("%1 must be above 0.").arg(field);
    case PartsProblem::TooLarge:
        return TFormStandardParts::tr("%1 is too large.").arg(field);
    case PartsProblem::RangeReversed:
        return TFormStandardParts::tr("%1 is above the highest.").arg(field);
    case PartsProblem::OutputOutOfRange:
        return goal == DividerGoal::Ratio
                   ? TFormStandardParts::tr("The ratio must lie between 0 and 1.")
                   : TFormStandardParts::tr("The output voltage must lie between 0 and the input voltage.");
    case PartsProblem::NoParts:
        // For the user's own list, NoParts asks for values; for a series, it means the range holds
        // none.
        return view.ownParts
                   ? TFormStandardParts::tr("Type or paste your parts' values, one a line or with commas between.")
                   : TFormStandardParts::tr("No part of the series lies in the range.");
    case PartsProblem::TooManyParts:
        return TFormStandardParts::tr("More than %1 part values: narrow the range.").arg(MostPartValues);
    }
    return {};
}

QString RefusedPiecesText(const std::vector<RefusedPiece>& pieces)
{
    // No refused pieces give an empty string, so the window can show nothing.
    if (pieces.empty()) {
        return {};
    }
    QStringList words;
    for (const RefusedPiece& piece : pieces) {
        const QString text = QString::fromStdString(piece.text);
        // Each piece keeps its own text and adds the reason it gives no part; all pieces are
        // joined with commas below.
        switch (piece.refusal) {
        case PieceRefusal::NotAValue:
            words << TFormStandardParts::tr("%1 (no value)").arg(text);
            break;
        case PieceRefusal::NoResistance:
            words << TFormStandardParts::tr("%1 (0 Ω)").arg(text);
            break;
        case PieceRefusal::PastLargestPart:
            words << TFormStandardParts::tr("%1 (too large)").arg(text);
            break;
        case PieceRefusal::MilliOrMega:
            words << TFormStandardParts::tr("%1 (milliohms or megohms?)").arg(text);
            break;
        }
    }
    //: the pieces of a list of values that give no part, each with why
    return TFormStandardParts::tr("Not used: %1.").arg(words.join(QStringLiteral(", ")));
}

}  // namespace varolis
