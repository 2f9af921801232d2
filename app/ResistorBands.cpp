#include "app/ResistorBands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace varolis {

namespace {

template <std::size_t N>
constexpr std::array<Colour, N> PaintsOf(const std::array<ColourCell, N>& cells)
{
    std::array<Colour, N> paints{};
    for (std::size_t i = 0; i < N; ++i) {
        paints[i] = PaintOf(cells[i].colour);
    }
    return paints;
}

// The tolerance of a cell's colour in whole percent (5, 10).
constexpr std::uint8_t PercentOf(const ColourCell& cell)
{
    return static_cast<std::uint8_t>(*FactsOf(cell.colour)->toleranceHundredths / 100);
}

}  // namespace

constexpr std::array<Colour, 10> BandColours = PaintsOf(DigitCells);
constexpr std::array<Colour, 2> ToleranceColours = PaintsOf(ToleranceCells);
constexpr std::array<std::uint8_t, 2> TolerancePercents{PercentOf(ToleranceCells[0]), PercentOf(ToleranceCells[1])};
constexpr std::array<std::string_view, 3> OhmUnits{" W", " kW", " MW"};

// The multiplier column paints the same colours as the digits.
static_assert(PaintsOf(MultiplierCells) == BandColours);

std::optional<BandColour> ColourIn(BandColumn column, std::uint8_t index)
{
    const std::span<const ColourCell> cells = CellsOf(column).cells;
    return index < cells.size() ? std::optional(cells[index].colour) : std::nullopt;
}

std::string GroupThousands(std::string_view digits, std::string_view separator)
{
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += separator;
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string ToleranceSuffix(std::uint8_t tolerance)
{
    return tolerance < TolerancePercents.size() ? " \u00B1" + std::to_string(TolerancePercents[tolerance]) + "%"
                                                : std::string{};
}

double IntegerPower(double base, unsigned exponent)
{
    double result = 1.0;
    while (exponent != 0) {
        if ((exponent & 1U) != 0) {
            result *= base;
        }
        base *= base;
        exponent >>= 1U;
    }
    return result;
}

double OhmsOf(const ResistorBands& bands)
{
    const int digits = bands.FirstDigit * 10 + bands.SecondDigit;
    return IntegerPower(10.0, bands.Multiplier) * digits;
}

std::string FormatOhms(double value, const LocaleFormat& locale)
{
    OhmsText parts = FormatOhmsParts(value, locale);
    return parts.number.append(OhmUnits[parts.unit]);
}

OhmsText FormatOhmsParts(double value, const LocaleFormat& locale)
{
    // The decade i of the value: the smallest i with |value| < 10^(i+1). There
    // are three units; from 10^9 up the decade stops at 9, so those values stay
    // in mega-ohms (divisor 10^6) and, as every decade past the first of a unit,
    // show no decimal.
    constexpr unsigned LastDecade = 9;
    const double magnitude = std::fabs(value);
    unsigned decade = 0;
    while (decade < LastDecade && !(magnitude < IntegerPower(10.0, decade + 1))) {
        ++decade;
    }
    const std::size_t unit = std::min<std::size_t>(decade / 3, OhmUnits.size() - 1);
    const int decimals = decade % 3 == 0 && decade / 3 == unit ? 1 : 0;
    const double scaled = value / IntegerPower(1000.0, static_cast<unsigned>(unit));

    // Fixed notation of any double (at most 309 integer digits, a sign, a point
    // and one decimal, or "nan"/"inf") fits in the buffer, so to_chars cannot fail.
    std::array<char, 320> buffer{};
    const char* end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), scaled, std::chars_format::fixed, decimals).ptr;
    std::string_view number(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

    std::string text;
    if (!number.empty() && number.front() == '-') {
        text += '-';
        number.remove_prefix(1);
    }
    const std::size_t point = number.find('.');
    text += GroupThousands(number.substr(0, point), locale.thousandSeparator);
    if (point != std::string_view::npos) {
        text += locale.decimalSeparator;
        text += number.substr(point + 1);
    }
    return {text, unit};
}

}  // namespace varolis
