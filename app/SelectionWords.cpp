#include "app/SelectionWords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

namespace varolis {
namespace {

// Colour names by BandColour.
constexpr std::array<const char*, 14> ColourNames{
    QT_TRANSLATE_NOOP("varolis::SelectionWords", "black"),
    QT_TRANSLATE_NOOP("varolis::SelectionWords", "brown"),
    QT_TRANSLATE_NOOP("varolis::SelectionWords", "red"),
    QT_TRANSLATE_NOOP("varolis::SelectionWords", "orange"),
    QT_TRANSLATE_NOOP("varolis::SelectionWords", "yellow"),
    QT_TRANSLATE_NOOP("varolis::SelectionWords", "green"),
    QT_TRANSLATE_NOOP("varolis::SelectionWords", "blue"),
    QT_TRANSLATE_NOOP("varolis::SelectionWords", "violet"),
    QT_TRANSLATE_NOOP("varolis::SelectionWords", "grey"),
    QT_TRANSLATE_NOOP("varolis::SelectionWords", "white"),
    //: The colour of a band (the metal), not the conjunction.
    QT_TRANSLATE_NOOP("varolis::SelectionWords", "gold"),
    //: The colour of a band (the metal).
    QT_TRANSLATE_NOOP("varolis::SelectionWords", "silver"),
    QT_TRANSLATE_NOOP("varolis::SelectionWords", "pink"),
    //: The colour of a missing band: a three-band code has no tolerance band.
    QT_TRANSLATE_NOOP("varolis::SelectionWords", "none"),
};

}  // namespace

QString SelectionWords::ColourName(BandColour colour)
{
    const auto index = static_cast<std::size_t>(colour);
    return index < ColourNames.size() ? tr(ColourNames[index]) : QString();
}

QString SelectionWords::ValueInWords(const ResistorBands& bands, const LocaleFormat& locale)
{
    const double ohms = OhmsOf(bands);
    const OhmsText value = FormatOhmsParts(ohms, locale);
    const double inUnit = std::floor(ohms / IntegerPower(1000.0, static_cast<unsigned>(value.unit)));
    // Past the 64-bit range the whole part only needs to be many.
    constexpr double Many = 1e18;
    return SpokenValue(value.number, value.unit, static_cast<std::int64_t>(std::min(inUnit, Many)),
                       ColourIn(BandColumn::Tolerance, bands.Tolerance), locale);
}

QString SelectionWords::SpokenValue(const std::string& number, std::size_t unit, std::int64_t wholePart,
                                    std::optional<BandColour> tolerance, const LocaleFormat& locale)
{
    // The whole part chooses the plural form ("1,5 kilohm" in French).
    constexpr std::int64_t ManyForms = 1'000'000'000;
    const int count = wholePart >= 0 && wholePart < ManyForms ? static_cast<int>(wholePart) : ManyForms;
    const QString text = QString::fromStdString(number);
    QString words;
    switch (unit) {
    case 0:
        //: The value for a screen reader; %1 is the number, written with the locale's decimal separator.
        words = tr("%1 ohms", nullptr, count).arg(text);
        break;
    case 1:
        //: The value for a screen reader; %1 is the number, written with the locale's decimal separator.
        words = tr("%1 kilohms", nullptr, count).arg(text);
        break;
    case 2:
        //: The value for a screen reader; %1 is the number, written with the locale's decimal separator.
        words = tr("%1 megohms", nullptr, count).arg(text);
        break;
    default:
        //: The value for a screen reader; %1 is the number, written with the locale's decimal separator.
        words = tr("%1 gigohms", nullptr, count).arg(text);
        break;
    }
    const QString percent = tolerance ? QString::fromStdString(ToleranceText(*tolerance, locale)) : QString();
    if (!percent.isEmpty()) {
        //: The tolerance after the spoken value: "4,7 kilohms, plus or minus 5 percent"; %2 is the number of percent.
        words = tr("%1, plus or minus %2 percent").arg(words, percent.mid(1).chopped(1));
    }
    return words;
}

QString SelectionWords::ColourNamesOf(const ResistorBands& bands)
{
    const std::array<std::pair<BandColumn, std::uint8_t>, 4> selected{{
        {BandColumn::FirstDigit, bands.FirstDigit},
        {BandColumn::SecondDigit, bands.SecondDigit},
        {BandColumn::Multiplier, bands.Multiplier},
        {BandColumn::Tolerance, bands.Tolerance},
    }};
    QStringList names;
    for (const auto& [column, index] : selected) {
        if (const std::optional<BandColour> colour = ColourIn(column, index)) {
            names.append(ColourName(*colour));
        }
    }
    return names.join(u' ');
}

QString SelectionWords::CellToolTip(BandColumn column, std::uint8_t index, bool selectable)
{
    const std::optional<BandColour> colour = ColourIn(column, index);
    if (!colour) {
        return {};
    }
    QString name = ColourName(*colour);
    name.replace(0, 1, name.left(1).toUpper());
    const std::string meaning = selectable ? MeaningIn(column, index) : std::string{};
    //: A colour cell's tool tip: its colour, then what it selects ("Yellow — ×10 k").
    return tr("%1 — %2").arg(name, meaning.empty() ? tr("not used here") : QString::fromStdString(meaning));
}

}  // namespace varolis
