/*
 * Keeps what the user typed and chose in the standard-parts window, and turns each real change
 * into a new generation of the search or searches that change feeds: the combination search, the
 * divider search, or both. Setters ignore a value equal to the current one or outside its allowed
 * range, so no needless generation starts. Changed raises the generation counters and sets the
 * chosen answer back to the first. TakeCombinations and TakeDividers store answers only for the
 * current generation, and record that generation so a view can tell whether the search has
 * finished.
 */
#include "app/PartsState.h"

#include <algorithm>
#include <utility>

namespace varolis {
namespace {

// Which search each field's text asks a question of: the combination's, the divider's.
struct FieldUse {
    bool combination;
    bool divider;
};
// Indexed by the PartsField value, so the rows must keep the enum's order. Target feeds only the
// combination, the divider's own fields feed only the divider, and the shared part fields feed
// both.
constexpr std::array<FieldUse, PartsFields> FieldUses{{
    {true, false},  // Target
    {true, true},   // OwnParts
    {true, true},   // Lowest
    {true, true},   // Highest
    {true, true},   // LeftOut
    {false, true},  // Input
    {false, true},  // Output
    {false, true},  // LimitLowest
    {false, true},  // LimitHighest
}};

struct SeriesTolerance {
    int series;
    double percent;
};
// Looked up by series value, not by position. A series missing from the table falls back to 5 % in
// UsualTolerance.
constexpr std::array<SeriesTolerance, SeriesChoices.size()> UsualTolerances{{
    {3, 20.0},
    {6, 20.0},
    {12, 10.0},
    {24, 5.0},
    {48, 2.0},
    {96, 1.0},
    {192, 0.5},
    {OwnParts, 5.0},
}};

}  // namespace

double UsualTolerance(int series)
{
    const auto* usual = std::ranges::find(UsualTolerances, series, &SeriesTolerance::series);
    // For example, UsualTolerance(96) gives 1.0, and an unlisted 7 gives 5.0.
    return usual != UsualTolerances.end() ? usual->percent : 5.0;
}

void PartsState::Changed(bool combination, bool divider)
{
    if (combination) {
        ++combinationGeneration;
        // Answers still held belong to the older question, so the choice goes back to the first
        // place rather than keeping an index into them.
        chosenCombination = 0;
    }
    if (divider) {
        ++dividerGeneration;
        chosenDivider = 0;
    }
}

void PartsState::ChooseTab(PartsTab chosen)
{
    tab = chosen;
}

void PartsState::Type(PartsField field, std::string_view text)
{
    std::string& kept = texts[static_cast<std::size_t>(field)];
    // Typing the same text again starts no new generation, so answers already on their way are
    // still taken.
    if (kept == text) {
        return;
    }
    kept = text;
    const FieldUse use = FieldUses[static_cast<std::size_t>(field)];
    Changed(use.combination, use.divider);
}

void PartsState::ChooseSeries(int chosen)
{
    // Choosing the current series, or one not in SeriesChoices such as 7, changes nothing.
    if (chosen == series || std::ranges::find(SeriesChoices, chosen) == SeriesChoices.end()) {
        return;
    }
    series = chosen;
    // The tolerance follows the series: choosing 96 sets 1 % and replaces any tolerance picked
    // before.
    tolerancePercent = UsualTolerance(chosen);
    Changed(true, true);
}

void PartsState::ChooseTolerance(double percent)
{
    // Zero and negative values are ignored. Any positive value is taken, not only one of
    // ToleranceChoices.
    if (percent > 0.0 && percent != tolerancePercent) {
        tolerancePercent = percent;
        Changed(true, true);
    }
}

void PartsState::ChooseMaxParts(int count)
{
    if (count >= 1 && count <= MostParts && count != maxParts) {
        maxParts = count;
        // Only the combination search uses the part count.
        Changed(true, false);
    }
}

void PartsState::ChoosePartsPerLeg(int count)
{
    if (count >= 1 && count <= MostPartsPerLeg && count != partsPerLeg) {
        partsPerLeg = count;
        Changed(false, true);
    }
}

void PartsState::ChooseGoal(DividerGoal chosen)
{
    if (chosen != goal) {
        goal = chosen;
        Changed(false, true);
    }
}

void PartsState::ChooseLimit(DividerLimit chosen)
{
    if (chosen == limit) {
        return;
    }
    limit = chosen;
    const bool total = chosen == DividerLimit::Total;
    // The limit texts are written directly, not through Type. The Changed below already starts a
    // new divider generation for them.
    texts[static_cast<std::size_t>(PartsField::LimitLowest)] = total ? "1 k\u03A9" : "0 mA";
    texts[static_cast<std::size_t>(PartsField::LimitHighest)] = total ? "1 M\u03A9" : "1 mA";
    Changed(false, true);
}

void PartsState::ChooseAnswer(std::size_t place)
{
    // The place is checked against the current tab's answers only; the other tab's choice stays as
    // it is.
    if (tab == PartsTab::Combination && place < combinations.size()) {
        chosenCombination = place;
    } else if (tab == PartsTab::Divider && place < dividers.size()) {
        chosenDivider = place;
    }
}

bool PartsState::TakeCombinations(std::uint64_t generation, std::vector<PartsCombination> answers)
{
    // An answer to an older question, such as generation 3 arriving after a change made it 4, is
    // dropped and the answers held stay.
    if (generation != combinationGeneration) {
        return false;
    }
    combinations = std::move(answers);
    // Setting this to the generation is how DescribeCombination and DescribeDivider know the
    // search is no longer under way.
    combinationsAnswer = generation;
    chosenCombination = 0;
    return true;
}

bool PartsState::TakeDividers(std::uint64_t generation, std::vector<DividerPair> answers)
{
    if (generation != dividerGeneration) {
        return false;
    }
    dividers = std::move(answers);
    dividersAnswer = generation;
    chosenDivider = 0;
    return true;
}

}  // namespace varolis
