/*
 * Builds and reads networks in their prefix-order canonical form. Joined flattens each operand
 * into members and sorts them after one new group node; NetworkValue walks the list backwards with
 * a stack of values, NetworkText walks it forwards with a stack of open groups, and PartCode
 * writes a single value.
 */
#include "app/PartsNetwork.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace varolis {
namespace {

using Nodes = std::span<const NetworkNode>;

// The number of nodes of the member that begins at `start`.
std::size_t MemberSize(Nodes nodes, std::size_t start)
{
    // Each node fills one pending slot and opens one slot per member, so the member ends when none
    // are pending: for {Parallel, 2}, {Part}, {Part} pending goes 2, 1, 0 and the size is 3.
    std::size_t pending = 1;
    std::size_t at = start;
    while (pending > 0 && at < nodes.size()) {
        pending = pending - 1 + nodes[at].members;
        ++at;
    }
    return at - start;
}

// The members a network brings into a group of kind `joining`: its own
// members when it is such a group itself, else the whole network.
void AddMembers(Joining joining, const PartsNetwork& network, std::vector<Nodes>& members)
{
    const Nodes nodes(network);
    if (nodes.empty()) {
        return;
    }
    // A network of the group's own kind gives up its members instead of nesting, which keeps the
    // canonical form flat.
    if (nodes.front().joining != joining) {
        members.push_back(nodes);
        return;
    }
    for (std::size_t at = 1; at < nodes.size();) {
        const std::size_t size = MemberSize(nodes, at);
        members.push_back(nodes.subspan(at, size));
        at += size;
    }
}

Fraction InSeries(const Fraction& a, const Fraction& b)
{
    // a/b + c/d as (ad + cb)/bd, and below it a/b ∥ c/d as ac/(ad + cb); neither is reduced, so 10
    // ∥ 10 gives 100/20.
    return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
}

Fraction InParallel(const Fraction& a, const Fraction& b)
{
    return {a.numerator * b.numerator, a.numerator * b.denominator + b.numerator * a.denominator};
}

}  // namespace

PartsNetwork SinglePart(std::int64_t milliohms)
{
    return {NetworkNode{Joining::Part, milliohms, 0}};
}

PartsNetwork Joined(Joining joining, const PartsNetwork& first, const PartsNetwork& second)
{
    std::vector<Nodes> members;
    AddMembers(joining, first, members);
    AddMembers(joining, second, members);
    // The spans view the storage of `first` and `second` and are copied into `joined` before
    // return; the nodes' defaulted order compares the joining first, which puts parts before
    // groups and orders parts by value.
    std::sort(members.begin(), members.end(),
              [](Nodes a, Nodes b) { return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end()); });
    PartsNetwork joined{NetworkNode{joining, 0, static_cast<std::uint8_t>(members.size())}};
    for (const Nodes member : members) {
        joined.insert(joined.end(), member.begin(), member.end());
    }
    return joined;
}

std::vector<std::int64_t> NetworkParts(const PartsNetwork& network)
{
    std::vector<std::int64_t> parts;
    for (const NetworkNode& node : network) {
        if (node.joining == Joining::Part) {
            parts.push_back(node.milliohms);
        }
    }
    return parts;
}

Fraction NetworkValue(const PartsNetwork& network)
{
    // From the last node back, each group meets its members' values on top of
    // the stack, its first member topmost.
    std::vector<Fraction> stack;
    for (auto node = network.rbegin(); node != network.rend(); ++node) {
        if (node->joining == Joining::Part) {
            stack.push_back({static_cast<std::uint64_t>(node->milliohms), 1});
            continue;
        }
        const std::size_t members = std::min<std::size_t>(node->members, stack.size());
        if (members == 0) {
            continue;
        }
        Fraction value = stack.back();
        stack.pop_back();
        for (std::size_t i = 1; i < members; ++i) {
            // For 4K7 + (10K || 10K) the parallel node makes 10¹⁴/(2·10⁷); the series node then
            // adds 4 700 000/1 from the top, giving 1.94·10¹⁴/(2·10⁷), that is 9 700 000 mΩ.
            value = node->joining == Joining::Series ? InSeries(value, stack.back()) : InParallel(value, stack.back());
            stack.pop_back();
        }
        stack.push_back(value);
    }
    return stack.empty() ? Fraction{} : stack.back();
}

std::string NetworkText(const PartsNetwork& network, const std::function<std::string(std::int64_t)>& partText,
                        std::string_view seriesSign, std::string_view parallelSign)
{
    struct Open {
        Joining joining;
        std::size_t members;
        std::size_t begun;
    };
    std::vector<Open> open;
    std::string text;
    for (const NetworkNode& node : network) {
        if (!open.empty()) {
            Open& group = open.back();
            // A separator goes before every member but the first; only nested groups get
            // parentheses, so the outermost group stands bare.
            if (group.begun > 0) {
                text += group.joining == Joining::Series ? seriesSign : parallelSign;
            }
            ++group.begun;
        }
        if (node.joining != Joining::Part && node.members > 0) {
            if (!open.empty()) {
                text += '(';
            }
            open.push_back({node.joining, node.members, 0});
            continue;
        }
        text += partText(node.milliohms);
        // A part may end its group, and that group the one around it.
        while (!open.empty() && open.back().begun == open.back().members) {
            open.pop_back();
            if (!open.empty()) {
                text += ')';
            }
        }
    }
    return text;
}

std::string PartCode(std::int64_t milliohms)
{
    struct Letter {
        char letter;
        std::int64_t unit;  // milliohms
        std::size_t digits;
    };
    static constexpr std::array<Letter, 4> Letters{{
        {'G', 1'000'000'000'000, 12},
        {'M', 1'000'000'000, 9},
        {'K', 1'000'000, 6},
        {'R', 1'000, 3},
    }};
    // The search stops before R, so every value below the K unit takes R.
    const Letter& chosen =
        *std::find_if(Letters.begin(), Letters.end() - 1, [milliohms](const Letter& l) { return milliohms >= l.unit; });
    const std::int64_t whole = milliohms / chosen.unit;
    // Adding the unit pads the remainder with zeros to the unit's width: 4 700 000 under K gives
    // "1700000", then "700000", trimmed to "7", for "4K7".
    std::string fraction = std::to_string(chosen.unit + milliohms % chosen.unit).substr(1);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::string code = whole > 0 ? std::to_string(whole) : std::string();
    // At least two digits, as IEC 60062 writes 1K0 and R10.
    fraction.resize(std::max(fraction.size(), code.size() < 2 ? 2 - code.size() : 0), '0');
    return code + chosen.letter + fraction;
}

}  // namespace varolis
