/*
 * Searches by brute force for the networks of up to four parts, and the two-leg voltage dividers,
 * whose values come closest to a target, using exact unsigned 128-bit fractions. Values are built
 * with InSeries and InParallel, and each value's exact distance from the target goes to a Ranking.
 * The Ranking keeps the best `count` answers, ordered by distance, then part count, then key.
 * Ordering rules on indices offer each network shape once, and Ranking throws logic_error if it
 * meets a kept answer again. CheckReach throws when parts or targets exceed the limits looked up
 * for the search's size.
 */
#include "tests/support/ExhaustiveCombinations.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace varolis {
namespace {

using Wide = unsigned __int128;

// An exact fraction, never reduced; a part is its number over 1.
struct Value {
    Wide numerator;
    Wide denominator;
};

Value InSeries(Value a, Value b)
{
    // a/b + c/d = (ad + cb)/bd; e.g. 100 and 220 in series give 320/1.
    return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
}

Value InParallel(Value a, Value b)
{
    // Product over sum gives ac/(ad + cb); e.g. two parts of 100 give 10000/200, that is 50.
    return {a.numerator * b.numerator, a.numerator * b.denominator + b.numerator * a.denominator};
}

// a / b against c / d (b, d > 0) by their continued fractions: whole parts
// first, then the reciprocals of what remains, with no products to overflow.
int Compare(Wide a, Wide b, Wide c, Wide d)
{
    // Taking reciprocals reverses the order, hence the flipping sign. E.g. for 7/3 against 5/2 the
    // whole parts are 2 and 2 and the rests 1 and 1; next comes 3/1 against 2/1, and 3 > 2 with
    // sign −1 returns −1, so 7/3 < 5/2. The denominators shrink as in Euclid's algorithm, so the
    // loop ends.
    for (int sign = 1;; sign = -sign) {
        const Wide wholeA = a / b;
        const Wide wholeC = c / d;
        if (wholeA != wholeC) {
            return wholeA < wholeC ? -sign : sign;
        }
        const Wide restA = a % b;
        const Wide restC = c % d;
        if (restA == 0 || restC == 0) {
            // A zero rest means that side equals its whole part, so that side is the smaller
            // unless both rests are zero.
            return restA == restC ? 0 : restA == 0 ? -sign : sign;
        }
        // restA / b against restC / d is d / restC against b / restA: the
        // reciprocals, in the other order.
        a = b;
        b = restA;
        c = d;
        d = restC;
    }
}

double ToDouble(Wide value)
{
    // Values past 2^53 round; only Ranking's pruning estimate uses this.
    return static_cast<double>(value);
}

// |numerator / denominator − other / otherDenominator|.
Value DistanceFrom(Wide numerator, Wide denominator, Wide other, Wide otherDenominator)
{
    const Wide a = numerator * otherDenominator;
    const Wide b = other * denominator;
    // The subtraction runs in whichever order keeps the unsigned result non-negative; the result
    // is left unreduced.
    return {a > b ? a - b : b - a, denominator * otherDenominator};
}

// The best answers considered so far: by their distance from the target, then
// their number of parts, then their key (a network, or a divider's legs).
template <typename Key>
class Ranking {
public:
    // `scale`: the size of the target, for the margin of the first look.
    Ranking(std::size_t count, double scale) : count_(count), scale_(scale) { }

    // `makeKey()` makes the answer's key; it is called only when it is needed.
    template <typename MakeKey>
    void Consider(Value distance, std::size_t partCount, const MakeKey& makeKey)
    {
        // A first look in doubles, with a margin a billion times their rounding.
        const double approximate = ToDouble(distance.numerator) / ToDouble(distance.denominator);
        // With count zero nothing is ever kept. When the list is full, a candidate whose estimate
        // clearly exceeds the worst kept one is dropped without exact work; the margin stops
        // rounding from dropping one that is exactly better or tied.
        if (count_ == 0 ||
            (kept_.size() == count_ && approximate > kept_.back().approximate * (1 + 1e-6) + 1e-6 * scale_)) {
            return;
        }
        Kept candidate{distance, partCount, {}, approximate, false};
        // The key is built at most once, and only when a full tie on distance and part count, or
        // the insertion itself, needs it.
        const auto made = [&candidate, &makeKey]() -> const Key& {
            if (!candidate.made) {
                candidate.key = makeKey();
                candidate.made = true;
            }
            return candidate.key;
        };
        // True when the candidate ranks ahead of a kept answer; the first such answer marks where
        // inserting keeps kept_ best first.
        const auto before = [&](const Kept& kept) {
            const int order = Compare(candidate.distance.numerator, candidate.distance.denominator,
                                      kept.distance.numerator, kept.distance.denominator);
            if (order != 0 || candidate.partCount != kept.partCount) {
                return order != 0 ? order < 0 : candidate.partCount < kept.partCount;
            }
            return made() < kept.key;
        };
        const auto at = std::find_if(kept_.begin(), kept_.end(), before);
        // A candidate that would land past the end of a full list would be pushed out at once, so
        // its key is never built.
        if (at == kept_.end() && kept_.size() == count_) {
            return;
        }
        const Key& key = made();
        // Only answers still kept are checked for a repeat.
        if (std::any_of(kept_.begin(), kept_.end(), [&key](const Kept& kept) { return kept.key == key; })) {
            throw std::logic_error("the exhaustive search met an answer twice");
        }
        kept_.insert(at, std::move(candidate));
        if (kept_.size() > count_) {
            kept_.pop_back();
        }
    }

    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const Kept& kept : kept_) {
            keys.push_back(kept.key);
        }
        return keys;
    }

private:
    struct Kept {
        Value distance;
        std::size_t partCount;
        Key key;
        // approximate holds the distance in doubles for the pruning check; made records whether
        // key has been built yet.
        double approximate;
        bool made;
    };
    std::size_t count_;
    double scale_;
    std::vector<Kept> kept_;  // best first
};

// Parts and a target (or the largest voltage) within the reach of the
// reference, the parts ascending and distinct.
void CheckReach(const std::vector<std::int64_t>& parts, std::int64_t largestPart, std::int64_t target,
                std::int64_t largestTarget)
{
    // Parts must lie in 1..largestPart and be strictly ascending, with no equal neighbours; the
    // target must lie in 1..largestTarget.
    if (target <= 0 || target > largestTarget ||
        std::any_of(parts.begin(), parts.end(),
                    [largestPart](std::int64_t part) { return part <= 0 || part > largestPart; }) ||
        !std::is_sorted(parts.begin(), parts.end()) || std::adjacent_find(parts.begin(), parts.end()) != parts.end()) {
        throw std::logic_error("outside the exhaustive search's reach");
    }
}

}  // namespace

std::vector<PartsNetwork> ExhaustiveCombinations(const std::vector<std::int64_t>& parts, std::int64_t target,
                                                 int maxParts, std::size_t count)
{
    using enum Joining;
    // Counts below one become one and above four become four, and that size picks the limits; e.g.
    // maxParts 7 uses LargestExhaustivePart[4].
    maxParts = std::clamp(maxParts, 1, 4);
    CheckReach(parts, LargestExhaustivePart[maxParts], target, LargestExhaustiveTarget[maxParts]);
    Ranking<PartsNetwork> combinations(count, static_cast<double>(target));
    const auto consider = [&combinations, target](Value value, std::size_t partCount, const auto& network) {
        combinations.Consider(DistanceFrom(value.numerator, value.denominator, static_cast<Wide>(target), 1), partCount,
                              network);
    };
    const std::size_t n = parts.size();
    const auto value = [&parts](std::size_t i) { return Value{static_cast<Wide>(parts[i]), 1}; };
    const auto part = [&parts](std::size_t i) { return SinglePart(parts[i]); };
    const auto pair = [&](Joining joining, std::size_t a, std::size_t b) { return Joined(joining, part(a), part(b)); };

    for (std::size_t a = 0; a < n; ++a) {
        consider(value(a), 1, [&] { return part(a); });
    }
    // Pairs a ≤ b, in both joinings.
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    // The pairs a ≤ b, where a part may be used twice, are stored in order of b and then a; the
    // three- and four-part shapes below reuse them by index.
    for (std::size_t b = 0; b < n && maxParts >= 2; ++b) {
        for (std::size_t a = 0; a <= b; ++a) {
            pairs.emplace_back(a, b);
            consider(InSeries(value(a), value(b)), 2, [&] { return pair(Series, a, b); });
            consider(InParallel(value(a), value(b)), 2, [&] { return pair(Parallel, a, b); });
        }
    }
    const auto pairValue = [&](Joining joining, std::size_t i) {
        const auto [a, b] = pairs[i];
        return joining == Series ? InSeries(value(a), value(b)) : InParallel(value(a), value(b));
    };
    const auto pairNetwork = [&](Joining joining, std::size_t i) {
        return pair(joining, pairs[i].first, pairs[i].second);
    };
    const auto other = [](Joining joining) { return joining == Series ? Parallel : Series; };
    const auto join = [](Joining joining, Value a, Value b) {
        return joining == Series ? InSeries(a, b) : InParallel(a, b);
    };

    // ⊕' is always the opposite of the outer joining ⊕, so each pass also yields the mirrored
    // shapes.
    for (const Joining joining : {Series, Parallel}) {
        // a ⊕ b ⊕ c with a ≤ b ≤ c, and a ⊕ (b ⊕' c) with b ≤ c.
        for (std::size_t i = 0; i < pairs.size() && maxParts >= 3; ++i) {
            const auto [b, c] = pairs[i];
            // a ≤ b ≤ c lists each alike-joined trio once, since reordering it keeps its value; in
            // the mixed shape below, a stands apart from the pair and runs over every part.
            for (std::size_t a = 0; a <= b; ++a) {
                consider(join(joining, value(a), pairValue(joining, i)), 3,
                         [&] { return Joined(joining, part(a), pairNetwork(joining, i)); });
            }
            for (std::size_t a = 0; a < n; ++a) {
                consider(join(joining, value(a), pairValue(other(joining), i)), 3,
                         [&] { return Joined(joining, part(a), pairNetwork(other(joining), i)); });
            }
        }
        if (maxParts < 4) {
            continue;
        }
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const auto [c, d] = pairs[i];
            for (std::size_t a = 0; a < n; ++a) {
                for (std::size_t b = 0; b < n; ++b) {
                    // a ⊕ (b ⊕' (c ⊕ d)) and a ⊕ (b ⊕' (c ⊕' d)) with b ≤ c.
                    const Value inner = join(other(joining), value(b), pairValue(joining, i));
                    // a and b play different roles here, so both run over every part.
                    consider(join(joining, value(a), inner), 4, [&] {
                        return Joined(joining, part(a), Joined(other(joining), part(b), pairNetwork(joining, i)));
                    });
                    // b ≤ c ≤ d makes the three inner parts an alike-joined chain, listed once.
                    if (b <= c) {
                        const Value alike = join(other(joining), value(b), pairValue(other(joining), i));
                        consider(join(joining, value(a), alike), 4, [&] {
                            return Joined(joining, part(a),
                                          Joined(other(joining), part(b), pairNetwork(other(joining), i)));
                        });
                    }
                }
            }
            // a ⊕ b ⊕ (c ⊕' d) with a ≤ b, and a ⊕ b ⊕ c ⊕ d with a ≤ b ≤ c ≤ d.
            for (std::size_t j = 0; j < pairs.size(); ++j) {
                const auto [a, b] = pairs[j];
                consider(join(joining, pairValue(joining, j), pairValue(other(joining), i)), 4,
                         [&] { return Joined(joining, pairNetwork(joining, j), pairNetwork(other(joining), i)); });
                // Pair j = (a, b) and pair i = (c, d) with b ≤ c give a ≤ b ≤ c ≤ d, so each
                // alike-joined set of four appears once.
                if (b <= c) {
                    consider(join(joining, pairValue(joining, j), pairValue(joining, i)), 4,
                             [&] { return Joined(joining, pairNetwork(joining, j), pairNetwork(joining, i)); });
                }
                // (a ⊕' b) ⊕ (c ⊕' d) with pair j at or before pair i.
                if (j <= i) {
                    consider(join(joining, pairValue(other(joining), j), pairValue(other(joining), i)), 4, [&] {
                        return Joined(joining, pairNetwork(other(joining), j), pairNetwork(other(joining), i));
                    });
                }
            }
        }
    }
    return combinations.Keys();
}

std::vector<std::pair<PartsNetwork, PartsNetwork>>
ExhaustiveDividers(const std::vector<std::int64_t>& parts, std::int64_t inputMicrovolts, std::int64_t outputMicrovolts,
                   std::int64_t lowestTotal, std::int64_t highestTotal, int maxPartsPerLeg, std::size_t count)
{
    CheckReach(parts, LargestExhaustiveDividerPart, inputMicrovolts, LargestExhaustiveInput);
    // The output must lie strictly between zero and the input; otherwise the function throws.
    if (outputMicrovolts <= 0 || outputMicrovolts >= inputMicrovolts) {
        throw std::logic_error("no divider gives that output");
    }
    struct Leg {
        Value value;
        PartsNetwork network;
        std::size_t partCount;
    };
    std::vector<Leg> legs;
    // Legs are each part alone and, when maxPartsPerLeg is at least 2, each pair a ≤ b in series
    // and in parallel, so n parts give n + n(n + 1) legs.
    for (std::size_t b = 0; b < parts.size(); ++b) {
        const Value part{static_cast<Wide>(parts[b]), 1};
        legs.push_back({part, SinglePart(parts[b]), 1});
        for (std::size_t a = 0; a < b + 1 && maxPartsPerLeg >= 2; ++a) {
            const Value other{static_cast<Wide>(parts[a]), 1};
            for (const Joining joining : {Joining::Series, Joining::Parallel}) {
                legs.push_back({joining == Joining::Series ? InSeries(other, part) : InParallel(other, part),
                                Joined(joining, SinglePart(parts[a]), SinglePart(parts[b])), 2});
            }
        }
    }
    using Legs = std::pair<PartsNetwork, PartsNetwork>;  // lower, upper
    // The distance here is a ratio, so the pruning margin scales with output over input.
    Ranking<Legs> dividers(count, static_cast<double>(outputMicrovolts) / static_cast<double>(inputMicrovolts));
    // value against a bound; both products stay below 2^126 within the reach.
    const auto within = [](Value value, std::int64_t bound) {
        // Negative bounds count as zero; the result is −1, 0 or 1 as the value lies below, at or
        // above the bound.
        const Wide scaled = static_cast<Wide>(std::max<std::int64_t>(bound, 0)) * value.denominator;
        return value.numerator < scaled ? -1 : value.numerator > scaled ? 1 : 0;
    };
    // Every ordered pair of legs is tried, including a leg paired with itself.
    for (const Leg& upper : legs) {
        for (const Leg& lower : legs) {
            const Value total = InSeries(upper.value, lower.value);
            // Totals outside lowestTotal..highestTotal are skipped; both ends count as inside.
            if (within(total, lowestTotal) < 0 || within(total, highestTotal) > 0) {
                continue;
            }
            // R2 / (R1 + R2) against output / input.
            const Wide share = lower.value.numerator * upper.value.denominator;
            const Wide whole = upper.value.numerator * lower.value.denominator + share;
            const Value distance =
                DistanceFrom(share, whole, static_cast<Wide>(outputMicrovolts), static_cast<Wide>(inputMicrovolts));
            // Keys are held as (lower, upper), so ties on distance and part count are broken by
            // the lower leg's network first.
            dividers.Consider(distance, upper.partCount + lower.partCount, [&] {
                return Legs{lower.network, upper.network};
            });
        }
    }
    std::vector<std::pair<PartsNetwork, PartsNetwork>> answers;
    // The answers come back best first, as (upper, lower).
    for (const auto& [lower, upper] : dividers.Keys()) {
        answers.emplace_back(upper, lower);
    }
    return answers;
}

}  // namespace varolis
