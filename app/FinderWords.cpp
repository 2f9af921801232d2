/*
 * Turns the finder's description of a value (FinderView, BothEnds, a field's readings) into
 * translated sentences in the TFormColourCode context, with numbers written in the user's
 * LocaleFormat. Each public function reads one part of the view and returns an empty QString when
 * that part has nothing to say. Private helpers map each refusal enum to its message.
 * ReadingKindNames is shared by ReadingText and MarkingKindName. KeepTogether works on finished
 * sentences and knows nothing of the view.
 */
#include "app/FinderWords.h"

#include "app/ColourCodeDlg.h"
#include "app/MilliohmText.h"
#include "app/SelectionWords.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <optional>
#include <string>

namespace varolis {
namespace {

// QT_TRANSLATE_NOOP only marks strings for extraction; the lookup in the TFormColourCode context
// happens here, at run time.
QString Tr(const char* text)
{
    return TFormColourCode::tr(text);
}

QString ToleranceOf(BandColour colour, const LocaleFormat& locale)
{
    return QString::fromStdString(ToleranceText(colour, locale));
}

// "10 kΩ ±1%": a decoded code as the verdict on its ends names it.
QString CodeText(const DecodedBands& code, const LocaleFormat& locale)
{
    // The value and tolerance are joined by a plain space, which KeepTogether can later make
    // unbreakable.
    return ValueText(code.milliohms, locale) + QLatin1Char(' ') + PercentText(code.tolerancePercent, locale);
}

// The names of the readings' kinds, by ReadAs.
constexpr std::array<const char*, 8> ReadingKindNames{
    QT_TRANSLATE_NOOP("varolis::TFormColourCode", "value"),
    //: a reading of "10m": the m read as milli
    QT_TRANSLATE_NOOP("varolis::TFormColourCode", "milliohms"),
    //: a reading of "10m": the m read as mega
    QT_TRANSLATE_NOOP("varolis::TFormColourCode", "megohms"),
    QT_TRANSLATE_NOOP("varolis::TFormColourCode", "SMD 3-digit code"),
    QT_TRANSLATE_NOOP("varolis::TFormColourCode", "SMD 4-digit code"),
    QT_TRANSLATE_NOOP("varolis::TFormColourCode", "EIA-96 code"),
    QT_TRANSLATE_NOOP("varolis::TFormColourCode", "letter code"),
    QT_TRANSLATE_NOOP("varolis::TFormColourCode", "colours"),
};

// None, Empty and NotANumber carry no detail of their own, so they leave the switch and get the
// general hint at the end.
QString ValueRefusalText(const MilliohmsReading& reading, const LocaleFormat& locale)
{
    switch (reading.refusal) {
    case MilliohmsRefusal::None:
    case MilliohmsRefusal::Empty:
    case MilliohmsRefusal::NotANumber:
        break;
    case MilliohmsRefusal::Negative:
        return TFormColourCode::tr("A resistance is never negative.");
    case MilliohmsRefusal::NotAMultiplier:
        //: %1 is the letter the user typed
        return TFormColourCode::tr("“%1” is no multiplier: use R or E (ohms), m, k, M or G.")
            .arg(QChar::fromLatin1(reading.letter));
    case MilliohmsRefusal::Exponent:
        return TFormColourCode::tr(
            "Write the value without a power of ten (4700, not 4.7e3); for ohms write R (4R7) or E after "
            "the number (47E).");
    case MilliohmsRefusal::TwoMultipliers:
        return TFormColourCode::tr("Use one multiplier letter only (R, k, M or G).");
    case MilliohmsRefusal::TwoDecimalMarks:
        return TFormColourCode::tr("Use one decimal mark only: 4.7k or 4k7, not both.");
    case MilliohmsRefusal::FinerThanMilliohm:
        return TFormColourCode::tr("Values go to the milliohm (0.001 Ω) and no finer.");
    case MilliohmsRefusal::TooLarge:
        return TFormColourCode::tr("This value is too large.");
    // Here letter holds the ambiguous mark, milliohms the value read with it as a thousands
    // separator, and decimalReading the value read with it as the decimal mark.
    case MilliohmsRefusal::Ambiguous:
        //: %1 is the mark typed ("," or "."); %2 and %3 are the two values it may mean
        return TFormColourCode::tr("“%1” may group thousands (%2) or be the decimal mark (%3): "
                                   "write the value without it, or with the other mark.")
            .arg(QChar::fromLatin1(reading.letter))
            .arg(ValueText(reading.milliohms, locale), ValueText(reading.decimalReading, locale));
    case MilliohmsRefusal::NotATolerance:
        return TFormColourCode::tr("After ± write the tolerance in percent, like ±5%.");
    }
    return TFormColourCode::tr(
        "This is not a resistance or a colour code: write it like 4700, 4k7, 4.7 kΩ, 472 or yellow violet "
        "red gold.");
}

// The value arrives already formatted. Any refusal other than the three named ones gets the
// generic sentence.
QString CodeRefusalText(CodeRefusal refusal, const QString& value, int bandCount)
{
    switch (refusal) {
    case CodeRefusal::TooManyDigits:
        return TFormColourCode::tr("%1 has more significant digits than a %2-band code carries.")
            .arg(value)
            .arg(bandCount);
    case CodeRefusal::TooSmall:
        return TFormColourCode::tr("%1 is too small for a %2-band code: its smallest multiplier is pink (×0.001).")
            .arg(value)
            .arg(bandCount);
    case CodeRefusal::TooLarge:
        return TFormColourCode::tr("%1 is too large for a %2-band code: its largest multiplier is white (×10⁹).")
            .arg(value)
            .arg(bandCount);
    default:
        return TFormColourCode::tr("%1 has no %2-band code with these choices.").arg(value).arg(bandCount);
    }
}

// What became of a tolerance typed with the value that the band count cannot show.
QString UnshownToleranceText(const FinderView& view, const LocaleFormat& locale)
{
    // Dereferences unshownTolerance unchecked: ColoursText calls this only when it holds a value.
    const QString typed = PercentText(*view.unshownTolerance, locale);
    // With 3 bands, a tolerance that ToleranceColourOf accepts for 4 bands gets the "needs 4
    // bands" sentence. This branch comes before the check against 3 bands.
    if (view.bandCount == 3 && ToleranceColourOf(*view.unshownTolerance, 4)) {
        //: %1 is the tolerance typed with the value, such as ±5%
        return TFormColourCode::tr("3 bands carry no tolerance band: the %1 typed needs 4 bands or more.").arg(typed);
    }
    // Otherwise, a tolerance accepted for 3 bands is the 3-band code's own tolerance. Anything
    // else falls to the last sentence, which names the tolerance the code does show.
    if (ToleranceColourOf(*view.unshownTolerance, 3)) {
        return TFormColourCode::tr("The %1 typed is the tolerance of 3 bands, which carry no tolerance band.")
            .arg(typed);
    }
    //: %1 is the tolerance typed with the value, %2 the one the code shows
    return TFormColourCode::tr("No tolerance band is %1: the code shows %2.")
        .arg(typed, ToleranceOf(view.tolerance, locale));
}

// Colour names in band order, joined by comma and space.
QString ColourNames(const std::vector<BandColour>& colours)
{
    QStringList names;
    for (const BandColour c : colours) {
        names += SelectionWords::ColourName(c);
    }
    return names.join(QStringLiteral(", "));
}

QString MainWindowRefusalText(MainWindowRefusal refusal, const LocaleFormat& locale)
{
    switch (refusal) {
    case MainWindowRefusal::None:
        return {};
    case MainWindowRefusal::Tolerance:
        return TFormColourCode::tr("The main window's tolerances are gold (%1) and silver (%2).")
            .arg(ToleranceOf(BandColour::Gold, locale), ToleranceOf(BandColour::Silver, locale));
    case MainWindowRefusal::Digits:
        return TFormColourCode::tr("The main window reads two significant digits.");
    case MainWindowRefusal::Range:
        return TFormColourCode::tr("The main window reads 10 Ω to 990 MΩ.");
    }
    // Reached only by a value outside the enum's named cases.
    return {};
}

}  // namespace

// Format 'g' with 6 significant digits drops trailing zeros: 5.0 gives "5" and 0.05 gives "0.05".
// The '.' is then swapped for the locale's separator, so "±0,05%" with a comma.
QString PercentText(double percent, const LocaleFormat& locale)
{
    QString number = QString::number(percent, 'g', 6);
    number.replace(QLatin1Char('.'), QString::fromStdString(locale.decimalSeparator));
    return QStringLiteral("\u00B1") + number + QLatin1Char('%');
}

QString KeepTogether(QString text)
{
    static const QRegularExpression BeforeUnit(QStringLiteral("(\\d) (?=[kMG]?\u03A9)"));
    static const QRegularExpression BeforeMark(QStringLiteral(" (?=[\u00B1:;?!])"));
    text.replace(BeforeUnit, QStringLiteral("\\1\u00A0"));
    text.replace(BeforeMark, QStringLiteral("\u00A0"));
    return text;
}

QString ValueText(std::int64_t milliohms, const LocaleFormat& locale)
{
    return QString::fromStdString(ResistanceText(milliohms, locale));
}

QString MicroohmsValueText(std::int64_t microohms, const LocaleFormat& locale)
{
    return QString::fromStdString(MicroohmsText(microohms, locale));
}

// MarkingKind values are counted from ReadAs::ThreeDigit's entry. The order of MarkingKind must
// therefore match the four names from "SMD 3-digit code" on.
QString MarkingKindName(MarkingKind kind)
{
    return Tr(ReadingKindNames[static_cast<std::size_t>(ReadAs::ThreeDigit) + static_cast<std::size_t>(kind)]);
}

// A reading finer than a milliohm is written in micro-ohms. The key is index + 1, so the first
// reading is "&1", and & marks the Qt mnemonic.
QString ReadingText(const EntryReading& reading, std::size_t index, const LocaleFormat& locale)
{
    const QString value =
        reading.finer ? MicroohmsValueText(reading.finer->microohms, locale) : ValueText(reading.milliohms, locale);
    //: a reading of the value field: its key, the value, what it was read as
    return TFormColourCode::tr("&%1 %2 (%3)")
        .arg(index + 1)
        .arg(value, Tr(ReadingKindNames[static_cast<std::size_t>(reading.kind)]));
}

// Checks run in order. Any reading means no refusal. Then comes the empty-field hint, then the
// colour-word refusals. Every other colour state, including no colour refusal, defers to the value
// refusal.
QString FieldRefusalText(const FinderView& view, const LocaleFormat& locale)
{
    if (!view.readings.empty()) {
        return {};
    }
    if (view.empty) {
        return TFormColourCode::tr(
            "Type a value, a marking or colours, for example 4k7, 472 or yellow violet red gold.");
    }
    const ColourWordsReading& colours = view.colourRefusal;
    switch (colours.refusal) {
    case ColourWordsRefusal::UnknownWord:
        //: %1 is a word of the text that is no colour name
        return TFormColourCode::tr("“%1” is no colour of the code.").arg(QString::fromStdString(colours.word));
    case ColourWordsRefusal::BandCount:
        return TFormColourCode::tr("A colour code has 3 to 6 bands, or one black band for a zero-ohm link.");
    case ColourWordsRefusal::NoCode:
        return TFormColourCode::tr("These colours are no code, from either end.");
    default:
        return ValueRefusalText(view.valueRefusal, locale);
    }
}

QString ValueLineText(const FinderView& view, const LocaleFormat& locale)
{
    // A sub-milliohm value is shown without a tolerance.
    if (view.finer) {
        return MicroohmsValueText(view.finer->microohms, locale);
    }
    if (!view.milliohms) {
        return {};
    }
    const QString value = ValueText(*view.milliohms, locale);
    // A zero-ohm link has no tolerance, so none is appended.
    return view.ZeroOhmLink() ? value : value + QLatin1Char(' ') + ToleranceOf(view.tolerance, locale);
}

QString SpokenValueLine(const FinderView& view, const LocaleFormat& locale)
{
    if (!view.milliohms) {
        return {};
    }
    const ResistanceParts parts = ResistanceTextParts(*view.milliohms, locale);
    // The whole part in the chosen unit: milliohms / 1000 gives ohms, then one division by 1000
    // per unit step. For example, 4 700 000 mΩ with parts.unit 1 gives 4700, then 4.
    std::int64_t whole = *view.milliohms / 1000;
    for (std::size_t i = 0; i < parts.unit; ++i) {
        whole /= 1000;
    }
    // The tolerance is dropped for a zero-ohm link, as in ValueLineText.
    const std::optional<BandColour> tolerance =
        view.ZeroOhmLink() ? std::nullopt : std::optional<BandColour>(view.tolerance);
    return SelectionWords::SpokenValue(parts.number, parts.unit, whole, tolerance, locale);
}

QString RangeText(const FinderView& view, const LocaleFormat& locale)
{
    // Both the range and the value are needed, since the left side is the value line.
    if (!view.range || !view.milliohms) {
        return {};
    }
    // The unit is chosen from the value alone, so the low and high bounds are written in that same
    // unit: "4,7 kΩ ±5% = 4,465 … 4,935 kΩ".
    const std::size_t unit = ResistanceTextParts(*view.milliohms, locale).unit;
    //: the tolerance range: value and tolerance = lowest … highest value, in one unit
    return TFormColourCode::tr("%1 = %2 … %3 %4")
        .arg(ValueLineText(view, locale),
             QString::fromStdString(MicroohmsInUnit(view.range->lowMicroohms, unit, locale)),
             QString::fromStdString(MicroohmsInUnit(view.range->highMicroohms, unit, locale)),
             QString::fromUtf8(ResistanceUnits[unit]));
}

// Cases go in priority order: sub-milliohm value, no value, zero-ohm link, a code, then the reason
// for no code. The zero-ohm and no-value cases return early and never get the tolerance note.
QString ColoursText(const FinderView& view, const LocaleFormat& locale)
{
    QString text;
    if (view.finer) {
        //: %1 is a value such as 1,23456 Ω
        text = TFormColourCode::tr("%1 is finer than a milliohm: no colour code gives it.")
                   .arg(MicroohmsValueText(view.finer->microohms, locale));
    } else if (!view.milliohms) {
        return {};
    } else if (view.ZeroOhmLink()) {
        return TFormColourCode::tr("black: the single band of a zero-ohm link");
    } else if (view.codeRefusal == CodeRefusal::None) {
        text = ColourNames(view.code);
    } else {
        text = CodeRefusalText(view.codeRefusal, ValueText(*view.milliohms, locale), view.bandCount);
        // fiveBandsWould appends a hint to choose 5 or 6 bands.
        if (view.fiveBandsWould) {
            text += QLatin1Char(' ') + TFormColourCode::tr("Choose 5 or 6 bands.");
        }
    }
    // The note on an unshown tolerance goes on its own line, after the colours or the refusal.
    if (view.unshownTolerance) {
        text += QLatin1Char('\n') + UnshownToleranceText(view, locale);
    }
    return text;
}

QString EndsText(const BothEnds& ends, const LocaleFormat& locale)
{
    // Both ends are formatted up front; an end without a code gives an empty string.
    const QString asRead = ends.asRead.code ? CodeText(*ends.asRead.code, locale) : QString();
    const QString reversed = ends.reversed.code ? CodeText(*ends.reversed.code, locale) : QString();
    // Every reason under AsRead and Reversed returns, defaults included, so only Neither reaches
    // the code after the switch.
    switch (ends.likely) {
    case LikelyEnd::AsRead:
        switch (ends.reason) {
        case LikelyEndReason::GoldOrSilver:
            return TFormColourCode::tr(
                "From the other end these colours are no code: none starts with gold or silver.");
        case LikelyEndReason::OnlyUsual:
            //: %1 the value read from the other end
            return TFormColourCode::tr(
                       "From the other end: %1, a value not made at that tolerance; this end is likely.")
                .arg(reversed);
        case LikelyEndReason::MoreCommon:
            //: %1 the value read from the other end
            return TFormColourCode::tr("From the other end: %1, a far rarer tolerance; this end is likely.")
                .arg(reversed);
        default:
            return TFormColourCode::tr("From the other end these colours are no code.");
        }
    case LikelyEnd::Reversed:
        switch (ends.reason) {
        case LikelyEndReason::GoldOrSilver:
            return TFormColourCode::tr("No code starts with gold or silver: from the other end these colours are %1.")
                .arg(reversed);
        case LikelyEndReason::OnlyUsual:
            //: %1 the value read from the other end, %2 the value as read
            return TFormColourCode::tr(
                       "Read from the wrong end? From the other end: %1, a usual part; %2 is not made at that "
                       "tolerance.")
                .arg(reversed, asRead);
        case LikelyEndReason::MoreCommon:
            //: %1 the value read from the other end, %2 the value as read
            return TFormColourCode::tr(
                       "Read from the wrong end? From the other end: %1, a far more common part than %2.")
                .arg(reversed, asRead);
        default:
            return TFormColourCode::tr("These colours are no code this way; from the other end they are %1.")
                .arg(reversed);
        }
    case LikelyEnd::Neither:
        break;
    }
    // Neither end is likely and the other end has no code, so there is nothing to say.
    if (!ends.reversed.code) {
        return {};
    }
    // "a usual part too" is said only when both ends read as usual parts.
    if (ends.asRead.usual && ends.reversed.usual) {
        return TFormColourCode::tr("From the other end: %1, a usual part too; either end may be the first.")
            .arg(reversed);
    }
    return TFormColourCode::tr("From the other end: %1; either end may be the first.").arg(reversed);
}

QString SeriesText(const FinderView& view)
{
    // A sub-milliohm value still gets a series line.
    if (!view.milliohms && !view.finer) {
        return {};
    }
    if (view.series != 0) {
        return TFormColourCode::tr("Standard value of E%1.").arg(view.series);
    }
    // Zero entries in nearest mean no value was offered. The lead-in line announces the nearest
    // values only when at least one exists.
    const bool offered = std::ranges::any_of(view.nearest, [](std::int64_t value) { return value != 0; });
    return offered ? TFormColourCode::tr("In no E-series. Nearest E24 and E96 values:")
                   : TFormColourCode::tr("In no E-series.");
}

QString NearestText(NearestPlace place, std::int64_t microohms, const LocaleFormat& locale)
{
    // This relies on enum order: places up to E24Above belong to E24, later ones to E96.
    const int series = place <= NearestPlace::E24Above ? 24 : 96;
    return TFormColourCode::tr("E%1: %2").arg(series).arg(MicroohmsValueText(microohms, locale));
}

QString NearestSpokenName(NearestPlace place, std::int64_t microohms, const LocaleFormat& locale)
{
    const int series = place <= NearestPlace::E24Above ? 24 : 96;
    const QString value = MicroohmsValueText(microohms, locale);
    // Only the two Above places read "above"; every other place reads "below".
    const bool above = place == NearestPlace::E24Above || place == NearestPlace::E96Above;
    return above ? TFormColourCode::tr("Nearest E%1 value above: %2").arg(series).arg(value)
                 : TFormColourCode::tr("Nearest E%1 value below: %2").arg(series).arg(value);
}

QString MainWindowText(const FinderView& view, const LocaleFormat& locale)
{
    // A view that has main-window bands can be shown, so there is no refusal text.
    if (view.mainWindowBands) {
        return {};
    }
    if (!view.milliohms && !view.finer) {
        return view.empty ? TFormColourCode::tr("Type a value first.")
                          : TFormColourCode::tr("Correct the value first.");
    }
    // A value finer than a milliohm is refused as out of range.
    if (view.finer) {
        return MainWindowRefusalText(MainWindowRefusal::Range, locale);
    }
    return MainWindowRefusalText(view.mainWindowRefusal, locale);
}

}  // namespace varolis
