/*
 * Describes a PartsState as a PartsView. It reads each field's text as an integer, milliohms for
 * resistances and millionths for volts, amps and ratios, and stops at the first problem found.
 * Otherwise it builds the current tab's search question and copies that tab's answers and chosen
 * parts. ChoiceOf runs first for either tab: it reads the shared range, the left-out list and the
 * parts, and fills the view's part count and refused pieces. The tab's Describe function then
 * checks its own fields before the choice's problem. ReadMillionths reuses the milliohm reader by
 * turning unit letters into R and scaling the result by a thousand.
 */
#include "app/PartsView.h"

#include "app/PartsSearch.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>

namespace varolis {
namespace {

// A field read as a number, or what is wrong with it.
struct FieldValue {
    std::int64_t value = 0;
    std::optional<FieldProblem> problem;
};

// The value is 0. A reading is passed only where the problem needs it, for NotAValue and
// MilliOrMega.
FieldValue Problem(PartsField field, PartsProblem problem, const MilliohmsReading& reading = {})
{
    return {0, FieldProblem{field, problem, reading}};
}

bool IsEmpty(std::string_view text)
{
    // Only spaces and tabs count as blank, and an empty string counts as empty.
    return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t'; });
}

// A resistance above 0 and up to LargestPartMilliohms; `zero` lets 0 through.
FieldValue ReadResistance(const PartsState& state, PartsField field, const LocaleFormat& locale, bool zero = false)
{
    const std::string& text = state.Text(field);
    if (IsEmpty(text)) {
        return Problem(field, PartsProblem::Empty);
    }
    const MilliohmsReading reading = ReadMilliohms(text, locale);
    // The small-m check comes before the refusal check, so ambiguous text gets the
    // milliohms-or-megohms message rather than NotAValue.
    if (reading.smallM) {
        return Problem(field, PartsProblem::MilliOrMega, reading);
    }
    if (reading.refusal != MilliohmsRefusal::None) {
        return Problem(field, PartsProblem::NotAValue, reading);
    }
    // `zero` is set only for the divider's lowest total, so a total range may start at 0 Ω.
    if (reading.milliohms < 0 || (reading.milliohms == 0 && !zero)) {
        return Problem(field, PartsProblem::NotPositive);
    }
    if (reading.milliohms > LargestPartMilliohms) {
        return Problem(field, PartsProblem::TooLarge);
    }
    return {reading.milliohms, std::nullopt};
}

// A voltage, current or ratio in millionths, above 0 unless `zero`.
FieldValue ReadQuantity(const PartsState& state, PartsField field, char unit, const LocaleFormat& locale,
                        bool zero = false)
{
    const std::string& text = state.Text(field);
    if (IsEmpty(text)) {
        return Problem(field, PartsProblem::Empty);
    }
    const MillionthsReading read = ReadMillionths(text, unit, locale);
    if (!read.millionths) {
        // A TooLarge refusal gets its own problem without the reading; any other refusal carries
        // the reading so the window can say why.
        return read.reading.refusal == MilliohmsRefusal::TooLarge
                   ? Problem(field, PartsProblem::TooLarge)
                   : Problem(field, PartsProblem::NotAValue, read.reading);
    }
    if (*read.millionths < 0 || (*read.millionths == 0 && !zero)) {
        return Problem(field, PartsProblem::NotPositive);
    }
    return {*read.millionths, std::nullopt};
}

// What both searches share: the parts to choose from and the values left out.
struct Choice {
    std::vector<std::int64_t> values;
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    std::vector<std::int64_t> leftOut;
    std::optional<FieldProblem> problem;
};

Choice ChoiceOf(const PartsState& state, const LocaleFormat& locale, PartsView& view)
{
    Choice choice;
    const PartsListReading leftOut = ReadPartsList(state.Text(PartsField::LeftOut), locale);
    // The left-out list is read before the range, so its refused pieces reach the view even when
    // the range has a problem.
    choice.leftOut = leftOut.values;
    view.refusedLeftOut = leftOut.refused;
    const FieldValue lowest = ReadResistance(state, PartsField::Lowest, locale);
    const FieldValue highest = ReadResistance(state, PartsField::Highest, locale);
    if (lowest.problem || highest.problem) {
        // When both ends fail, the lowest's problem is the one reported.
        choice.problem = lowest.problem ? lowest.problem : highest.problem;
        return choice;
    }
    // For example, a lowest of 10 kΩ and a highest of 1 kΩ gives RangeReversed on the Lowest
    // field.
    if (lowest.value > highest.value) {
        choice.problem = FieldProblem{PartsField::Lowest, PartsProblem::RangeReversed, {}};
        return choice;
    }
    choice.lowest = lowest.value;
    choice.highest = highest.value;
    // The user's own list is read only once the range passes; the range still limits which of its
    // values are usable.
    if (view.ownParts) {
        const PartsListReading own = ReadPartsList(state.Text(PartsField::OwnParts), locale);
        choice.values = own.values;
        view.refusedOwnParts = own.refused;
    } else {
        choice.values = PartsOfSeries(state.series, lowest.value, highest.value);
    }
    // The usable count is taken after the range and left-out filtering, and the view shows it even
    // when it is 0 or too large.
    const std::size_t usable = UsableParts(choice.values, choice.lowest, choice.highest, choice.leftOut).size();
    view.partCount = usable;
    // The parts problem is placed on the OwnParts field for the user's own list, and on Lowest for
    // a series, since there the range decides the parts.
    if (usable == 0) {
        choice.problem =
            FieldProblem{view.ownParts ? PartsField::OwnParts : PartsField::Lowest, PartsProblem::NoParts, {}};
    } else if (usable > MostPartValues) {
        choice.problem =
            FieldProblem{view.ownParts ? PartsField::OwnParts : PartsField::Lowest, PartsProblem::TooManyParts, {}};
    }
    return choice;
}

// What both questions ask alike: the parts, their range, those left out,
// their tolerance and how many answers.
template <typename Query>
void Ask(Query& query, const Choice& choice, const PartsState& state)
{
    query.values = choice.values;
    query.count = PartsState::Answers;
    query.lowest = choice.lowest;
    query.highest = choice.highest;
    query.leftOut = choice.leftOut;
    query.tolerancePercent = state.tolerancePercent;
}

void DescribeCombination(const PartsState& state, const Choice& choice, const LocaleFormat& locale, PartsView& view)
{
    const FieldValue target = ReadResistance(state, PartsField::Target, locale);
    // A problem with the target comes before the shared choice's problem.
    view.problem = target.problem ? target.problem : choice.problem;
    // The generation is set even when there is a problem, so the view always names the current
    // question.
    view.generation = state.combinationGeneration;
    if (view.problem) {
        return;
    }
    PartsQuery query;
    query.target = target.value;
    query.maxParts = state.maxParts;
    Ask(query, choice, state);
    view.combinationQuery = std::move(query);
    // Stays true until TakeCombinations has stored answers for this generation. The answers held
    // are copied anyway, even though they may answer an older question.
    view.searching = state.combinationsAnswer != state.combinationGeneration;
    view.combinations = state.combinations;
    // With no answers, chosen stays empty and no parts are listed.
    if (state.chosenCombination < view.combinations.size()) {
        view.chosen = state.chosenCombination;
        view.chosenParts = view.combinations[state.chosenCombination].parts;
    }
}

// The range of R1 + R2 that the limit's fields give at the input voltage.
std::optional<FieldProblem> TotalRange(const PartsState& state, std::int64_t input, const LocaleFormat& locale,
                                       DividerQuery& query)
{
    const bool total = state.limit == DividerLimit::Total;
    // In Total mode both fields are resistances. In Current mode they are amps in millionths.
    // Either way only the lowest may be 0, as in the default "0 mA".
    const FieldValue lowest = total ? ReadResistance(state, PartsField::LimitLowest, locale, true)
                                    : ReadQuantity(state, PartsField::LimitLowest, 'A', locale, true);
    const FieldValue highest = total ? ReadResistance(state, PartsField::LimitHighest, locale)
                                     : ReadQuantity(state, PartsField::LimitHighest, 'A', locale);
    if (lowest.problem || highest.problem) {
        return lowest.problem ? lowest.problem : highest.problem;
    }
    if (lowest.value > highest.value) {
        return FieldProblem{PartsField::LimitLowest, PartsProblem::RangeReversed, {}};
    }
    if (total) {
        query.lowestTotal = lowest.value;
        query.highestTotal = highest.value;
    } else {
        // The current range is turned into a total-resistance range at the input voltage, so the
        // query always carries totals.
        std::tie(query.lowestTotal, query.highestTotal) = TotalForCurrents(input, lowest.value, highest.value);
    }
    return std::nullopt;
}

void DescribeDivider(const PartsState& state, const Choice& choice, const LocaleFormat& locale, PartsView& view)
{
    view.generation = state.dividerGeneration;
    const bool ratio = state.goal == DividerGoal::Ratio;
    const FieldValue input = ReadQuantity(state, PartsField::Input, 'V', locale);
    // A ratio is read with no unit, so "0,25" is 250 000 millionths.
    const FieldValue output = ReadQuantity(state, PartsField::Output, ratio ? '\0' : 'V', locale);
    view.problem = input.problem ? input.problem : output.problem;
    if (view.problem) {
        return;
    }
    constexpr std::int64_t Whole = 1'000'000;
    // Example: a Vin of 12 V is 12 000 000 µV; with a ratio of 250 000, 12 000 000 × 250 000 / 1
    // 000 000 = 3 000 000 µV, which is 3 V.
    const std::int64_t outputMicrovolts =
        ratio ? std::llround(static_cast<double>(input.value) * static_cast<double>(output.value) / Whole)
              : output.value;
    // A ratio of 1 or more is refused. The output must lie strictly between 0 and Vin, so a tiny
    // ratio that rounds to 0 µV is refused too.
    if ((ratio && output.value >= Whole) || outputMicrovolts <= 0 || outputMicrovolts >= input.value) {
        view.problem = FieldProblem{PartsField::Output, PartsProblem::OutputOutOfRange, {}};
        return;
    }
    DividerQuery query;
    query.inputMicrovolts = input.value;
    query.outputMicrovolts = outputMicrovolts;
    // The limit is checked before the shared parts problem, so the divider's own fields are
    // reported first.
    if (const std::optional<FieldProblem> problem = TotalRange(state, input.value, locale, query)) {
        view.problem = problem;
        return;
    }
    if (choice.problem) {
        view.problem = choice.problem;
        return;
    }
    query.maxPartsPerLeg = state.partsPerLeg;
    Ask(query, choice, state);
    view.dividerQuery = std::move(query);
    view.searching = state.dividersAnswer != state.dividerGeneration;
    view.dividers = state.dividers;
    if (state.chosenDivider < view.dividers.size()) {
        view.chosen = state.chosenDivider;
        const DividerPair& pair = view.dividers[state.chosenDivider];
        view.chosenParts = pair.upper.parts;
        // The upper leg's parts come first, then the lower leg's; DescribeParts later sorts them
        // and removes repeats.
        view.chosenParts.insert(view.chosenParts.end(), pair.lower.parts.begin(), pair.lower.parts.end());
    }
}

}  // namespace

MillionthsReading ReadMillionths(std::string_view text, char unit, const LocaleFormat& locale)
{
    std::string number(text);
    // The letter is compared in upper case, so "v" works like "V". A unit of '\0' matches no
    // character.
    const auto isUnit = [unit](char c) { return unit != '\0' && std::toupper(static_cast<unsigned char>(c)) == unit; };
    // The unit at the end ("3,3 V"), or standing for the decimal mark ("3V3").
    while (!number.empty() && (number.back() == ' ' || number.back() == '\t')) {
        number.pop_back();
    }
    // Only one trailing unit letter is removed, after trailing blanks.
    if (!number.empty() && isUnit(number.back())) {
        number.pop_back();
    }
    // A unit letter left inside the number becomes R, so "3V3" reaches the reader as "3R3".
    std::ranges::replace_if(number, isUnit, 'R');
    // Small m is read as milli. For example, "500 mV" becomes "500 m", which reads as 500
    // milli-units, then 500 × 1000 = 500 000 millionths, which is 0.5 V.
    MillionthsReading read{std::nullopt, ReadMilliohms(number, locale, SmallM::Milli)};
    const MilliohmsReading& reading = read.reading;
    constexpr std::int64_t Thousand = 1'000;
    if (reading.refusal == MilliohmsRefusal::None) {
        // Checks the range before multiplying, so a huge value becomes a TooLarge refusal instead
        // of overflowing.
        if (reading.milliohms > std::numeric_limits<std::int64_t>::max() / Thousand) {
            read.reading.refusal = MilliohmsRefusal::TooLarge;
        } else {
            read.millionths = reading.milliohms * Thousand;
        }
    } else if (reading.refusal == MilliohmsRefusal::FinerThanMilliohm && reading.microohms && reading.microohmsExact) {
        read.millionths = reading.microohms;
    }
    return read;
}

PartsView DescribeParts(const PartsState& state, const LocaleFormat& locale)
{
    PartsView view;
    view.tab = state.tab;
    view.series = state.series;
    view.ownParts = state.series == OwnParts;
    view.goal = state.goal;
    view.limit = state.limit;
    const Choice choice = ChoiceOf(state, locale, view);
    if (state.tab == PartsTab::Combination) {
        DescribeCombination(state, choice, locale, view);
    } else {
        DescribeDivider(state, choice, locale, view);
    }
    // A part used more than once, or in both legs, is listed once, in ascending order.
    std::ranges::sort(view.chosenParts);
    const auto repeated = std::ranges::unique(view.chosenParts);
    view.chosenParts.erase(repeated.begin(), repeated.end());
    return view;
}

}  // namespace varolis
