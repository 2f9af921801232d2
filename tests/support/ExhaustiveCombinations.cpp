#include "tests/support/ExhaustiveCombinations.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace varolis {
namespace {

using Wide = unsigned __int128;

struct Value {
    Wide numerator;
    Wide denominator;
};

Value InSeries(Value a, Value b)
{
    return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
}

Value InParallel(Value a, Value b)
{
    return {a.numerator * b.numerator, a.numerator * b.denominator + b.numerator * a.denominator};
}

// a / b against c / d (b, d > 0) by their continued fractions: whole parts
// first, then the reciprocals of what remains, with no products to overflow.
int Compare(Wide a, Wide b, Wide c, Wide d)
{
    for (int sign = 1;; sign = -sign) {
        const Wide wholeA = a / b;
        const Wide wholeC = c / d;
        if (wholeA != wholeC) {
            return wholeA < wholeC ? -sign : sign;
        }
        const Wide restA = a % b;
        const Wide restC = c % d;
        if (restA == 0 || restC == 0) {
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
    return std::ldexp(static_cast<double>(static_cast<std::uint64_t>(value >> 64)), 64) +
           static_cast<double>(static_cast<std::uint64_t>(value));
}

// The best networks considered so far.
class Ranking {
public:
    Ranking(std::size_t count, std::int64_t target) : count_(count), target_(static_cast<Wide>(target)) { }

    // `network()` makes the network; it is called only when it is needed.
    template <typename MakeNetwork>
    void Consider(Value value, std::size_t partCount, const MakeNetwork& network)
    {
        const Wide scaledTarget = target_ * value.denominator;
        Kept candidate{value.numerator > scaledTarget ? value.numerator - scaledTarget : scaledTarget - value.numerator,
                       value.denominator,
                       partCount,
                       {},
                       0.0};
        candidate.approximate = ToDouble(candidate.error) / ToDouble(candidate.denominator);
        // A first look in doubles, with a margin a billion times their rounding.
        if (count_ == 0 || (kept_.size() == count_ &&
                            candidate.approximate > kept_.back().approximate * (1 + 1e-6) + 1e-6 * ToDouble(target_))) {
            return;
        }
        const auto before = [&candidate, &network](Kept& kept) {
            const int order = Compare(candidate.error, candidate.denominator, kept.error, kept.denominator);
            if (order != 0 || candidate.partCount != kept.partCount) {
                return order != 0 ? order < 0 : candidate.partCount < kept.partCount;
            }
            if (candidate.network.empty()) {
                candidate.network = network();
            }
            return candidate.network < kept.network;
        };
        const auto at = std::find_if(kept_.begin(), kept_.end(), before);
        if (at == kept_.end() && kept_.size() == count_) {
            return;
        }
        if (candidate.network.empty()) {
            candidate.network = network();
        }
        if (std::find_if(kept_.begin(), kept_.end(),
                         [&](const Kept& kept) { return kept.network == candidate.network; }) != kept_.end()) {
            throw std::logic_error("the exhaustive search met a network twice");
        }
        kept_.insert(at, std::move(candidate));
        if (kept_.size() > count_) {
            kept_.pop_back();
        }
    }

    std::vector<PartsNetwork> Networks() const
    {
        std::vector<PartsNetwork> networks;
        for (const Kept& kept : kept_) {
            networks.push_back(kept.network);
        }
        return networks;
    }

private:
    struct Kept {
        Wide error;  // |value − target| = error / denominator
        Wide denominator;
        std::size_t partCount;
        PartsNetwork network;
        double approximate;
    };
    std::size_t count_;
    Wide target_;
    std::vector<Kept> kept_;  // best first
};

}  // namespace

std::vector<PartsNetwork> ExhaustiveCombinations(const std::vector<std::int64_t>& parts, std::int64_t target,
                                                 int maxParts, std::size_t count)
{
    using enum Joining;
    maxParts = std::clamp(maxParts, 1, 4);
    if (target > LargestExhaustiveTarget[maxParts] ||
        std::any_of(parts.begin(), parts.end(),
                    [maxParts](std::int64_t part) { return part <= 0 || part > LargestExhaustivePart[maxParts]; }) ||
        !std::is_sorted(parts.begin(), parts.end()) || std::adjacent_find(parts.begin(), parts.end()) != parts.end()) {
        throw std::logic_error("outside the exhaustive search's reach");
    }
    Ranking ranking(count, target);
    const std::size_t n = parts.size();
    const auto value = [&parts](std::size_t i) { return Value{static_cast<Wide>(parts[i]), 1}; };
    const auto part = [&parts](std::size_t i) { return SinglePart(parts[i]); };
    const auto pair = [&](Joining joining, std::size_t a, std::size_t b) { return Joined(joining, part(a), part(b)); };

    for (std::size_t a = 0; a < n; ++a) {
        ranking.Consider(value(a), 1, [&] { return part(a); });
    }
    // Pairs a ≤ b, in both joinings.
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t b = 0; b < n && maxParts >= 2; ++b) {
        for (std::size_t a = 0; a <= b; ++a) {
            pairs.emplace_back(a, b);
            ranking.Consider(InSeries(value(a), value(b)), 2, [&] { return pair(Series, a, b); });
            ranking.Consider(InParallel(value(a), value(b)), 2, [&] { return pair(Parallel, a, b); });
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

    for (const Joining joining : {Series, Parallel}) {
        // a ⊕ b ⊕ c with a ≤ b ≤ c, and a ⊕ (b ⊕' c) with b ≤ c.
        for (std::size_t i = 0; i < pairs.size() && maxParts >= 3; ++i) {
            const auto [b, c] = pairs[i];
            for (std::size_t a = 0; a <= b; ++a) {
                ranking.Consider(join(joining, value(a), pairValue(joining, i)), 3,
                                 [&] { return Joined(joining, part(a), pairNetwork(joining, i)); });
            }
            for (std::size_t a = 0; a < n; ++a) {
                ranking.Consider(join(joining, value(a), pairValue(other(joining), i)), 3,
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
                    ranking.Consider(join(joining, value(a), inner), 4, [&] {
                        return Joined(joining, part(a), Joined(other(joining), part(b), pairNetwork(joining, i)));
                    });
                    if (b <= c) {
                        const Value alike = join(other(joining), value(b), pairValue(other(joining), i));
                        ranking.Consider(join(joining, value(a), alike), 4, [&] {
                            return Joined(joining, part(a),
                                          Joined(other(joining), part(b), pairNetwork(other(joining), i)));
                        });
                    }
                }
            }
            // a ⊕ b ⊕ (c ⊕' d) with a ≤ b, and a ⊕ b ⊕ c ⊕ d with a ≤ b ≤ c ≤ d.
            for (std::size_t j = 0; j < pairs.size(); ++j) {
                const auto [a, b] = pairs[j];
                ranking.Consider(join(joining, pairValue(joining, j), pairValue(other(joining), i)), 4, [&] {
                    return Joined(joining, pairNetwork(joining, j), pairNetwork(other(joining), i));
                });
                if (b <= c) {
                    ranking.Consider(join(joining, pairValue(joining, j), pairValue(joining, i)), 4,
                                     [&] { return Joined(joining, pairNetwork(joining, j), pairNetwork(joining, i)); });
                }
                // (a ⊕' b) ⊕ (c ⊕' d) with pair j at or before pair i.
                if (j <= i) {
                    ranking.Consider(join(joining, pairValue(other(joining), j), pairValue(other(joining), i)), 4, [&] {
                        return Joined(joining, pairNetwork(other(joining), j), pairNetwork(other(joining), i));
                    });
                }
            }
        }
    }
    return ranking.Networks();
}

}  // namespace varolis
