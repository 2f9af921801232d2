// The standard-parts window's state without its window: what the user typed
// and chose on its two tabs, Combination (a value made of one to four parts)
// and Divider (a voltage divider of two legs), the parts both choose from,
// and the answers of the searches. PartsView.h describes what a state shows;
// the window maps its events to these changes and draws the description, and
// the tests drive the state through tables, without a display.
//
// The searches take long enough on the large series (E192 with four parts)
// to run away from the window, so each change that alters a search's
// question makes a new generation of it; answers are taken only for the
// current generation, so an answer to an older question is never shown.
#pragma once

#include "app/Combinations.h"
#include "app/Divider.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varolis {

enum class PartsTab : std::uint8_t { Combination, Divider };

// What the divider's second field holds: the output voltage, or the ratio R2 / (R1 + R2).
enum class DividerGoal : std::uint8_t { Output, Ratio };

// What bounds the divider: its total resistance R1 + R2, or the current through it.
enum class DividerLimit : std::uint8_t { Total, Current };

// The fields the user types into.
enum class PartsField : std::uint8_t {
    Target,    // the combination's value
    OwnParts,  // the user's own list of values, pasted
    Lowest,    // the range of part values
    Highest,
    LeftOut,      // values not to use, as a list
    Input,        // the divider's Vin
    Output,       // Vout or the ratio, as the goal says
    LimitLowest,  // the range of the total resistance or of the current
    LimitHighest,
};
inline constexpr std::size_t PartsFields = 9;

// The series offered, E3 to E192, then the user's own parts.
inline constexpr int OwnParts = 0;
inline constexpr std::array<int, 8> SeriesChoices{3, 6, 12, 24, 48, 96, 192, OwnParts};

// The parts' tolerances offered, in percent.
inline constexpr std::array<double, 9> ToleranceChoices{0.05, 0.1, 0.25, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0};

// The tolerance a series is made at: E3 and E6 ±20 %, E12 ±10 %, E24 ±5 %,
// E48 ±2 %, E96 ±1 %, E192 ±0,5 %; the user's own parts ±5 %.
double UsualTolerance(int series);

struct PartsState {
    inline static constexpr int MostParts = 4;
    inline static constexpr int MostPartsPerLeg = 2;
    // The answers each search gives.
    inline static constexpr std::size_t Answers = 20;

    PartsTab tab = PartsTab::Combination;
    std::array<std::string, PartsFields> texts{"", "", "1 \u03A9", "10 M\u03A9", "", "", "", "1 k\u03A9", "1 M\u03A9"};
    int series = 12;
    double tolerancePercent = 10.0;
    int maxParts = 2;
    DividerGoal goal = DividerGoal::Output;
    DividerLimit limit = DividerLimit::Total;
    int partsPerLeg = 1;

    // The current question of each search, and the answers taken for it.
    std::uint64_t combinationGeneration = 1;
    std::uint64_t dividerGeneration = 1;
    std::uint64_t combinationsAnswer = 0;
    std::uint64_t dividersAnswer = 0;
    std::vector<PartsCombination> combinations;
    std::vector<DividerPair> dividers;
    // The answer chosen on each tab, by its place in the answers.
    std::size_t chosenCombination = 0;
    std::size_t chosenDivider = 0;

    const std::string& Text(PartsField field) const { return texts[static_cast<std::size_t>(field)]; }

    void ChooseTab(PartsTab chosen);
    void Type(PartsField field, std::string_view text);
    // A series of SeriesChoices (others change nothing), with its usual tolerance.
    void ChooseSeries(int chosen);
    void ChooseTolerance(double percent);
    // 1 … MostParts; others change nothing.
    void ChooseMaxParts(int count);
    // 1 … MostPartsPerLeg; others change nothing.
    void ChoosePartsPerLeg(int count);
    void ChooseGoal(DividerGoal chosen);
    // The limit's fields take the default range of the kind chosen: 1 kΩ …
    // 1 MΩ for the total, 0 … 1 mA for the current.
    void ChooseLimit(DividerLimit chosen);
    // Chooses the answer at that place on the current tab; a place past the
    // answers changes nothing.
    void ChooseAnswer(std::size_t place);

    // Takes the answers of a search for the generation asked; false, and
    // nothing taken, when the question has changed since.
    bool TakeCombinations(std::uint64_t generation, std::vector<PartsCombination> answers);
    bool TakeDividers(std::uint64_t generation, std::vector<DividerPair> answers);

private:
    // The questions the change alters get a new generation.
    void Changed(bool combination, bool divider);
};

}  // namespace varolis
