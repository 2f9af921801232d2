/*
 * Implements the finder's state changes. Typing rereads the field through ReadEntry and chooses
 * the first reading. Choosing a reading clears the picked list colours and applies what the
 * reading says about band count, tolerance and coefficient. Choices are stored as given, while
 * ShownTolerance and CodeOf derive what is shown, so a tolerance a band count lacks is kept for
 * later counts. The writing methods format a value and feed it back through Type.
 */
#include "app/FinderState.h"

#include "app/MainWindowCode.h"
#include "app/MilliohmText.h"

#include <algorithm>

namespace varolis {
namespace {

// The colour of a tolerance in percent: that of the band count when it has
// one, else of any count (±20 % is the 3-band code's, ±5 % that of 4 bands
// and more).
std::optional<BandColour> ToleranceColourFor(double percent, int bandCount)
{
    // Tries the count's own colours, then those of 4 bands and of 3 bands. The colour found may be
    // one the current count lacks; ShownTolerance then shows the default while this colour stays
    // chosen.
    for (const int count : {bandCount, 4, 3}) {
        if (const std::optional<BandColour> colour = ToleranceColourOf(percent, count)) {
            return colour;
        }
    }
    return std::nullopt;
}

std::optional<int> CoefficientOf(const FinderState& state)
{
    return state.bandCount == FinderState::MostBands ? PpmPerKelvinOf(state.coefficient) : std::nullopt;
}

}  // namespace

const EntryReading* FinderState::Chosen() const
{
    return chosen < entry.readings.size() ? &entry.readings[chosen] : nullptr;
}

BandColour FinderState::ShownTolerance() const
{
    const std::span<const BandColour> offered = ToleranceBands(bandCount);
    return std::ranges::find(offered, tolerance) != offered.end() ? tolerance : DefaultTolerance(bandCount);
}

std::size_t FinderState::DigitCount() const
{
    // 3 and 4 bands carry two digits, 5 and 6 carry three.
    return bandCount >= 5 ? 3 : 2;
}

void FinderState::Type(std::string_view newText, const FinderSettings& settings)
{
    text = newText;
    entry = ReadEntry(text, settings.locale, settings.colourNames);
    ChooseReading(0);
}

void FinderState::ChooseReading(std::size_t index)
{
    // Clearing picked here means every retyping, including the one ChooseBandColour triggers,
    // drops the list picks.
    chosen = index < entry.readings.size() ? index : 0;
    picked = {};
    if (const EntryReading* reading = Chosen()) {
        Apply(*reading);
    }
}

void FinderState::Apply(const EntryReading& reading)
{
    // Only a colours reading of at least 3 colours sets the band count, to its number of colours;
    // on 6 bands the last colour is the coefficient.
    if (reading.kind == ReadAs::Colours && reading.colours.size() >= FewestBands) {
        bandCount = static_cast<int>(reading.colours.size());
        if (bandCount == MostBands) {
            coefficient = reading.colours.back();
        }
    }
    if (reading.tolerancePercent) {
        // A percent with no colour keeps the earlier tolerance.
        tolerance = ToleranceColourFor(*reading.tolerancePercent, bandCount).value_or(tolerance);
    }
}

void FinderState::ChooseBandCount(int count)
{
    if (count >= FewestBands && count <= MostBands) {
        bandCount = count;
    }
}

void FinderState::ChooseTolerance(BandColour colour)
{
    tolerance = colour;
}

void FinderState::ChooseCoefficient(BandColour colour)
{
    coefficient = colour;
}

void FinderState::ChooseBandColour(std::size_t place, BandColour colour, const FinderSettings& settings)
{
    const std::size_t digits = DigitCount();
    // Places past the count's digits are ignored, so place 2 does nothing on 3 or 4 bands, while
    // the multiplier place 3 always applies.
    if (place >= CodePlaces || (place >= digits && place != MultiplierPlace)) {
        return;
    }
    // The lists start from the code shown, or from what was picked without one.
    const BandCode shown = CodeOf(*this);
    // Requiring more than one colour leaves out the zero-ohm link's lone black band. On 4 bands, a
    // shown code yellow, violet, red, gold seeds places 0, 1 and 3.
    if (shown.refusal == CodeRefusal::None && shown.colours.size() > 1) {
        for (std::size_t i = 0; i < digits; ++i) {
            picked[i] = shown.colours[i];
        }
        picked[MultiplierPlace] = shown.colours[digits];
    }
    picked[place] = colour;

    std::vector<BandColour> bands;
    for (std::size_t i = 0; i < digits; ++i) {
        bands.push_back(picked[i].value_or(BandColour::None));
    }
    bands.push_back(picked[MultiplierPlace].value_or(BandColour::None));
    // The bands follow the count's code layout: unpicked places are None, the tolerance follows
    // the multiplier on 4 bands and more, and the coefficient comes last on 6.
    if (bandCount > FewestBands) {
        bands.push_back(ShownTolerance());
    }
    if (bandCount == MostBands) {
        bands.push_back(coefficient);
    }
    // When DecodeBands gives no value, the field is left alone and picked keeps the colours for
    // the next choice.
    if (const std::optional<DecodedBands> code = DecodeBands(bands)) {
        Type(ResistanceText(code->milliohms, settings.locale), settings);
    }
}

void FinderState::ShowMainWindowBands(const ResistorBands& bands, const FinderSettings& settings)
{
    // The band count is set to 4 here. The tolerance is taken only if it maps to a colour, and the
    // field changes only if the bands give a value.
    bandCount = 4;
    if (const std::optional<BandColour> colour = ColourIn(BandColumn::Tolerance, bands.Tolerance)) {
        tolerance = *colour;
    }
    if (const std::optional<std::int64_t> milliohms = MilliohmsOf(bands)) {
        Type(ResistanceText(*milliohms, settings.locale), settings);
    }
}

void FinderState::WriteChosenValue(const FinderSettings& settings)
{
    const EntryReading* reading = Chosen();
    // A finer value rounded down cannot be written exactly, so the typed text stays.
    if (reading == nullptr || (reading->finer && !reading->finer->exact)) {
        return;
    }
    Type(reading->finer ? MicroohmsText(reading->finer->microohms, settings.locale)
                        : ResistanceText(reading->milliohms, settings.locale),
         settings);
}

void FinderState::WriteValue(std::int64_t microohms, const FinderSettings& settings)
{
    Type(MicroohmsText(microohms, settings.locale), settings);
}

BandCode CodeOf(const FinderState& state)
{
    const EntryReading* reading = state.Chosen();
    if (reading == nullptr || reading->finer) {
        return {{}, CodeRefusal::NotPositive};
    }
    // A value of 0 is answered before encoding, with no tolerance.
    if (reading->milliohms == 0) {
        return {{BandColour::Black}, CodeRefusal::None};  // a zero-ohm link
    }
    return EncodeBandsExplained(reading->milliohms, state.bandCount, TolerancePercentOf(state.ShownTolerance()),
                                CoefficientOf(state));
}

}  // namespace varolis
