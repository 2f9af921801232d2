/*
 * Reads a band code both ways and picks the likely end. ReadBothEnds decodes the bands as given
 * and reversed through Read, which fills each EndReading with its code, its tolerance colour and
 * whether its value is usual. It then tries three tests in turn: a gold or silver band at just one
 * end, a code in just one direction, and last the weights of the usual readings. SeriesMadeAt,
 * Commonness and IsUsualValue all look their colour up in the one table ToleranceUses through
 * UseOf.
 */
#include "app/ReversedReading.h"

#include "app/ESeries.h"

#include <algorithm>
#include <array>
#include <vector>

namespace varolis {
namespace {

// The series made at each tolerance and how common the tolerance is.
struct ToleranceUse {
    BandColour tolerance;
    std::array<int, 2> series;  // 0: none
    int commonness;
};
// One row per tolerance colour; series[1] is 0 when only one series is made, and SeriesMadeAt then
// cuts its span to that one entry.
constexpr std::array<ToleranceUse, 11> ToleranceUses{{
    {BandColour::None, {6, 0}, 100},
    {BandColour::Silver, {12, 0}, 30},
    {BandColour::Gold, {24, 0}, 100},
    {BandColour::Red, {48, 24}, 20},
    {BandColour::Brown, {96, 24}, 100},
    {BandColour::Green, {192, 24}, 10},
    {BandColour::Blue, {192, 24}, 5},
    {BandColour::Violet, {192, 24}, 5},
    {BandColour::Grey, {192, 24}, 1},
    {BandColour::Orange, {192, 24}, 1},
    {BandColour::Yellow, {192, 24}, 1},
}};

// A usual reading stands out when its tolerance is this many times as common.
constexpr int FarMoreCommon = 4;

const ToleranceUse* UseOf(BandColour tolerance)
{
    const auto found = std::ranges::find(ToleranceUses, tolerance, &ToleranceUse::tolerance);
    return found == ToleranceUses.end() ? nullptr : &*found;
}

EndReading Read(std::span<const BandColour> bands)
{
    EndReading reading;
    reading.code = DecodeBands(bands);
    if (reading.code) {
        const int bandCount = static_cast<int>(bands.size());
        // A tolerance with no colour for this band count falls back to None, which the table gives
        // E6 and commonness 100.
        reading.tolerance = ToleranceColourOf(reading.code->tolerancePercent, bandCount).value_or(BandColour::None);
        reading.usual = IsUsualValue(reading.code->milliohms, reading.tolerance);
    }
    return reading;
}

bool IsGoldOrSilver(BandColour c)
{
    return c == BandColour::Gold || c == BandColour::Silver;
}

// The end whose reading alone holds, or Neither.
LikelyEnd OnlyOne(bool asRead, bool reversed)
{
    if (asRead == reversed) {
        return LikelyEnd::Neither;
    }
    return asRead ? LikelyEnd::AsRead : LikelyEnd::Reversed;
}

// A reading's weight as a part: the commonness of its tolerance when usual, else 0.
int Weight(const EndReading& reading)
{
    return reading.usual ? Commonness(reading.tolerance) : 0;
}

}  // namespace

std::span<const int> SeriesMadeAt(BandColour tolerance)
{
    const ToleranceUse* use = UseOf(tolerance);
    if (use == nullptr) {
        return {};
    }
    // Gold {24, 0} gives a span of one, E24; brown {96, 24} gives E96 then E24.
    return std::span<const int>(use->series).first(use->series[1] == 0 ? 1 : 2);
}

int Commonness(BandColour tolerance)
{
    const ToleranceUse* use = UseOf(tolerance);
    return use == nullptr ? 0 : use->commonness;
}

bool IsUsualValue(std::int64_t milliohms, BandColour tolerance)
{
    return std::ranges::any_of(SeriesMadeAt(tolerance), [milliohms](int series) {
        // A value counts only when it is positive and NearestInSeries gives back the value itself,
        // so a value between two series values is not usual.
        return milliohms > 0 && NearestInSeries(milliohms, series).first == milliohms;
    });
}

BothEnds ReadBothEnds(std::span<const BandColour> bands)
{
    const std::vector<BandColour> reversed(bands.rbegin(), bands.rend());
    BothEnds ends{Read(bands), Read(reversed)};
    if (bands.empty()) {
        return ends;
    }
    const bool asReadCode = ends.asRead.code.has_value();
    const bool reversedCode = ends.reversed.code.has_value();
    // A gold or silver band last ends the as-read code, first ends the reversed one; at both ends
    // or at neither the test gives Neither and the next test is tried.
    const LikelyEnd goldOrSilver = OnlyOne(IsGoldOrSilver(bands.back()), IsGoldOrSilver(bands.front()));
    if (goldOrSilver != LikelyEnd::Neither) {
        const bool holds = goldOrSilver == LikelyEnd::AsRead ? asReadCode : reversedCode;
        // A gold or silver end decides alone: if that reading is no code, nothing is likely, and
        // the later tests are not tried.
        if (holds) {
            ends.likely = goldOrSilver;
            ends.reason = LikelyEndReason::GoldOrSilver;
        }
        return ends;
    }
    ends.likely = OnlyOne(asReadCode, reversedCode);
    if (ends.likely != LikelyEnd::Neither) {
        ends.reason = LikelyEndReason::OnlyCode;
        return ends;
    }
    // Here both readings are codes or neither is; with neither there is nothing to weigh.
    if (!asReadCode) {
        return ends;
    }
    const int asRead = Weight(ends.asRead);
    const int other = Weight(ends.reversed);
    // Brown (100) against red (20): 100 >= 80, so as read wins; red against green (10): 20 < 40
    // and 10 < 80, so neither. A weight of 0 lets any positive other win; two zeros leave Neither.
    if (asRead >= FarMoreCommon * other && asRead > 0) {
        ends.likely = LikelyEnd::AsRead;
    } else if (other >= FarMoreCommon * asRead && other > 0) {
        ends.likely = LikelyEnd::Reversed;
    }
    if (ends.likely != LikelyEnd::Neither) {
        // A weight of 0 means that reading is not usual.
        ends.reason = asRead == 0 || other == 0 ? LikelyEndReason::OnlyUsual : LikelyEndReason::MoreCommon;
    }
    return ends;
}

}  // namespace varolis
