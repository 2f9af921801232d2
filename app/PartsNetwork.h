// A combination of standard parts as a network of parts in series and in
// parallel, in one canonical form, so that one circuit has one description
// however the search came upon it: groups hold two or more members, a group
// never holds a group of its own kind ((a + b) + c is a + b + c), and the
// members come in a fixed order, single parts first by value ("4K7 + (10K ||
// 10K)"). The standard-parts search builds its answers with it, the window
// words and draws them from it, and the divider's legs are networks too.
//
// The form is a list of nodes in prefix order: a group, then its members one
// after the other, each a part or a group with its own members after it.
// "4K7 + (10K || 10K)" is {Series, 2}, {Part, 4700000}, {Parallel, 2},
// {Part, 10000000}, {Part, 10000000}.
#pragma once

#include "app/Fraction.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace varolis {

enum class Joining : std::uint8_t { Part, Series, Parallel };

struct NetworkNode {
    Joining joining = Joining::Part;
    std::int64_t milliohms = 0;  // a part's value; 0 for a group
    std::uint8_t members = 0;    // a group's members; 0 for a part
    // The order of the canonical form: parts before groups, parts by value.
    auto operator<=>(const NetworkNode&) const = default;
};

using PartsNetwork = std::vector<NetworkNode>;

// One part alone.
PartsNetwork SinglePart(std::int64_t milliohms);

// The two networks in series or in parallel, in canonical form.
PartsNetwork Joined(Joining joining, const PartsNetwork& first, const PartsNetwork& second);

// The parts, in the order of the network ("4K7 + (10K || 10K)": 4K7, 10K, 10K).
std::vector<std::int64_t> NetworkParts(const PartsNetwork& network);

// The exact resistance in milliohms of a network of positive parts.
Fraction NetworkValue(const PartsNetwork& network);

// The network in words: each part as `partText` writes it, members joined by
// `seriesSign` or `parallelSign`, nested groups in parentheses.
std::string NetworkText(const PartsNetwork& network, const std::function<std::string(std::int64_t)>& partText,
                        std::string_view seriesSign, std::string_view parallelSign);

// A part's value in the letter-and-digit code of IEC 60062, whatever its
// digits: the letter R, K, M or G stands for the decimal point ("4K7", "R47",
// "1K0", "100R", "12K345", "1000G"). ASCII, the same in every locale, and
// read back by ReadMilliohms (app/MilliohmText.h).
std::string PartCode(std::int64_t milliohms);

}  // namespace varolis
