#include "app/MilliohmText.h"

#include "platform/Blanks.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace varolis {
namespace {

constexpr int MilliohmsPerOhmExponent = 3;
constexpr int MicroohmsPerOhmExponent = 6;
constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();

constexpr std::string_view PlusMinus = "\u00B1";

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size()) {
        return false;
    }
    const std::string_view tail = text.substr(text.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The power of ten, in ohms, of a multiplier letter (with the Symbol font's
// κ and Μ) at the start of the text, and its length; nothing for any other.
struct Multiplier {
    int exponent;
    std::size_t length;
    bool smallM;  // the letter is a small m
};
std::optional<Multiplier> MultiplierAt(std::string_view text, SmallM smallM)
{
    struct Letter {
        std::string_view text;
        int exponent;
    };
    constexpr std::array<Letter, 8> Letters{{
        {"R", 0},
        {"r", 0},
        {"k", 3},
        {"K", 3},
        {"M", 6},
        {"G", 9},
        {"\u03BA", 3},  // κ
        {"\u039C", 6},  // Μ
    }};
    if (text.starts_with('m')) {
        return Multiplier{smallM == SmallM::Milli ? -3 : 6, 1, true};
    }
    for (const Letter& letter : Letters) {
        if (text.starts_with(letter.text)) {
            return Multiplier{letter.exponent, letter.text.size(), false};
        }
    }
    return std::nullopt;
}

// The text without its unit.
struct Unitless {
    std::string number;
    bool milliSpelled = false;  // "milliohm": its m is milli and nothing else
};

// The text without its unit: "Ω" (omega or ohm sign), "ohms" or "ohm", whose
// spelled prefixes ("milli", "kil", "kilo", "meg", "mega", "gig", "giga")
// become the letter, the E of "47E", or the Symbol font's W after a digit,
// blank or letter. The number is copied so that a prefix can be replaced.
Unitless WithoutUnit(std::string_view text)
{
    constexpr std::array<std::string_view, 4> Units{"\u03A9", "\u2126", "ohms", "ohm"};
    for (const std::string_view unit : Units) {
        if (!EndsWithIgnoringCase(text, unit)) {
            continue;
        }
        text.remove_suffix(unit.size());
        struct Prefix {
            std::string_view word;
            char letter;
        };
        constexpr std::array<Prefix, 7> Prefixes{{
            {"milli", 'm'},
            {"kilo", 'k'},
            {"kil", 'k'},
            {"mega", 'M'},
            {"meg", 'M'},
            {"giga", 'G'},
            {"gig", 'G'},
        }};
        for (const Prefix& prefix : Prefixes) {
            if (EndsWithIgnoringCase(text, prefix.word)) {
                text.remove_suffix(prefix.word.size());
                return {std::string(text) + prefix.letter, prefix.letter == 'm'};
            }
        }
        return {std::string(text)};
    }
    if (text.size() > 1 && (text.back() == 'E' || text.back() == 'e')) {
        const std::string_view before = text.substr(0, text.size() - 1);
        if (IsDigit(before.back()) || IsBlank(before.back())) {
            return {std::string(before)};
        }
    }
    if (text.size() > 1 && text.back() == 'W') {
        const std::string_view before = text.substr(0, text.size() - 1);
        const bool afterLetter = MultiplierAt(before.substr(before.size() - 1), SmallM::Milli).has_value() ||
                                 before.ends_with("\u03BA") || before.ends_with("\u039C");
        if (IsDigit(before.back()) || IsBlank(before.back()) || before.ends_with("\u00A0") || afterLetter) {
            return {std::string(before)};
        }
    }
    return {std::string(text)};
}

MilliohmsReading Refused(MilliohmsRefusal refusal, char letter = 0)
{
    MilliohmsReading reading;
    reading.refusal = refusal;
    reading.letter = letter;
    return reading;
}

// A tolerance as written after "±": a number with at most one decimal mark
// and a percent sign, blanks around them allowed.
std::optional<double> PercentOf(std::string_view text)
{
    text = Trim(text);
    if (!text.ends_with('%')) {
        return std::nullopt;
    }
    text = Trim(text.substr(0, text.size() - 1));
    double whole = 0;
    double scale = 1;
    bool mark = false;
    bool digit = false;
    for (const char c : text) {
        if (IsDigit(c)) {
            digit = true;
            if (mark) {
                scale /= 10;
                whole += (c - '0') * scale;
            } else if (whole < 1000) {
                whole = whole * 10 + (c - '0');
            } else {
                return std::nullopt;
            }
        } else if ((c == '.' || c == ',') && !mark) {
            mark = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit || whole <= 0) {
        return std::nullopt;
    }
    return whole;
}

// --- The number -------------------------------------------------------------

// The digits of a number with the marks between them: '.', ',', a blank
// (' '), or the locale's own thousands separator when it is none of those
// ('g'), each at the count of digits before it; and the multiplier letter.
struct ScannedNumber {
    struct Mark {
        std::size_t at;
        char kind;
    };
    std::string digits;
    std::vector<Mark> marks;
    std::size_t letterAt = std::string::npos;  // digits before the letter
    int exponent = 0;
    bool smallM = false;  // the letter is a small m
};

struct Scan {
    ScannedNumber number;
    MilliohmsRefusal refusal = MilliohmsRefusal::None;
    char letter = 0;
};

Scan ScanNumber(std::string_view text, std::string_view ownSeparator, SmallM smallM)
{
    Scan scan;
    ScannedNumber& number = scan.number;
    const auto refuse = [&scan](MilliohmsRefusal refusal, char letter = 0) {
        scan.refusal = refusal;
        scan.letter = letter;
        return scan;
    };
    bool blankPending = false;       // blanks since the last digit
    bool blankBeforeLetter = false;  // "4.7 k": only a final letter may follow blanks
    while (!text.empty()) {
        const char c = text.front();
        const bool letterSeen = number.letterAt != std::string::npos;
        if (IsDigit(c)) {
            if (letterSeen && (blankBeforeLetter || blankPending)) {
                return refuse(MilliohmsRefusal::NotANumber);
            }
            if (blankPending) {
                number.marks.push_back({number.digits.size(), ' '});
                blankPending = false;
            }
            number.digits += c;
            text.remove_prefix(1);
        } else if (const std::size_t blank = BlankAt(text); blank > 0) {
            if (letterSeen) {
                return refuse(MilliohmsRefusal::NotANumber);
            }
            blankPending = true;
            text.remove_prefix(blank);
        } else if (c == '.' || c == ',' || (!ownSeparator.empty() && text.starts_with(ownSeparator))) {
            if (blankPending) {
                return refuse(MilliohmsRefusal::NotANumber);
            }
            if (letterSeen) {
                return refuse(MilliohmsRefusal::TwoDecimalMarks);
            }
            const bool own = c != '.' && c != ',';
            number.marks.push_back({number.digits.size(), own ? 'g' : c});
            text.remove_prefix(own ? ownSeparator.size() : 1);
        } else if (const std::optional<Multiplier> multiplier = MultiplierAt(text, smallM)) {
            if (letterSeen) {
                return refuse(MilliohmsRefusal::TwoMultipliers);
            }
            blankBeforeLetter = blankPending;
            blankPending = false;
            number.letterAt = number.digits.size();
            number.exponent = multiplier->exponent;
            number.smallM = multiplier->smallM;
            text.remove_prefix(multiplier->length);
        } else if (IsAsciiLetter(c)) {
            // "1e4": a power of ten; "1q5": a letter that multiplies nothing;
            // "abc", "4.7 kiloK": no number at all.
            const std::string_view rest = text.substr(1);
            if (!number.digits.empty() && (c == 'e' || c == 'E') && !rest.empty() &&
                (IsDigit(rest.front()) || rest.front() == '+' || rest.front() == '-')) {
                return refuse(MilliohmsRefusal::Exponent);
            }
            if (number.digits.empty() || std::ranges::any_of(rest, IsAsciiLetter)) {
                return refuse(MilliohmsRefusal::NotANumber);
            }
            return refuse(MilliohmsRefusal::NotAMultiplier, c);
        } else {
            return refuse(MilliohmsRefusal::NotANumber);
        }
    }
    if (number.digits.empty() || blankPending) {
        return refuse(MilliohmsRefusal::NotANumber);
    }
    return scan;
}

// The number read with the marks of `groupKinds` grouping digits by threes in
// its whole part and any other mark, or a letter inside the digits, as the
// decimal mark: where the fraction starts, or why this reading fails.
struct Layout {
    std::size_t fractionStart = std::string::npos;
    MilliohmsRefusal refusal = MilliohmsRefusal::None;
};

Layout LayoutOf(const ScannedNumber& number, std::string_view groupKinds)
{
    std::vector<std::size_t> groups;
    Layout layout;
    bool decimalSeen = false;
    for (const ScannedNumber::Mark& mark : number.marks) {
        if (groupKinds.find(mark.kind) != std::string_view::npos) {
            groups.push_back(mark.at);
        } else if (decimalSeen) {
            return {std::string::npos, MilliohmsRefusal::TwoDecimalMarks};
        } else {
            decimalSeen = true;
            layout.fractionStart = mark.at;
        }
    }
    if (number.letterAt < number.digits.size()) {  // "4k7": the letter is the decimal mark
        if (decimalSeen) {
            return {std::string::npos, MilliohmsRefusal::TwoDecimalMarks};
        }
        layout.fractionStart = number.letterAt;
    }
    if (groups.empty()) {
        return layout;
    }
    // Groups of three after a first group of one to three digits, which does
    // not start with 0, all before the fraction.
    const std::size_t wholeEnd = std::min(layout.fractionStart, number.digits.size());
    const bool firstFits = groups.front() >= 1 && groups.front() <= 3 && number.digits.front() != '0';
    bool fits = firstFits;
    for (std::size_t i = 0; i < groups.size() && fits; ++i) {
        const std::size_t end = i + 1 < groups.size() ? groups[i + 1] : wholeEnd;
        fits = end >= groups[i] && end - groups[i] == 3;
    }
    if (!fits) {
        return {std::string::npos, MilliohmsRefusal::NotANumber};
    }
    return layout;
}

// digits × 10^-fractionDigits in units of 10^-places: the value, and whether
// it is whole in that unit (else rounded down) and fits 64 bits.
struct Scaled {
    std::int64_t value = 0;
    bool whole = true;
    bool fits = true;
};

Scaled ScaledValue(std::string_view digits, std::size_t fractionDigits, int places)
{
    Scaled scaled;
    // Leading zeros change nothing; digits past the unit's last place are cut.
    const std::size_t firstSignificant = std::min(digits.find_first_not_of('0'), digits.size());
    digits.remove_prefix(firstSignificant);
    const auto shift = static_cast<std::ptrdiff_t>(places) - static_cast<std::ptrdiff_t>(fractionDigits);
    if (shift < 0) {
        const std::size_t cutDigits = std::min(digits.size(), static_cast<std::size_t>(-shift));
        const std::string_view cut = digits.substr(digits.size() - cutDigits);
        scaled.whole = cut.find_first_not_of('0') == std::string_view::npos;
        digits.remove_suffix(cut.size());
    }
    const auto append = [&scaled](int digit) {
        if (scaled.value > (Largest - digit) / 10) {
            scaled.fits = false;
            return false;
        }
        scaled.value = scaled.value * 10 + digit;
        return true;
    };
    for (const char c : digits) {
        if (!append(c - '0')) {
            return scaled;
        }
    }
    for (std::ptrdiff_t i = 0; i < shift; ++i) {
        if (scaled.value != 0 && !append(0)) {
            return scaled;
        }
    }
    return scaled;
}

// The value of one reading of the number.
MilliohmsReading ValueOf(const ScannedNumber& number, const Layout& layout)
{
    if (layout.refusal != MilliohmsRefusal::None) {
        return Refused(layout.refusal);
    }
    const std::size_t fractionDigits =
        layout.fractionStart == std::string::npos ? 0 : number.digits.size() - layout.fractionStart;
    const Scaled milliohms = ScaledValue(number.digits, fractionDigits, MilliohmsPerOhmExponent + number.exponent);
    if (!milliohms.fits) {
        return Refused(MilliohmsRefusal::TooLarge);
    }
    if (!milliohms.whole) {
        MilliohmsReading reading = Refused(MilliohmsRefusal::FinerThanMilliohm);
        const Scaled microohms = ScaledValue(number.digits, fractionDigits, MicroohmsPerOhmExponent + number.exponent);
        if (microohms.fits) {
            reading.microohms = microohms.value;
            reading.microohmsExact = microohms.whole;
        }
        return reading;
    }
    MilliohmsReading reading;
    reading.milliohms = milliohms.value;
    return reading;
}

MilliohmsReading ReadNumber(std::string_view text, const LocaleFormat& locale, SmallM smallM)
{
    // The locale's thousands separator: a mark that may also be read as the
    // decimal mark ('.' or ','), a blank (blanks group in any locale), or a
    // character of its own (the apostrophe of Swiss German).
    const std::string_view separator = locale.thousandSeparator;
    const bool markSeparator = separator == "." || separator == ",";
    const bool ownSeparator = !separator.empty() && !markSeparator && BlankAt(separator) != separator.size();
    const Scan scan = ScanNumber(text, ownSeparator ? separator : std::string_view{}, smallM);
    if (scan.refusal != MilliohmsRefusal::None) {
        return Refused(scan.refusal, scan.letter);
    }
    const ScannedNumber& number = scan.number;
    MilliohmsReading plain = ValueOf(number, LayoutOf(number, " g"));
    plain.smallM = number.smallM;
    const bool groupMarkSeen = markSeparator && std::ranges::any_of(number.marks, [&separator](const auto& mark) {
                                   return mark.kind == separator.front();
                               });
    if (!groupMarkSeen) {
        return plain;
    }
    const std::string groupKinds = std::string(" g") + separator.front();
    MilliohmsReading grouped = ValueOf(number, LayoutOf(number, groupKinds));
    grouped.smallM = number.smallM;
    if (grouped.refusal != MilliohmsRefusal::None) {
        return plain;
    }
    if (plain.refusal == MilliohmsRefusal::None && plain.milliohms != grouped.milliohms) {
        grouped.refusal = MilliohmsRefusal::Ambiguous;
        grouped.letter = separator.front();
        grouped.decimalReading = plain.milliohms;
    }
    return grouped;
}

// --- Writing ------------------------------------------------------------------

constexpr std::uint64_t PowerOfTen(int exponent)
{
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10U;
    }
    return power;
}

std::uint64_t Magnitude(std::int64_t value)
{
    return value < 0 ? 0U - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// magnitude / 10^places with the locale's decimal mark, at least
// `leastDecimals` decimals and no trailing zeros past them.
std::string DecimalText(bool negative, std::uint64_t magnitude, int places, std::size_t leastDecimals,
                        const LocaleFormat& locale)
{
    const std::uint64_t divisor = PowerOfTen(places);
    std::string fraction = std::to_string(magnitude % divisor);
    fraction.insert(0, static_cast<std::size_t>(places) - fraction.size(), '0');
    while (fraction.size() > leastDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / divisor);
    if (!fraction.empty()) {
        text += locale.decimalSeparator;
        text += fraction;
    }
    return text;
}

}  // namespace

std::size_t BlankAt(std::string_view text)
{
    // The wide blanks: the no-break space, the narrow no-break space (French)
    // and the thin space.
    constexpr std::array<std::string_view, 3> WideBlanks{"\u00A0", "\u202F", "\u2009"};
    if (!text.empty() && IsBlank(text.front())) {
        return 1;
    }
    for (const std::string_view blank : WideBlanks) {
        if (text.starts_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

MilliohmsReading ReadMilliohms(std::string_view text, const LocaleFormat& locale, SmallM smallM)
{
    text = Trim(text);
    if (text.empty()) {
        return Refused(MilliohmsRefusal::Empty);
    }
    if (text.front() == '-') {
        return Refused(MilliohmsRefusal::Negative);
    }
    std::optional<double> tolerance;
    for (const std::string_view sign : {PlusMinus, std::string_view("+/-"), std::string_view("+-")}) {
        if (const std::size_t at = text.find(sign); at != std::string_view::npos) {
            tolerance = PercentOf(text.substr(at + sign.size()));
            if (!tolerance) {
                return Refused(MilliohmsRefusal::NotATolerance);
            }
            text = Trim(text.substr(0, at));
            break;
        }
    }
    const Unitless number = WithoutUnit(text);
    MilliohmsReading reading = ReadNumber(Trim(number.number), locale, number.milliSpelled ? SmallM::Milli : smallM);
    reading.tolerancePercent = tolerance;
    reading.smallM = reading.smallM && !number.milliSpelled;
    return reading;
}

ResistanceParts ResistanceTextParts(std::int64_t milliohms, const LocaleFormat& locale)
{
    // The decade of the value is the number of digits of its whole ohms less
    // one; as in the main window, the first decade of a unit keeps a decimal.
    const std::uint64_t magnitude = Magnitude(milliohms);
    const std::size_t decade = std::to_string(magnitude / 1000U).size() - 1;
    const std::size_t unit = std::min<std::size_t>(decade / 3, ResistanceUnits.size() - 1);
    const std::size_t leastDecimals = decade % 3 == 0 && decade / 3 == unit ? 1 : 0;
    const int places = 3 * static_cast<int>(unit) + MilliohmsPerOhmExponent;
    return {DecimalText(milliohms < 0, magnitude, places, leastDecimals, locale), unit};
}

std::string ResistanceText(std::int64_t milliohms, const LocaleFormat& locale)
{
    const ResistanceParts parts = ResistanceTextParts(milliohms, locale);
    return parts.number + " " + std::string(ResistanceUnits[parts.unit]);
}

std::string MicroohmsInUnit(std::int64_t microohms, std::size_t unit, const LocaleFormat& locale)
{
    unit = std::min(unit, ResistanceUnits.size() - 1);
    const int places = 3 * static_cast<int>(unit) + MicroohmsPerOhmExponent;
    return DecimalText(microohms < 0, Magnitude(microohms), places, 0, locale);
}

std::string MicroohmsText(std::int64_t microohms, const LocaleFormat& locale)
{
    constexpr std::int64_t MicroohmsPerMilliohm = 1000;
    if (microohms % MicroohmsPerMilliohm == 0) {
        return ResistanceText(microohms / MicroohmsPerMilliohm, locale);
    }
    const std::size_t unit = ResistanceTextParts(microohms / MicroohmsPerMilliohm, locale).unit;
    return MicroohmsInUnit(microohms, unit, locale) + " " + std::string(ResistanceUnits[unit]);
}

}  // namespace varolis
