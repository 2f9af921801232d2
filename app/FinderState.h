// The colour code finder's state without its window: what the user typed and
// chose, and the changes the window's events make to it. FinderView.h
// describes what a state shows; the finder dialog maps its events to these
// changes and draws the description, and the tests drive the state through
// tables, without a display. A window that finds codes and values too (the
// standard-parts search) can hold the same state.
//
// The state keeps the user's choices whole: a tolerance chosen (or typed, as
// the "±10%" of a pasted value or the J of "4K7J") stays chosen while a band
// count that has no such colour shows its own default, and comes back with a
// count that has it.
#pragma once

#include "app/ColourCode.h"
#include "app/EntryReading.h"
#include "app/ResistorBands.h"
#include "platform/LocaleFormat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varolis {

// How texts are read and written: the user's regional settings and the
// colour names of the user's language, by BandColour (empty: English only).
struct FinderSettings {
    LocaleFormat locale;
    std::vector<std::string> colourNames;
};

// The places of the colour lists: the digits, then the multiplier.
inline constexpr std::size_t CodePlaces = 4;
inline constexpr std::size_t MultiplierPlace = 3;

struct FinderState {
    inline static constexpr int FewestBands = 3;
    inline static constexpr int MostBands = 6;

    std::string text;        // the value field
    Entry entry;             // the text read
    std::size_t chosen = 0;  // the reading chosen
    int bandCount = 4;
    BandColour tolerance = BandColour::Gold;     // chosen or typed
    BandColour coefficient = BandColour::Brown;  // for 6 bands: 100 ppm/K, the usual one
    // Colours picked in the lists while the field holds no code: first,
    // second and third digit, multiplier.
    std::array<std::optional<BandColour>, CodePlaces> picked{};

    // The reading chosen, if the field has one.
    const EntryReading* Chosen() const;
    // The tolerance the band count shows: the one chosen where the count has
    // it, else the count's default (none on 3 bands, gold on 4, brown on 5 and 6).
    BandColour ShownTolerance() const;
    // The significant digits of the band count's code: 2 or 3.
    std::size_t DigitCount() const;

    // The field's text changed: it is read anew and its likeliest reading
    // chosen, with what it says of the tolerance or, for colours, of the
    // band count, tolerance and coefficient.
    void Type(std::string_view newText, const FinderSettings& settings);
    // Another reading is chosen; an index past the readings chooses the first.
    void ChooseReading(std::size_t index);
    // A count outside 3 … 6 changes nothing.
    void ChooseBandCount(int count);
    void ChooseTolerance(BandColour colour);
    void ChooseCoefficient(BandColour colour);
    // A colour is chosen for a digit or the multiplier (place 0 … 3). Once
    // every place of the code has one, the field takes the value they read,
    // as the finder writes values.
    void ChooseBandColour(std::size_t place, BandColour colour, const FinderSettings& settings);
    // The main window's value and tolerance on 4 bands.
    void ShowMainWindowBands(const ResistorBands& bands, const FinderSettings& settings);
    // The chosen reading written as the finder writes values ("4,7 kΩ"); a
    // value finer than a micro-ohm, which it cannot write, stays as typed.
    void WriteChosenValue(const FinderSettings& settings);
    // A value in micro-ohms (a nearest standard value) written in the field.
    void WriteValue(std::int64_t microohms, const FinderSettings& settings);

private:
    void Apply(const EntryReading& reading);
};

// The code's colours of the state's chosen value for its band count,
// tolerance and coefficient, or why there are none; a zero-ohm link is its one
// black band. Refused with NotPositive without a value.
BandCode CodeOf(const FinderState& state);

}  // namespace varolis
