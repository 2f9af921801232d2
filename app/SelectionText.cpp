/*
 * Builds the texts of a band selection: the value with the ohm sign and tolerance, the plain ohms
 * as a whole number, and what a column's cell means. The value goes through FormatOhmsParts, whose
 * unit index picks a suffix from OhmUnits with its last letter turned into the ohm sign; cell
 * meanings come from the colour facts of ColourCode.h.
 */
#include "app/SelectionText.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>

namespace varolis {
namespace {

constexpr std::string_view OhmSign = "\u03A9";
constexpr std::string_view PlusMinus = "\u00B1";
constexpr std::string_view Times = "\u00D7";
// Multiplier prefixes as tool tips write them, by power of a thousand.
constexpr std::array<std::string_view, 3> ThousandsPrefixes{"", " k", " M"};

// OhmUnits[unit] with its W written as the ohm sign: " kW" becomes " kΩ".
std::string UnitWithOhmSign(std::size_t unit)
{
    std::string_view letters = OhmUnits[unit];
    // Drops only the trailing W: " kW" becomes " k", then " kΩ".
    letters.remove_suffix(1);
    return std::string(letters).append(OhmSign);
}

}  // namespace

std::string ValueWithOhmSign(const ResistorBands& bands, const LocaleFormat& locale)
{
    // Bands 4, 7, ×100, gold: OhmsOf gives 4700, FormatOhmsParts gives "4,7" with a comma decimal
    // separator and unit 1, so the text is "4,7 kΩ ±5%".
    const OhmsText value = FormatOhmsParts(OhmsOf(bands), locale);
    return value.number + UnitWithOhmSign(value.unit) + ToleranceSuffix(bands.Tolerance);
}

std::string ValueInOhms(const ResistorBands& bands)
{
    // Fixed notation of any double (at most 309 digits) fits in the buffer.
    std::array<char, 320> buffer{};
    // No decimals and no locale separators: 4700 ohms gives "4700".
    const char* end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), OhmsOf(bands), std::chars_format::fixed, 0).ptr;
    return std::string(static_cast<const char*>(buffer.data()), end);
}

std::string MeaningIn(BandColumn column, std::uint8_t index)
{
    const std::optional<BandColour> colour = ColourIn(column, index);
    if (!colour) {
        return {};
    }
    switch (column) {
    case BandColumn::FirstDigit:
    case BandColumn::SecondDigit:
        // A digit cell whose colour has no digit shows 0.
        return std::to_string(DigitOf(*colour).value_or(0));
    case BandColumn::Multiplier: {
        const int exponent = MultiplierExponentOf(*colour).value_or(0);
        // Only exponents 0 to 8 have a text: exponent 4 gives "×" + "10" + " k"; a negative
        // exponent or 9 and up gives an empty string.
        if (exponent < 0 || exponent >= static_cast<int>(3 * ThousandsPrefixes.size())) {
            return {};
        }
        constexpr std::array<std::string_view, 3> Mantissas{"1", "10", "100"};
        return std::string(Times) + std::string(Mantissas[static_cast<std::size_t>(exponent % 3)]) +
               std::string(ThousandsPrefixes[static_cast<std::size_t>(exponent / 3)]);
    }
    case BandColumn::Tolerance:
        // The percent is followed by a space and "%", unlike ToleranceSuffix; a colour without a
        // tolerance shows 0.
        return std::string(PlusMinus) + std::to_string(static_cast<int>(TolerancePercentOf(*colour).value_or(0))) +
               " %";
    }
    return {};
}

}  // namespace varolis
