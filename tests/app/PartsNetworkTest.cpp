// Networks of parts: one canonical form however a network is built, its
// exact value, its parts and its text in the search's words and in others,
// and the letter-and-digit code of each part, read back by the value reader.
#include "app/PartsNetwork.h"

#include "app/MilliohmText.h"
#include "tests/support/CoreShortcuts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace varolis {

using test::ParseMilliohms;

namespace {

using enum Joining;

// Resistances in this file are counted in milliohms, so one kilohm is a million of them.
constexpr std::int64_t Kilohm = 1'000'000;

// Builds a one-part network from a value in milliohms, which keeps the rows below short.
PartsNetwork P(std::int64_t milliohms)
{
    return SinglePart(milliohms);
}

// Writes each part as its letter-and-digit code, with " + " between series members and " || "
// between parallel ones, the signs every expected text below uses.
std::string Text(const PartsNetwork& network)
{
    return NetworkText(network, PartCode, " + ", " || ");
}

TEST(PartsNetworkTest, OneFormHoweverItIsBuilt)
{
    const PartsNetwork a = P(4'700'000);
    const PartsNetwork b = P(10 * Kilohm);
    const PartsNetwork c = P(1 * Kilohm);
    // 4K7 + (10K || 10K), from either side.
    const PartsNetwork example = Joined(Series, a, Joined(Parallel, b, b));
    EXPECT_EQ(example, Joined(Series, Joined(Parallel, b, b), a));
    // The canonical form is a flat list in prefix order: a group node carries its kind and member
    // count, then its members follow. Here the series holds two members, the single 4K7 part and
    // then the parallel group of two 10K parts, whichever side 4K7 was joined on.
    EXPECT_EQ(
        example,
        (PartsNetwork{
            {Series, 0, 2}, {Part, 4'700'000, 0}, {Parallel, 0, 2}, {Part, 10 * Kilohm, 0}, {Part, 10 * Kilohm, 0}}));
    // A group never holds one of its own kind, and its members are ordered.
    EXPECT_EQ(Joined(Series, Joined(Series, b, a), c), Joined(Series, c, Joined(Series, a, b)));
    // A series joined into a series is flattened into one group of three, its single parts ordered
    // by value: 1K0, 4K7, 10K.
    EXPECT_EQ(Joined(Series, Joined(Series, b, a), c),
              (PartsNetwork{{Series, 0, 3}, {Part, 1 * Kilohm, 0}, {Part, 4'700'000, 0}, {Part, 10 * Kilohm, 0}}));
    // Parallel groups flatten the same way, however deep the nesting and whatever order the parts
    // came in.
    EXPECT_EQ(Joined(Parallel, Joined(Parallel, a, b), Joined(Parallel, c, b)),
              Joined(Parallel, b, Joined(Parallel, c, Joined(Parallel, b, a))));
    // Groups of the other kind stay groups, after the single parts.
    EXPECT_EQ(Joined(Parallel, Joined(Series, a, b), Joined(Series, c, c)),
              Joined(Parallel, Joined(Series, c, c), Joined(Series, b, a)));
    // The same four parts grouped the other way round differ, because the outer group's kind is
    // part of the form.
    EXPECT_NE(Joined(Parallel, Joined(Series, a, b), Joined(Series, c, c)),
              Joined(Series, Joined(Parallel, a, b), Joined(Parallel, c, c)));
}

TEST(PartsNetworkTest, ValuesPartsAndTexts)
{
    const PartsNetwork k1 = P(1 * Kilohm);
    const PartsNetwork k2 = P(2 * Kilohm);
    const PartsNetwork k3 = P(3 * Kilohm);
    struct Row {
        PartsNetwork network;
        // The exact value as a fraction of milliohms; for example 3K0 + (1K0 || 2K0) is 3 + 2/3 =
        // 11/3 kΩ, so the row holds 11 * k over 3.
        std::int64_t numerator, denominator;  // milliohms
        // Parts are listed in the network's canonical order, nested groups' parts in place, so 3K0
        // + (1K0 || 2K0) gives 3K0, 1K0, 2K0.
        std::vector<std::int64_t> parts;
        // Only a group nested inside another is parenthesised; the outermost group is written
        // bare.
        std::string text;
    };
    const std::int64_t k = Kilohm;
    const Row rows[] = {
        {k2, 2 * k, 1, {2 * k}, "2K0"},
        {Joined(Series, k1, k2), 3 * k, 1, {k, 2 * k}, "1K0 + 2K0"},
        {Joined(Parallel, k1, k2), 2 * k, 3, {k, 2 * k}, "1K0 || 2K0"},
        {Joined(Parallel, k1, Joined(Parallel, k2, k3)), 6 * k, 11, {k, 2 * k, 3 * k}, "1K0 || 2K0 || 3K0"},
        {Joined(Series, k3, Joined(Parallel, k1, k2)), 11 * k, 3, {3 * k, k, 2 * k}, "3K0 + (1K0 || 2K0)"},
        {Joined(Parallel, k1, Joined(Series, k2, Joined(Parallel, k3, k3))),
         7 * k,
         9,
         {k, 2 * k, 3 * k, 3 * k},
         "1K0 || (2K0 + (3K0 || 3K0))"},
        {Joined(Series, Joined(Parallel, k1, k1), Joined(Parallel, k2, k3)),
         17 * k,
         10,
         {k, k, 2 * k, 3 * k},
         "(1K0 || 1K0) + (2K0 || 3K0)"},
        {Joined(Parallel, Joined(Series, k1, k2), Joined(Series, k1, k3)),
         12 * k,
         7,
         {k, 2 * k, k, 3 * k},
         "(1K0 + 2K0) || (1K0 + 3K0)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Fraction value = NetworkValue(row.network);
        // Fraction is built from unsigned counts, hence the casts from the signed row values.
        EXPECT_EQ(value,
                  (Fraction{static_cast<std::uint64_t>(row.numerator), static_cast<std::uint64_t>(row.denominator)}));
        EXPECT_EQ(NetworkParts(row.network), row.parts);
        EXPECT_EQ(Text(row.network), row.text);
    }
    // In the window's words: any part writer, any signs.
    EXPECT_EQ(NetworkText(
                  rows[6].network, [](std::int64_t milliohms) { return std::to_string(milliohms / 1'000) + " Ω"; },
                  " + ", " \u2225 "),
              "(1000 Ω \u2225 1000 Ω) + (2000 Ω \u2225 3000 Ω)");
    // An empty network writes as empty text and is valued as a default Fraction.
    EXPECT_EQ(Text({}), "");
    EXPECT_EQ(NetworkValue({}), Fraction{});
}

TEST(PartsNetworkTest, PartCodesReadBack)
{
    struct Row {
        std::int64_t milliohms;
        const char* code;
    };
    const Row rows[] = {
        {1, "R001"},
        {100, "R10"},
        {470, "R47"},
        {1'000, "1R0"},
        {4'700, "4R7"},
        {10'000, "10R"},
        {100'000, "100R"},
        {499'000, "499R"},
        {1'000'000, "1K0"},
        {4'700'000, "4K7"},
        {10'000'000, "10K"},
        {12'345'000, "12K345"},
        {1'000'001'000, "1M000001"},
        {2'200'000'000, "2M2"},
        {9'880'000'000, "9M88"},
        {1'000'000'000'000, "1G0"},
        {999'000'000'000'000, "999G"},
        {1'000'000'000'000'000, "1000G"},
        {1'234'567'891, "1M234567891"},
    };
    for (const Row& row : rows) {
        // The letter marks both the multiplier and the decimal point, and digits after it are
        // written only when needed: 1,000 mΩ is "1R0", 10,000 mΩ is "10R", and 1 mΩ is "R001".
        // Past the G range the digits grow, so 10^15 mΩ is "1000G".
        EXPECT_EQ(PartCode(row.milliohms), row.code);
        // Each code, read back with a default LocaleFormat, must give exactly the value it was
        // written from.
        EXPECT_EQ(ParseMilliohms(row.code, LocaleFormat{}), row.milliohms) << row.code;
    }
}

}  // namespace
}  // namespace varolis
