#include "app/Marking.h"

#include "app/ColourCode.h"
#include "app/ESeries.h"
#include "platform/Blanks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

namespace varolis {
namespace {

constexpr std::int64_t LargestMilliohms = 999'000'000'000'000;  // 999 GΩ
constexpr int MilliohmsPerOhmExponent = 3;
constexpr std::size_t LongestLetterCode = 4;  // the most digits of a letter code

// A letter and the power of ten, in ohms, it stands for.
struct LetterExponent {
    char letter;
    int exponent;
};

// The EIA-96 multipliers: the nine written ones, then R, S and H, which are read too.
constexpr std::array<LetterExponent, 12> Eia96Letters{{
    {'Z', -3},
    {'Y', -2},
    {'X', -1},
    {'A', 0},
    {'B', 1},
    {'C', 2},
    {'D', 3},
    {'E', 4},
    {'F', 5},
    {'R', -2},
    {'S', -1},
    {'H', 1},
}};
constexpr std::size_t WrittenEia96Letters = 9;

// The letters of the letter code that stand for the decimal point; T is read, never written.
constexpr std::array<LetterExponent, 5> UnitLetters{{{'R', 0}, {'K', 3}, {'M', 6}, {'G', 9}, {'T', 12}}};
constexpr std::size_t WrittenUnitLetters = 4;

// The tolerance letters and the colours of the same tolerance (M, ±20 %, is
// the 3-band code's missing band).
struct ToleranceLetter {
    char letter;
    BandColour colour;
};

constexpr std::array<ToleranceLetter, 8> ToleranceLetters{{
    {'B', BandColour::Violet},
    {'C', BandColour::Blue},
    {'D', BandColour::Green},
    {'F', BandColour::Brown},
    {'G', BandColour::Red},
    {'J', BandColour::Gold},
    {'K', BandColour::Silver},
    {'M', BandColour::None},
}};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsDigit);
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The number the digits of the text write, the one letter among them skipped.
// The callers pass at most four digits.
std::int64_t DigitsValue(std::string_view text)
{
    std::int64_t value = 0;
    for (const char c : text) {
        if (IsDigit(c)) {
            value = value * 10 + (c - '0');
        }
    }
    return value;
}

// figures × 10^exponent milliohms, when that is a whole number of milliohms up to 999 GΩ.
std::optional<std::int64_t> Scaled(std::int64_t figures, int exponent)
{
    for (; exponent < 0; ++exponent) {
        if (figures % 10 != 0) {
            return std::nullopt;
        }
        figures /= 10;
    }
    for (; exponent > 0; --exponent) {
        if (figures > LargestMilliohms / 10) {
            return std::nullopt;
        }
        figures *= 10;
    }
    return figures <= LargestMilliohms ? std::optional<std::int64_t>(figures) : std::nullopt;
}

// 10^exponent for the small exponents of the writers (up to 12).
std::int64_t PowerOfTen(int exponent)
{
    return *Scaled(1, exponent);
}

const LetterExponent* FindLetter(std::span<const LetterExponent> letters, char letter)
{
    const auto found = std::find_if(letters.begin(), letters.end(),
                                    [letter](const LetterExponent& entry) { return entry.letter == letter; });
    return found == letters.end() ? nullptr : &*found;
}

std::optional<double> ToleranceOf(char letter)
{
    for (const ToleranceLetter& entry : ToleranceLetters) {
        if (entry.letter == letter) {
            return TolerancePercentOf(entry.colour);
        }
    }
    return std::nullopt;
}

std::optional<char> ToleranceLetterOf(double percent)
{
    for (const ToleranceLetter& entry : ToleranceLetters) {
        if (std::fabs(*TolerancePercentOf(entry.colour) - percent) <= 1e-9) {
            return entry.letter;
        }
    }
    return std::nullopt;
}

// A code of `digits` significant digits and a power of ten ("472", "4701"), or
// of as many digits around an R for the decimal point ("4R7", "49R9").
std::optional<std::int64_t> ReadDigitCode(std::string_view text, std::size_t digits)
{
    if (text.size() != digits + 1) {
        return std::nullopt;
    }
    if (AllDigits(text)) {
        const bool allZeros = text.find_first_not_of('0') == std::string_view::npos;
        if (text.front() == '0' && !allZeros) {
            return std::nullopt;
        }
        return Scaled(DigitsValue(text.substr(0, digits)), text.back() - '0' + MilliohmsPerOhmExponent);
    }
    const std::size_t r = text.find('R');
    if (r == std::string_view::npos ||
        static_cast<std::size_t>(std::count_if(text.begin(), text.end(), IsDigit)) != digits) {
        return std::nullopt;
    }
    const int fraction = static_cast<int>(text.size() - r - 1);
    return Scaled(DigitsValue(text), MilliohmsPerOhmExponent - fraction);
}

std::optional<std::int64_t> ReadEia96(std::string_view text)
{
    if (text.size() != 3 || !AllDigits(text.substr(0, 2))) {
        return std::nullopt;
    }
    const LetterExponent* multiplier = FindLetter(Eia96Letters, text[2]);
    const std::span<const std::uint16_t> figures = ESeries(96);
    const auto index = static_cast<std::size_t>(DigitsValue(text.substr(0, 2)));
    if (multiplier == nullptr || index < 1 || index > figures.size()) {
        return std::nullopt;
    }
    return Scaled(figures[index - 1], multiplier->exponent + MilliohmsPerOhmExponent);
}

// Digits around a unit letter, then perhaps a tolerance letter ("4K7", "R47", "4K7J").
std::optional<MarkingReading> ReadLetterCode(std::string_view text)
{
    constexpr std::string_view Digits = "0123456789";
    const std::size_t unitAt = text.find_first_not_of(Digits);
    if (unitAt == std::string_view::npos) {
        return std::nullopt;
    }
    const LetterExponent* unit = FindLetter(UnitLetters, text[unitAt]);
    const std::size_t end = std::min(text.find_first_not_of(Digits, unitAt + 1), text.size());
    const std::size_t digits = end - 1;
    if (unit == nullptr || digits == 0 || digits > LongestLetterCode || text.size() > end + 1) {
        return std::nullopt;
    }
    std::optional<double> tolerance;
    if (end < text.size()) {
        tolerance = ToleranceOf(text[end]);
        if (!tolerance) {
            return std::nullopt;
        }
    }
    const int fraction = static_cast<int>(end - unitAt - 1);
    const std::optional<std::int64_t> milliohms =
        Scaled(DigitsValue(text.substr(0, end)), unit->exponent + MilliohmsPerOhmExponent - fraction);
    if (!milliohms) {
        return std::nullopt;
    }
    return MarkingReading{*milliohms, MarkingKind::Letters, tolerance};
}

// The value in units of 10^exponent Ω with the letter for the decimal point
// ("4K7", "R47"), its fraction filled with zeros to at least `fewest` digits
// in all; nothing when it takes more than `most` digits. 0 is "0R0".
std::optional<std::string> AroundLetter(std::int64_t milliohms, char letter, int exponent, std::size_t fewest,
                                        std::size_t most)
{
    const std::int64_t unit = PowerOfTen(exponent + MilliohmsPerOhmExponent);
    const std::string whole = milliohms >= unit || milliohms == 0 ? std::to_string(milliohms / unit) : "";
    std::string fraction = std::to_string(unit + milliohms % unit).substr(1);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (whole.size() + fraction.size() > most) {
        return std::nullopt;
    }
    fraction.resize(std::max(fraction.size(), fewest - std::min(fewest, whole.size())), '0');
    return whole + letter + fraction;
}

// `digits` significant digits and a power of ten of ×1 or more, else as many
// digits around an R.
std::optional<std::string> WriteDigitCode(std::int64_t milliohms, std::size_t digits)
{
    if (milliohms == 0) {
        return std::string(digits + 1, '0');
    }
    const std::int64_t smallest = PowerOfTen(static_cast<int>(digits) - 1);
    std::int64_t figures = milliohms;
    int exponent = -MilliohmsPerOhmExponent;
    while (figures >= smallest * 10 && figures % 10 == 0) {
        figures /= 10;
        ++exponent;
    }
    if (figures >= smallest && figures < smallest * 10 && exponent >= 0 && exponent <= 9) {
        return std::to_string(figures) + static_cast<char>('0' + exponent);
    }
    return AroundLetter(milliohms, 'R', 0, digits, digits);
}

std::optional<std::string> WriteEia96(std::int64_t milliohms)
{
    std::int64_t figures = milliohms;
    int exponent = -MilliohmsPerOhmExponent;
    while (figures >= 1000 && figures % 10 == 0) {
        figures /= 10;
        ++exponent;
    }
    const std::span<const std::uint16_t> e96 = ESeries(96);
    const auto figure = std::find(e96.begin(), e96.end(), figures);
    const std::span<const LetterExponent> written = std::span(Eia96Letters).first(WrittenEia96Letters);
    const auto multiplier = std::find_if(
        written.begin(), written.end(), [exponent](const LetterExponent& entry) { return entry.exponent == exponent; });
    if (figure == e96.end() || multiplier == written.end()) {
        return std::nullopt;
    }
    const auto index = figure - e96.begin() + 1;
    return std::string{static_cast<char>('0' + index / 10), static_cast<char>('0' + index % 10), multiplier->letter};
}

// With the largest unit letter that leaves a whole part, at least two digits.
std::optional<std::string> WriteLetterCode(std::int64_t milliohms, std::optional<double> tolerancePercent)
{
    const std::span<const LetterExponent> written = std::span(UnitLetters).first(WrittenUnitLetters);
    const auto unit = std::find_if(written.rbegin(), written.rend(), [milliohms](const LetterExponent& entry) {
        return milliohms >= PowerOfTen(entry.exponent + MilliohmsPerOhmExponent);
    });
    const LetterExponent& chosen = unit == written.rend() ? written.front() : *unit;
    std::optional<std::string> code = AroundLetter(milliohms, chosen.letter, chosen.exponent, 2, LongestLetterCode);
    // A zero-ohm link has no tolerance.
    const std::optional<char> tolerance =
        tolerancePercent && milliohms != 0 ? ToleranceLetterOf(*tolerancePercent) : std::optional<char>();
    if (code && tolerance) {
        code->push_back(*tolerance);
    }
    return code;
}

std::optional<MarkingReading> Reading(std::optional<std::int64_t> milliohms, MarkingKind kind)
{
    return milliohms ? std::optional<MarkingReading>(MarkingReading{*milliohms, kind, std::nullopt}) : std::nullopt;
}

}  // namespace

std::vector<MarkingReading> ReadMarking(std::string_view text)
{
    std::string upper(Trim(text));
    std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
    std::vector<MarkingReading> readings;
    const auto add = [&readings](const std::optional<MarkingReading>& reading) {
        if (reading && std::none_of(readings.begin(), readings.end(), [&reading](const MarkingReading& known) {
                return known.milliohms == reading->milliohms && known.tolerancePercent == reading->tolerancePercent;
            })) {
            readings.push_back(*reading);
        }
    };
    add(Reading(ReadDigitCode(upper, 2), MarkingKind::ThreeDigit));
    add(Reading(ReadDigitCode(upper, 3), MarkingKind::FourDigit));
    add(Reading(ReadEia96(upper), MarkingKind::Eia96));
    add(ReadLetterCode(upper));
    return readings;
}

std::vector<std::pair<MarkingKind, std::string>> MarkingsOf(std::int64_t milliohms,
                                                            std::optional<double> tolerancePercent)
{
    std::vector<std::pair<MarkingKind, std::string>> markings;
    if (milliohms < 0 || milliohms > LargestMilliohms) {
        return markings;
    }
    const auto add = [&markings](MarkingKind kind, std::optional<std::string> text) {
        if (text) {
            markings.emplace_back(kind, std::move(*text));
        }
    };
    add(MarkingKind::ThreeDigit, WriteDigitCode(milliohms, 2));
    add(MarkingKind::FourDigit, WriteDigitCode(milliohms, 3));
    add(MarkingKind::Eia96, WriteEia96(milliohms));
    add(MarkingKind::Letters, WriteLetterCode(milliohms, tolerancePercent));
    return markings;
}

}  // namespace varolis
