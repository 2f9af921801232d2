#include "app/SelectionText.h"

#include <array>
#include <charconv>
#include <cstddef>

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
    letters.remove_suffix(1);
    return std::string(letters).append(OhmSign);
}

}  // namespace

std::string ValueWithOhmSign(const ResistorBands& bands, const LocaleFormat& locale)
{
    const OhmsText value = FormatOhmsParts(OhmsOf(bands), locale);
    return value.number + UnitWithOhmSign(value.unit) + std::string(ToleranceSuffix(bands.Tolerance));
}

std::string ValueInOhms(const ResistorBands& bands)
{
    // Fixed notation of any double (at most 309 digits) fits in the buffer.
    std::array<char, 320> buffer{};
    const char* end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), OhmsOf(bands), std::chars_format::fixed, 0).ptr;
    return std::string(static_cast<const char*>(buffer.data()), end);
}

std::optional<BandColour> ColourIn(BandColumn column, std::uint8_t index)
{
    if (column == BandColumn::Tolerance) {
        constexpr std::array<BandColour, 2> ToleranceBands{BandColour::Gold, BandColour::Silver};
        return index < ToleranceBands.size() ? std::optional(ToleranceBands[index]) : std::nullopt;
    }
    return index < BandColourNames.size() ? std::optional(static_cast<BandColour>(index)) : std::nullopt;
}

std::string MeaningIn(BandColumn column, std::uint8_t index)
{
    switch (column) {
    case BandColumn::FirstDigit:
    case BandColumn::SecondDigit:
        return index < BandColourNames.size() ? std::string(1, static_cast<char>('0' + index)) : std::string{};
    case BandColumn::Multiplier: {
        if (index >= 3 * ThousandsPrefixes.size()) {
            return {};
        }
        constexpr std::array<std::string_view, 3> Mantissas{"1", "10", "100"};
        return std::string(Times) + std::string(Mantissas[index % 3]) + std::string(ThousandsPrefixes[index / 3]);
    }
    case BandColumn::Tolerance:
        return index < TolerancePercents.size()
                   ? std::string(PlusMinus) + std::to_string(TolerancePercents[index]) + " %"
                   : std::string{};
    }
    return {};
}

}  // namespace varolis
