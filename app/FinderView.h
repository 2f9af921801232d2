// What the colour code finder shows for a state (FinderState.h), decided by
// one pure function: the field's readings or why it holds none, the colours
// in the lists, the code with its value, tolerance range, markings and
// E-series (or the nearest standard values), the verdict on which end of the
// bands comes first, and whether the main window can show it. Values, codes
// and reasons only: the dialog words them.
#pragma once

#include "app/ColourCode.h"
#include "app/EntryReading.h"
#include "app/FinderState.h"
#include "app/MainWindowCode.h"
#include "app/Marking.h"
#include "app/ResistorBands.h"
#include "app/ReversedReading.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace varolis {

// The nearest standard values offered for a value in no series, in this order.
enum class NearestPlace : std::uint8_t { E24Below, E24Above, E96Below, E96Above };
inline constexpr std::size_t NearestPlaces = 4;

struct FinderView {
    // The field: its readings, the chosen one (offered to choose from when
    // there are several); without a reading, whether it is empty, else why
    // its text is refused, by the value reader and, for a text of colour
    // names, by theirs.
    std::vector<EntryReading> readings;
    std::size_t chosen = 0;
    bool empty = false;
    MilliohmsReading valueRefusal;
    ColourWordsReading colourRefusal;

    // The choices as the lists show them.
    int bandCount = 4;
    BandColour tolerance = BandColour::Gold;
    std::optional<BandColour> coefficient;  // on 6 bands
    std::array<std::optional<BandColour>, CodePlaces> listColours{};
    // A tolerance typed with the value that no colour of this band count
    // shows, in percent.
    std::optional<double> unshownTolerance;

    // The answer: the chosen value (or a value finer than a milliohm); its
    // code, drawn ({Black} for a zero-ohm link, which has no tolerance), or
    // why it has none; whether 5 bands would carry what 3 or 4 cannot.
    std::optional<std::int64_t> milliohms;
    std::optional<FinerValue> finer;
    std::vector<BandColour> code;
    CodeRefusal codeRefusal = CodeRefusal::None;
    bool fiveBandsWould = false;
    std::optional<ToleranceRange> range;
    std::optional<BothEnds> ends;  // for a code of 3 bands or more
    std::vector<std::pair<MarkingKind, std::string>> markings;
    int series = 0;  // the smallest E-series holding the value
    // The nearest E24 and E96 values in micro-ohms (0: none), for a value in no series.
    std::array<std::int64_t, NearestPlaces> nearest{};

    // The main window's bands for the value, or why it cannot show them.
    std::optional<ResistorBands> mainWindowBands;
    MainWindowRefusal mainWindowRefusal = MainWindowRefusal::None;

    bool ZeroOhmLink() const { return milliohms == 0; }
};

FinderView DescribeFinder(const FinderState& state);

}  // namespace varolis
