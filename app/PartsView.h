// What the standard-parts window shows for a state (PartsState.h), decided
// by one pure function: the question each tab's search is asked (or the
// first thing in its way, with the field and the reason), the parts it
// chooses from and the pieces of the user's lists it cannot read, whether an
// answer is still awaited, the answers and the one chosen. Values, codes and
// reasons only: the window words them.
#pragma once

#include "app/Combinations.h"
#include "app/Divider.h"
#include "app/MilliohmText.h"
#include "app/PartsList.h"
#include "app/PartsState.h"
#include "platform/LocaleFormat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace varolis {

// What keeps a tab's search from its question.
enum class PartsProblem : std::uint8_t {
    Empty,             // a field the question needs is empty
    NotAValue,         // the value reader refuses the field's text; the reading says why
    MilliOrMega,       // a resistance with a small m: milliohms or megohms?
    NotPositive,       // 0 (or less) where more is needed
    TooLarge,          // a resistance past LargestPartMilliohms, or a voltage or current past any use
    RangeReversed,     // the lowest of a range above its highest
    OutputOutOfRange,  // Vout not between 0 and Vin, a ratio not between 0 and 1
    NoParts,           // no value left to choose from
    TooManyParts,      // more values than MostPartValues
};

struct FieldProblem {
    PartsField field = PartsField::Target;
    PartsProblem problem = PartsProblem::Empty;
    MilliohmsReading reading;  // for NotAValue
};

// A voltage (unit 'V'), a current ('A') or a plain number (unit 0) in
// millionths: "12", "3,3 V", "3V3", "500 mV", "0,25 mA", "0,3125"; the number
// is read as ReadMilliohms reads it, a small m being milli. nullopt and the
// reader's answer when it refuses the text or the value is finer than a
// millionth.
struct MillionthsReading {
    std::optional<std::int64_t> millionths;
    MilliohmsReading reading;
};
MillionthsReading ReadMillionths(std::string_view text, char unit, const LocaleFormat& locale);

struct PartsView {
    PartsTab tab = PartsTab::Combination;
    int series = 12;
    bool ownParts = false;  // the user's own list is the series
    // What the divider's fields hold.
    DividerGoal goal = DividerGoal::Output;
    DividerLimit limit = DividerLimit::Total;
    // The pieces of the user's own list and of the values left out that give no part.
    std::vector<RefusedPiece> refusedOwnParts;
    std::vector<RefusedPiece> refusedLeftOut;
    // The values the tab's search chooses from, in the range and not left out.
    std::size_t partCount = 0;

    // The tab's question, or what is in its way.
    std::optional<FieldProblem> problem;
    std::optional<PartsQuery> combinationQuery;
    std::optional<DividerQuery> dividerQuery;
    std::uint64_t generation = 0;
    // The answers shown are an earlier question's (or there are none yet):
    // the search is under way.
    bool searching = false;

    // The tab's answers (none while a problem is in the way) and the one chosen.
    std::vector<PartsCombination> combinations;
    std::vector<DividerPair> dividers;
    std::optional<std::size_t> chosen;
    // The distinct parts of the chosen answer, ascending: their colour codes
    // are a click away.
    std::vector<std::int64_t> chosenParts;
};

PartsView DescribeParts(const PartsState& state, const LocaleFormat& locale);

}  // namespace varolis
