// The standard-parts window without a display: the changes that ask each
// search a new question and the answers to an older one that are dropped,
// the question each tab asks for what is typed, what keeps a search from its
// question, and the answers as the window lists them.
#include "app/PartsState.h"
#include "app/PartsView.h"
#include "tests/support/Locales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace varolis {
namespace {

// Resistances are held in milliohms, voltages in microvolts.
constexpr std::int64_t Ohm = 1'000;
constexpr std::int64_t Kilohm = 1'000'000;
constexpr std::int64_t Volt = 1'000'000;  // µV

// Describes the state in a locale whose decimal sign is a comma, which is why the texts typed
// below write "3,3".
PartsView Describe(const PartsState& state)
{
    return DescribeParts(state, CommaLocale());
}

// The state with its tab's search answered, as the window's search answers it.
PartsState Answered(PartsState state)
{
    // Runs each search the view asks for and hands its answers back under the view's generation;
    // the generation is current, so both takes are expected to succeed.
    const PartsView view = Describe(state);
    if (view.combinationQuery) {
        // Both searches are answered whenever the view holds both questions.
        EXPECT_TRUE(state.TakeCombinations(view.generation, FindCombinations(*view.combinationQuery)));
    }
    if (view.dividerQuery) {
        EXPECT_TRUE(state.TakeDividers(view.generation, FindDividers(*view.dividerQuery)));
    }
    return state;
}

// A combination question with a typed target, from E12 with at most two parts unless told
// otherwise.
PartsState Combination(const char* target, int series = 12, int maxParts = 2)
{
    PartsState state;
    state.ChooseSeries(series);
    state.ChooseMaxParts(maxParts);
    state.Type(PartsField::Target, target);
    return state;
}

// A divider question on the Divider tab, from E24 with input and output typed.
PartsState Divider(const char* input, const char* output, int series = 24)
{
    PartsState state;
    state.ChooseTab(PartsTab::Divider);
    state.ChooseSeries(series);
    state.Type(PartsField::Input, input);
    state.Type(PartsField::Output, output);
    return state;
}

TEST(PartsStateTest, EachChangeAsksTheSearchesItConcernsAnew)
{
    struct Row {
        const char* change;
        // Applies one change to a fresh default state.
        std::function<void(PartsState&)> make;
        bool combination;
        bool divider;
    };
    const Row rows[] = {
        {"target", [](PartsState& s) { s.Type(PartsField::Target, "5k"); }, true, false},
        {"same target", [](PartsState& s) { s.Type(PartsField::Target, ""); }, false, false},
        {"series", [](PartsState& s) { s.ChooseSeries(96); }, true, true},
        {"same series", [](PartsState& s) { s.ChooseSeries(12); }, false, false},
        {"no such series", [](PartsState& s) { s.ChooseSeries(13); }, false, false},
        {"own parts", [](PartsState& s) { s.Type(PartsField::OwnParts, "10k"); }, true, true},
        {"range", [](PartsState& s) { s.Type(PartsField::Highest, "1M"); }, true, true},
        {"left out", [](PartsState& s) { s.Type(PartsField::LeftOut, "10k"); }, true, true},
        {"tolerance", [](PartsState& s) { s.ChooseTolerance(1.0); }, true, true},
        {"parts", [](PartsState& s) { s.ChooseMaxParts(3); }, true, false},
        {"five parts", [](PartsState& s) { s.ChooseMaxParts(5); }, false, false},
        {"input", [](PartsState& s) { s.Type(PartsField::Input, "12"); }, false, true},
        {"output", [](PartsState& s) { s.Type(PartsField::Output, "3,3"); }, false, true},
        {"goal", [](PartsState& s) { s.ChooseGoal(DividerGoal::Ratio); }, false, true},
        {"limit", [](PartsState& s) { s.ChooseLimit(DividerLimit::Current); }, false, true},
        {"limit range", [](PartsState& s) { s.Type(PartsField::LimitHighest, "100k"); }, false, true},
        {"parts per leg", [](PartsState& s) { s.ChoosePartsPerLeg(2); }, false, true},
        {"three per leg", [](PartsState& s) { s.ChoosePartsPerLeg(3); }, false, false},
        {"tab", [](PartsState& s) { s.ChooseTab(PartsTab::Divider); }, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        PartsState state;
        // A copy of the state before the change, so each search's generation can be compared after
        // it.
        const PartsState before = state;
        row.make(state);
        // A generation that moved marks a new question for that search: the target concerns only
        // the combination, the input only the divider, the series both, and a change to the value
        // already held, such as "same series", moves neither.
        EXPECT_EQ(state.combinationGeneration != before.combinationGeneration, row.combination);
        EXPECT_EQ(state.dividerGeneration != before.dividerGeneration, row.divider);
    }
}

TEST(PartsStateTest, AnAnswerToAnEarlierQuestionIsDropped)
{
    PartsState state = Combination("5k");
    const PartsView asked = Describe(state);
    ASSERT_TRUE(asked.combinationQuery.has_value());
    // The view is searching while its question has no answer.
    EXPECT_TRUE(asked.searching);
    const std::vector<PartsCombination> fiveKilohms = FindCombinations(*asked.combinationQuery);

    // The user types on before the answer comes.
    state.Type(PartsField::Target, "6k8");
    // The answer carries the generation it was asked under; once the target has changed, that
    // generation is old and the answer is refused, leaving no combinations but still searching.
    EXPECT_FALSE(state.TakeCombinations(asked.generation, fiveKilohms));
    const PartsView typedOn = Describe(state);
    EXPECT_TRUE(typedOn.combinations.empty());
    EXPECT_TRUE(typedOn.searching);

    // The answer to the question asked now is taken; an older one that comes
    // late does not replace it.
    ASSERT_TRUE(state.TakeCombinations(typedOn.generation, FindCombinations(*typedOn.combinationQuery)));
    // Even after the current answer is taken, the late older one is refused and does not overwrite
    // it.
    EXPECT_FALSE(state.TakeCombinations(asked.generation, fiveKilohms));
    const PartsView answered = Describe(state);
    EXPECT_FALSE(answered.searching);
    ASSERT_FALSE(answered.combinations.empty());
    EXPECT_EQ(answered.combinations.front().milliohms, 6'800 * Ohm);

    // A divider's answer is of its own search: it keeps the combinations.
    EXPECT_FALSE(state.TakeDividers(state.dividerGeneration + 1, {}));
    EXPECT_FALSE(Describe(state).combinations.empty());
}

TEST(PartsStateTest, FiveKilohmsInE12FromTwoParts)
{
    PartsState state = Answered(Combination("5 k\u03A9"));
    const PartsView view = Describe(state);
    ASSERT_TRUE(view.combinationQuery.has_value());
    // The target is read into milliohms, and with no range typed the values are E12 from 1 Ω to 10
    // MΩ.
    EXPECT_EQ(view.combinationQuery->target, 5 * Kilohm);
    EXPECT_EQ(view.combinationQuery->values, PartsOfSeries(12, 1 * Ohm, 10'000 * Kilohm));
    // The tolerance follows the chosen series, 10% for E12.
    EXPECT_EQ(view.combinationQuery->tolerancePercent, 10.0);
    ASSERT_GE(view.combinations.size(), 2u);
    // 10K || 10K gives exactly 5 kΩ, so it comes first with no error.
    EXPECT_EQ(view.combinations[0].parts, (std::vector<std::int64_t>{10 * Kilohm, 10 * Kilohm}));
    EXPECT_EQ(view.combinations[0].errorPercent, 0.0);
    // The first answer is chosen by default, and its parts list holds the value 10K once, though
    // the answer uses two of it.
    EXPECT_EQ(view.chosen, std::optional<std::size_t>(0));
    EXPECT_EQ(view.chosenParts, (std::vector<std::int64_t>{10 * Kilohm}));
    // Finds the answer whose parts are 2K2 and 2K7: in series they make 4.9 kΩ, which is 2% under
    // 5 kΩ.
    const auto pair = std::ranges::find(view.combinations, std::vector<std::int64_t>{2'200 * Ohm, 2'700 * Ohm},
                                        &PartsCombination::parts);
    ASSERT_NE(pair, view.combinations.end());
    EXPECT_NEAR(pair->errorPercent, -2.0, 1e-9);

    // Another answer chosen: its parts are a click away.
    state.ChooseAnswer(static_cast<std::size_t>(pair - view.combinations.begin()));
    EXPECT_EQ(Describe(state).chosenParts, (std::vector<std::int64_t>{2'200 * Ohm, 2'700 * Ohm}));
    // Choosing PartsState::Answers leaves the chosen parts as they were.
    state.ChooseAnswer(PartsState::Answers);
    EXPECT_EQ(Describe(state).chosenParts, (std::vector<std::int64_t>{2'200 * Ohm, 2'700 * Ohm}));
}

TEST(PartsStateTest, TheQuestionFollowsTheChoices)
{
    PartsState state = Combination("3k3", 96, 3);
    state.Type(PartsField::Lowest, "100");
    state.Type(PartsField::Highest, "1M");
    // Left-out parts are read as a parts list, so "1k; 1k5" gives two values and "xyz" is refused
    // and reported.
    state.Type(PartsField::LeftOut, "1k; 1k5\nxyz");
    const PartsView view = Describe(state);
    ASSERT_TRUE(view.combinationQuery.has_value());
    const PartsQuery& query = *view.combinationQuery;
    EXPECT_EQ(query.maxParts, 3);
    // The tolerance follows the series, 1% for E96.
    EXPECT_EQ(query.tolerancePercent, 1.0);  // E96's
    EXPECT_EQ(query.lowest, 100 * Ohm);
    EXPECT_EQ(query.highest, 1'000 * Kilohm);
    EXPECT_EQ(query.values, PartsOfSeries(96, 100 * Ohm, 1'000 * Kilohm));
    EXPECT_EQ(query.leftOut, (std::vector<std::int64_t>{1 * Kilohm, 1'500 * Ohm}));
    // The part count leaves out the two values, both of which lie in E96 within the range.
    EXPECT_EQ(view.partCount, query.values.size() - 2);
    ASSERT_EQ(view.refusedLeftOut.size(), 1u);
    EXPECT_EQ(view.refusedLeftOut[0].text, "xyz");

    // The user's own parts, in the range and not left out.
    state.ChooseSeries(OwnParts);
    // Choosing the user's own parts sets the tolerance to 5%.
    EXPECT_EQ(state.tolerancePercent, 5.0);
    state.Type(PartsField::OwnParts, "1k\n2k2, 4k7, 10m\n2M2");
    const PartsView own = Describe(state);
    ASSERT_TRUE(own.combinationQuery.has_value());
    EXPECT_TRUE(own.ownParts);
    // The question keeps every own part that was read, including 1K0, which is left out, and 2M2,
    // which is past the 1 MΩ highest; the 10m piece is refused as milli or mega.
    EXPECT_EQ(own.combinationQuery->values,
              (std::vector<std::int64_t>{1 * Kilohm, 2'200 * Ohm, 4'700 * Ohm, 2'200 * Kilohm}));
    EXPECT_EQ(own.partCount, 2u);  // 1 kΩ left out, 2,2 MΩ past the range
    ASSERT_EQ(own.refusedOwnParts.size(), 1u);
    EXPECT_EQ(own.refusedOwnParts[0].refusal, PieceRefusal::MilliOrMega);
}

TEST(PartsStateTest, WhatKeepsTheCombinationFromItsQuestion)
{
    struct Row {
        const char* target;
        const char* lowest;
        const char* highest;
        int series;
        const char* own;
        PartsField field;
        PartsProblem problem;
    };
    // Each row leaves exactly one thing wrong; the field named is where the problem is reported. A
    // range with no E12 value in it is reported on Lowest, and an own-parts list that is empty,
    // wholly refused or wholly out of range counts as having no parts.
    const Row rows[] = {
        {"", "1", "10M", 12, "", PartsField::Target, PartsProblem::Empty},
        {"  ", "1", "10M", 12, "", PartsField::Target, PartsProblem::Empty},
        {"abc", "1", "10M", 12, "", PartsField::Target, PartsProblem::NotAValue},
        {"10m", "1", "10M", 12, "", PartsField::Target, PartsProblem::MilliOrMega},
        {"4m7", "1", "10M", 12, "", PartsField::Target, PartsProblem::MilliOrMega},
        {"0R", "1", "10M", 12, "", PartsField::Target, PartsProblem::NotPositive},
        {"2000G", "1", "10M", 12, "", PartsField::Target, PartsProblem::TooLarge},
        {"5k", "", "10M", 12, "", PartsField::Lowest, PartsProblem::Empty},
        {"5k", "1", "1k x", 12, "", PartsField::Highest, PartsProblem::NotAValue},
        {"5k", "10k", "1k", 12, "", PartsField::Lowest, PartsProblem::RangeReversed},
        {"5k", "1k1", "1k19", 12, "", PartsField::Lowest, PartsProblem::NoParts},  // no E12 value between
        {"5k", "1", "10M", OwnParts, "", PartsField::OwnParts, PartsProblem::NoParts},
        {"5k", "1", "10M", OwnParts, "10m, 0R", PartsField::OwnParts, PartsProblem::NoParts},
        {"5k", "1", "10M", OwnParts, "100M", PartsField::OwnParts, PartsProblem::NoParts},
    };
    for (const Row& row : rows) {
        // Traces each row by its target, range and own parts together.
        SCOPED_TRACE(row.target + std::string(" ") + row.lowest + " … " + row.highest + " " + row.own);
        PartsState state = Combination(row.target, row.series);
        state.Type(PartsField::Lowest, row.lowest);
        state.Type(PartsField::Highest, row.highest);
        state.Type(PartsField::OwnParts, row.own);
        const PartsView view = Describe(state);
        ASSERT_TRUE(view.problem.has_value());
        EXPECT_EQ(view.problem->field, row.field);
        EXPECT_EQ(view.problem->problem, row.problem);
        // While a problem stands there is no question, and so no answers.
        EXPECT_FALSE(view.combinationQuery.has_value());
        EXPECT_TRUE(view.combinations.empty());
    }
    // Answers of an earlier question are not shown beside a problem.
    PartsState state = Answered(Combination("5k"));
    state.Type(PartsField::Target, "5k x");
    // The answers to the earlier, readable target are not shown.
    EXPECT_TRUE(Describe(state).combinations.empty());
}

TEST(PartsStateTest, VoltagesCurrentsAndRatiosAsPeopleWriteThem)
{
    struct Row {
        const char* text;
        char unit;
        std::optional<std::int64_t> millionths;
    };
    // A unit other than the one asked for, a unit with no number, a value finer than a millionth
    // and one too large to hold all read as no value; zero reads as zero.
    const Row rows[] = {
        {"12", 'V', 12 * Volt},
        {"3,3", 'V', 3'300'000},
        {"3,3 V", 'V', 3'300'000},
        {"3,3V", 'V', 3'300'000},
        {"3V3", 'V', 3'300'000},
        {"3v3", 'V', 3'300'000},
        {"500 mV", 'V', 500'000},
        {"1,25 mA", 'A', 1'250},
        {"0 mA", 'A', 0},
        {"1k", 'V', 1'000 * Volt},
        {"0,3125", '\0', 312'500},
        {"0,0000001", 'V', std::nullopt},  // finer than a microvolt
        {"3,3 A", 'V', std::nullopt},
        {"V", 'V', std::nullopt},
        {"twelve", 'V', std::nullopt},
        {"99999999999999G", 'V', std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ReadMillionths(row.text, row.unit, CommaLocale()).millionths, row.millionths);
    }
}

TEST(PartsStateTest, TwelveToThreePointThreeVoltsInE24)
{
    PartsState divider = Divider("12 V", "3,3 V");
    // With the limit on total resistance, the range is typed as resistances.
    divider.Type(PartsField::LimitLowest, "10k");
    divider.Type(PartsField::LimitHighest, "100 k\u03A9");
    PartsState state = Answered(divider);
    const PartsView view = Describe(state);
    ASSERT_TRUE(view.dividerQuery.has_value());
    EXPECT_EQ(view.dividerQuery->inputMicrovolts, 12 * Volt);
    EXPECT_EQ(view.dividerQuery->outputMicrovolts, 3'300'000);
    EXPECT_EQ(view.dividerQuery->lowestTotal, 10 * Kilohm);
    EXPECT_EQ(view.dividerQuery->highestTotal, 100 * Kilohm);
    // One part per leg and 5% tolerance for E24, neither of them chosen.
    EXPECT_EQ(view.dividerQuery->maxPartsPerLeg, 1);
    EXPECT_EQ(view.dividerQuery->tolerancePercent, 5.0);
    // Builds a predicate matching a divider whose upper and lower legs are each a single part of
    // the given values.
    const auto isPair = [](std::int64_t upper, std::int64_t lower) {
        return [=](const DividerPair& pair) {
            return pair.upper.parts == std::vector<std::int64_t>{upper} &&
                   pair.lower.parts == std::vector<std::int64_t>{lower};
        };
    };
    // 27K over 10K gives 12 × 10/37 ≈ 3.24 V, from 37 kΩ in all, within 10 kΩ to 100 kΩ.
    EXPECT_NE(std::ranges::find_if(view.dividers, isPair(27 * Kilohm, 10 * Kilohm)), view.dividers.end());
    EXPECT_EQ(view.chosen, std::optional<std::size_t>(0));
    ASSERT_FALSE(view.dividers.empty());
    // The chosen parts are the first divider's two values, sorted.
    std::vector<std::int64_t> parts{view.dividers[0].upper.parts[0], view.dividers[0].lower.parts[0]};
    std::ranges::sort(parts);
    EXPECT_EQ(view.chosenParts, parts);

    // The same as a ratio of 0,275; then bounded by the current instead.
    state.ChooseGoal(DividerGoal::Ratio);
    state.Type(PartsField::Output, "0,275");
    EXPECT_EQ(Describe(state).dividerQuery->outputMicrovolts, 3'300'000);
    state.ChooseLimit(DividerLimit::Current);
    // Switching the limit to current puts a current in the highest field.
    EXPECT_EQ(state.Text(PartsField::LimitHighest), "1 mA");
    const PartsView current = Describe(state);
    ASSERT_TRUE(current.dividerQuery.has_value());
    // The highest current bounds the lowest total, 12 V / 1 mA = 12 kΩ, while the highest total is
    // the int64 maximum, so the total has no upper bound.
    EXPECT_EQ(current.dividerQuery->lowestTotal, 12 * Kilohm);
    EXPECT_EQ(current.dividerQuery->highestTotal, std::numeric_limits<std::int64_t>::max());
    // The changed limit is a new question, not yet answered.
    EXPECT_TRUE(current.searching);
}

TEST(PartsStateTest, WhatKeepsTheDividerFromItsQuestion)
{
    struct Row {
        const char* input;
        const char* output;
        DividerGoal goal;
        DividerLimit limit;
        const char* lowest;
        const char* highest;
        PartsField field;
        PartsProblem problem;
    };
    using enum DividerGoal;
    using enum DividerLimit;
    // The output must lie below the input, so 12 V and 15 V outputs are refused, as is a ratio of
    // 1; a ratio finer than a millionth is not a value. Current limits are checked like resistance
    // ones, with zero refused as not positive.
    const Row rows[] = {
        {"", "3,3", Output, Total, "1k", "1M", PartsField::Input, PartsProblem::Empty},
        {"12", "", Output, Total, "1k", "1M", PartsField::Output, PartsProblem::Empty},
        {"twelve", "3,3", Output, Total, "1k", "1M", PartsField::Input, PartsProblem::NotAValue},
        {"0", "3,3", Output, Total, "1k", "1M", PartsField::Input, PartsProblem::NotPositive},
        {"12", "12", Output, Total, "1k", "1M", PartsField::Output, PartsProblem::OutputOutOfRange},
        {"12", "15", Output, Total, "1k", "1M", PartsField::Output, PartsProblem::OutputOutOfRange},
        {"12", "1", Ratio, Total, "1k", "1M", PartsField::Output, PartsProblem::OutputOutOfRange},
        {"12", "0,0000001", Ratio, Total, "1k", "1M", PartsField::Output, PartsProblem::NotAValue},
        {"12", "3,3", Output, Total, "1M", "1k", PartsField::LimitLowest, PartsProblem::RangeReversed},
        {"12", "3,3", Output, Total, "1k", "10m", PartsField::LimitHighest, PartsProblem::MilliOrMega},
        {"12", "3,3", Output, Current, "2 mA", "1 mA", PartsField::LimitLowest, PartsProblem::RangeReversed},
        {"12", "3,3", Output, Current, "0", "0", PartsField::LimitHighest, PartsProblem::NotPositive},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input + std::string(" → ") + row.output);
        PartsState state = Divider(row.input, row.output);
        state.ChooseGoal(row.goal);
        state.ChooseLimit(row.limit);
        state.Type(PartsField::LimitLowest, row.lowest);
        state.Type(PartsField::LimitHighest, row.highest);
        const PartsView view = Describe(state);
        ASSERT_TRUE(view.problem.has_value());
        EXPECT_EQ(view.problem->field, row.field);
        EXPECT_EQ(view.problem->problem, row.problem);
        EXPECT_FALSE(view.dividerQuery.has_value());
    }
}

}  // namespace
}  // namespace varolis
