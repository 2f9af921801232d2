#include "app/MilliohmText.h"

#include "app/ResistorBands.h"
#include "platform/Blanks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

namespace varolis {
namespace {

constexpr int MilliohmsPerOhmExponent = 3;

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size()) {
        return false;
    }
    const std::string_view tail = text.substr(text.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    });
}

// The text without one trailing unit: "Ω" as the Greek capital omega or as
// the ohm sign, "ohms" or "ohm".
std::string_view WithoutUnit(std::string_view text)
{
    constexpr std::array<std::string_view, 4> Units{"\u03A9", "\u2126", "ohms", "ohm"};
    for (const std::string_view unit : Units) {
        if (EndsWithIgnoringCase(text, unit)) {
            return text.substr(0, text.size() - unit.size());
        }
    }
    return text;
}

// The power of ten, in ohms, of a multiplier letter; -1 for any other character.
int MultiplierExponent(char c)
{
    switch (c) {
    case 'R':
    case 'r':
        return 0;
    case 'k':
    case 'K':
        return 3;
    case 'M':
        return 6;
    case 'G':
        return 9;
    default:
        return -1;
    }
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

MilliohmsReading Refused(MilliohmsRefusal refusal, char letter = 0)
{
    return {0, refusal, letter};
}

// The digits of value × 10^-fractionDigits × 10^exponent, written as whole and
// fraction digits, as whole milliohms.
MilliohmsReading ValueOf(std::string digits, std::size_t fractionDigits, int exponent)
{
    // Trailing zeros of the fraction and leading zeros change nothing.
    while (fractionDigits > 0 && digits.back() == '0') {
        digits.pop_back();
        --fractionDigits;
    }
    const std::size_t firstSignificant = std::min(digits.find_first_not_of('0'), digits.size());
    digits.erase(0, firstSignificant);

    const int places = MilliohmsPerOhmExponent + exponent;
    if (fractionDigits > static_cast<std::size_t>(places)) {
        return Refused(MilliohmsRefusal::FinerThanMilliohm);  // its last digit is not zero
    }
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    const auto append = [&value](int digit) {
        if (value > (Largest - digit) / 10) {
            return false;
        }
        value = value * 10 + digit;
        return true;
    };
    for (const char c : digits) {
        if (!append(c - '0')) {
            return Refused(MilliohmsRefusal::TooLarge);
        }
    }
    for (std::size_t i = fractionDigits; i < static_cast<std::size_t>(places); ++i) {
        if (value != 0 && !append(0)) {
            return Refused(MilliohmsRefusal::TooLarge);
        }
    }
    return {value, MilliohmsRefusal::None, 0};
}

}  // namespace

MilliohmsReading ReadMilliohms(std::string_view text)
{
    text = Trim(text);
    if (text.empty()) {
        return Refused(MilliohmsRefusal::Empty);
    }
    if (text.front() == '-') {
        return Refused(MilliohmsRefusal::Negative);
    }
    const std::string_view number = Trim(WithoutUnit(text));

    std::string digits;                             // every digit, whole part first
    std::size_t fractionStart = std::string::npos;  // position in digits after the decimal mark
    bool separatorSeen = false;                     // '.' or ','
    int exponent = 0;                               // of the multiplier letter, in ohms
    bool letterSeen = false;
    bool blankSeen = false;  // only a final letter may follow blanks ("4.7 k")
    for (const char c : number) {
        if (c >= '0' && c <= '9') {
            if (blankSeen) {
                return Refused(MilliohmsRefusal::NotANumber);
            }
            if (letterSeen && fractionStart == std::string::npos) {
                fractionStart = digits.size();  // the letter stands for the decimal mark
            } else if (letterSeen && separatorSeen) {
                return Refused(MilliohmsRefusal::TwoDecimalMarks);
            }
            digits += c;
        } else if (c == '.' || c == ',') {
            if (separatorSeen || letterSeen) {
                return Refused(MilliohmsRefusal::TwoDecimalMarks);
            }
            if (blankSeen) {
                return Refused(MilliohmsRefusal::NotANumber);
            }
            separatorSeen = true;
            fractionStart = digits.size();
        } else if (MultiplierExponent(c) >= 0) {
            if (letterSeen) {
                return Refused(MilliohmsRefusal::TwoMultipliers);
            }
            letterSeen = true;
            exponent = MultiplierExponent(c);
        } else if (IsBlank(c) && !letterSeen) {
            blankSeen = true;
        } else if (IsAsciiLetter(c)) {
            return Refused(MilliohmsRefusal::NotAMultiplier, c);
        } else {
            return Refused(MilliohmsRefusal::NotANumber);
        }
    }
    if (digits.empty()) {
        return Refused(MilliohmsRefusal::NotANumber);
    }
    const std::size_t fractionDigits = fractionStart == std::string::npos ? 0 : digits.size() - fractionStart;
    return ValueOf(std::move(digits), fractionDigits, exponent);
}

std::optional<std::int64_t> ParseMilliohms(std::string_view text)
{
    const MilliohmsReading reading = ReadMilliohms(text);
    return reading.refusal == MilliohmsRefusal::None ? std::optional<std::int64_t>(reading.milliohms) : std::nullopt;
}

std::string FormatMilliohms(std::int64_t milliohms, const LocaleFormat& locale)
{
    // The same decade, unit and least decimals as FormatOhms: decade i is the
    // number of digits of the whole ohms less one, at most 9.
    const std::uint64_t magnitude =
        milliohms < 0 ? 0U - static_cast<std::uint64_t>(milliohms) : static_cast<std::uint64_t>(milliohms);
    const std::string wholeOhms = std::to_string(magnitude / 1000U);
    const std::size_t decade = std::min<std::size_t>(wholeOhms.size() - 1, 9);
    const std::size_t unit = std::min<std::size_t>(decade / 3, OhmUnits.size() - 1);
    const std::size_t leastDecimals = decade % 3 == 0 && decade / 3 == unit ? 1 : 0;

    std::uint64_t divisor = 1;
    const std::size_t places = 3 * unit + MilliohmsPerOhmExponent;
    for (std::size_t i = 0; i < places; ++i) {
        divisor *= 10U;
    }
    std::string fraction = std::to_string(magnitude % divisor);
    fraction.insert(0, places - fraction.size(), '0');
    while (fraction.size() > leastDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string text = milliohms < 0 ? "-" : "";
    text += GroupThousands(std::to_string(magnitude / divisor), locale.thousandSeparator);
    if (!fraction.empty()) {
        text += locale.decimalSeparator;
        text += fraction;
    }
    text += OhmUnits[unit];
    return text;
}

}  // namespace varolis
