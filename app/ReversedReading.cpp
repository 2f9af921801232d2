#include "app/ReversedReading.h"

#include "app/ESeries.h"

#include <vector>

namespace varolis {
namespace {

EndReading Read(std::span<const BandColour> bands)
{
    EndReading reading;
    reading.code = DecodeBands(bands);
    if (reading.code) {
        reading.series = SeriesForTolerance(reading.code->tolerancePercent);
        reading.standard = NearestInSeries(reading.code->milliohms, reading.series).first == reading.code->milliohms;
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

}  // namespace

int SeriesForTolerance(double tolerancePercent)
{
    if (tolerancePercent >= 5) {
        return 24;
    }
    if (tolerancePercent >= 2) {
        return 48;
    }
    return tolerancePercent >= 1 ? 96 : 192;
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
    const LikelyEnd goldOrSilver = OnlyOne(IsGoldOrSilver(bands.back()), IsGoldOrSilver(bands.front()));
    if (goldOrSilver != LikelyEnd::Neither) {
        const bool holds = goldOrSilver == LikelyEnd::AsRead ? asReadCode : reversedCode;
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
    if (asReadCode) {
        ends.likely = OnlyOne(ends.asRead.standard, ends.reversed.standard);
        ends.reason = ends.likely == LikelyEnd::Neither ? LikelyEndReason::None : LikelyEndReason::OnlyStandard;
    }
    return ends;
}

}  // namespace varolis
