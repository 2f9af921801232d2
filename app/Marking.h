// The markings printed on resistors, read and written in whole milliohms like
// the colour code: the SMD codes of three and four digits, the EIA-96 code of
// SMD parts, and the letter-and-digit code of IEC 60062 that drawings and
// parts lists use. The colour code finder reads any of them from its value
// field and lists a value's markings beside its colours.
//
// ThreeDigit: two digits and a power of ten ("472" = 4,7 kΩ, "100" = 10 Ω,
//   "000" = 0 Ω), or two digits around an R for the decimal point ("4R7", "R47",
//   "47R"). Written with the power of ten whenever that is ×1 or more.
// FourDigit: the same with three digits ("4701", "1000" = 100 Ω, "49R9", "R100").
// Eia96: a two-digit index into E96 (01 = 100 … 96 = 976) and a letter: Z ×0,001,
//   Y or R ×0,01, X or S ×0,1, A ×1, B or H ×10, C ×100, D ×10³, E ×10⁴, F ×10⁵
//   ("01C" = 10 kΩ, "68X" = 49,9 Ω). Written with Z, Y, X, A … F.
// Letters: up to four digits around one of R, K, M, G, T, which stands for the
//   decimal point and multiplies by 1, 10³, 10⁶, 10⁹, 10¹² ("4K7", "R47", "2M2"),
//   then perhaps a tolerance letter: B ±0,1 %, C ±0,25 %, D ±0,5 %, F ±1 %,
//   G ±2 %, J ±5 %, K ±10 %, M ±20 % ("4K7J"). Written as IEC 60062 writes it:
//   R10, 1R0, 10R, 100R, 1K0, 4K7, 10K, 100K, 1M0, 2M2, 1G0.
//
// No marking reads past 999 GΩ, and a code of digits alone never begins with
// 0 unless it is all zeros ("047" is no marking).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varolis {

enum class MarkingKind : std::uint8_t { ThreeDigit, FourDigit, Eia96, Letters };

struct MarkingReading {
    std::int64_t milliohms;
    MarkingKind kind;
    std::optional<double> tolerancePercent;  // from a letter code's tolerance letter
};

// Every reading of a printed marking (blanks around it ignored, letters in
// either case); empty when it is no marking. An ambiguous marking gives each
// of its readings in the order of the kinds ("68R": 68 Ω as ThreeDigit, 4,99 Ω
// as Eia96); a value that several kinds read alike counts once, under the
// first of them ("4R7" is ThreeDigit, though it is a letter code too).
std::vector<MarkingReading> ReadMarking(std::string_view text);

// The markings that print the value exactly, in the order ThreeDigit,
// FourDigit, Eia96, Letters; a kind that cannot print it is left out, and a
// value below 0 or past 999 GΩ has none. With a tolerance that has a letter
// (matched within 1e-9), the letter code carries it ("4K75F"), unless the
// value is 0: a zero-ohm link has no tolerance ("0R0").
std::vector<std::pair<MarkingKind, std::string>> MarkingsOf(std::int64_t milliohms,
                                                            std::optional<double> tolerancePercent = {});

}  // namespace varolis
