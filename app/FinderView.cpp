/*
 * Builds a FinderView from a FinderState in one pass. DescribeFinder copies the readings and
 * choices, fills the code and markings through DescribeCode for a reading in whole milliohms, and
 * then fills the series or nearest values and the main window's verdict. The helpers write into
 * the view in a set order: DescribeCode needs milliohms already set, and DescribeSeries reads
 * milliohms or finer.
 */
#include "app/FinderView.h"

#include "app/ESeries.h"
#include "platform/Blanks.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace varolis {
namespace {

constexpr std::int64_t MicroohmsPerMilliohm = 1000;

struct NearestOffer {
    int series;
    bool above;
};
// The entries follow the order of NearestPlace, so nearest[i] belongs to the place with value i.
constexpr std::array<NearestOffer, NearestPlaces> NearestOffers{{{24, false}, {24, true}, {96, false}, {96, true}}};

// The value in micro-ohms for its series, and whether it is exact (else rounded down).
std::optional<std::pair<std::int64_t, bool>> MicroohmsOf(const FinderView& view)
{
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max() / MicroohmsPerMilliohm;
    // Milliohms above int64 max / 1000 would overflow as micro-ohms, so they get no series
    // description.
    if (view.milliohms && *view.milliohms <= Largest) {
        return std::pair{*view.milliohms * MicroohmsPerMilliohm, true};
    }
    if (view.finer) {
        return std::pair{view.finer->microohms, view.finer->exact};
    }
    return std::nullopt;
}

void DescribeSeries(FinderView& view)
{
    const auto microohms = MicroohmsOf(view);
    if (!microohms) {
        return;
    }
    const auto [value, exact] = *microohms;
    // The series functions take any unit, so when fed micro-ohms they use 1 µΩ as the step: 1,5 mΩ
    // = 1500 µΩ matches E24's 15 × 10^2, and the nearest values come back in micro-ohms. A
    // rounded-down value never counts as held.
    view.series = exact ? SmallestSeriesHolding(value) : 0;
    if (view.series != 0) {
        return;
    }
    for (std::size_t i = 0; i < NearestOffers.size(); ++i) {
        // For 1500 µΩ rounded down, the below search at 1500 gives E24's 1500, and the above
        // search at 1501 gives 1600, because the true value lies just over 1500.
        const NearestOffer& offer = NearestOffers[i];
        // A value rounded down to the micro-ohm lies above its rounded value.
        view.nearest[i] = offer.above ? NearestInSeries(value + (exact ? 0 : 1), offer.series).second
                                      : NearestInSeries(value, offer.series).first;
    }
}

void DescribeCode(const FinderState& state, FinderView& view)
{
    const BandCode code = CodeOf(state);
    view.codeRefusal = code.refusal;
    view.code = code.colours;
    // A zero-ohm link gets only the markings of 0, with no range, list colours or end verdict.
    if (view.ZeroOhmLink()) {
        view.markings = MarkingsOf(0);
        return;
    }
    // Set only when 3 or 4 bands refuse for too many digits and the 5-band code would not.
    view.fiveBandsWould = code.refusal == CodeRefusal::TooManyDigits && state.bandCount < 5 &&
                          EncodeBandsExplained(*view.milliohms, 5).refusal != CodeRefusal::TooManyDigits;
    const std::optional<double> percent = TolerancePercentOf(view.tolerance);
    view.markings = MarkingsOf(*view.milliohms, percent);
    if (code.refusal != CodeRefusal::None) {
        return;
    }
    // The rest runs only for an accepted code. The list colours then come from the code, replacing
    // the picks copied earlier, and the ends are read without None entries.
    view.range = RangeOf(*view.milliohms, view.tolerance);
    const std::size_t digits = state.DigitCount();
    view.listColours = {};
    for (std::size_t i = 0; i < digits; ++i) {
        view.listColours[i] = code.colours[i];
    }
    view.listColours[MultiplierPlace] = code.colours[digits];
    std::vector<BandColour> bands;
    std::ranges::copy_if(code.colours, std::back_inserter(bands), [](BandColour c) { return c != BandColour::None; });
    view.ends = ReadBothEnds(bands);
}

void DescribeMainWindow(FinderView& view)
{
    if (!view.milliohms) {
        view.mainWindowRefusal = MainWindowRefusal::Range;
        return;
    }
    // A shown tolerance without a percent is passed as 0.
    const MainWindowCode code = MainWindowCodeOf(*view.milliohms, TolerancePercentOf(view.tolerance).value_or(0));
    view.mainWindowRefusal = code.refusal;
    if (code.refusal == MainWindowRefusal::None) {
        view.mainWindowBands = code.bands;
    }
}

}  // namespace

FinderView DescribeFinder(const FinderState& state)
{
    FinderView view;
    view.readings = state.entry.readings;
    view.chosen = state.chosen;
    view.empty = Trim(state.text).empty();
    view.valueRefusal = state.entry.value;
    view.colourRefusal = state.entry.colourWords;
    view.bandCount = state.bandCount;
    view.tolerance = state.ShownTolerance();
    if (state.bandCount == FinderState::MostBands) {
        view.coefficient = state.coefficient;
    }
    view.listColours = state.picked;

    const EntryReading* reading = state.Chosen();
    if (reading != nullptr) {
        // A typed tolerance that this count has no colour for is reported separately.
        if (reading->tolerancePercent && !ToleranceColourOf(*reading->tolerancePercent, state.bandCount)) {
            view.unshownTolerance = reading->tolerancePercent;
        }
        if (reading->finer) {
            view.finer = reading->finer;
        } else {
            view.milliohms = reading->milliohms;
            DescribeCode(state, view);
        }
    }
    DescribeSeries(view);
    DescribeMainWindow(view);
    return view;
}

}  // namespace varolis
