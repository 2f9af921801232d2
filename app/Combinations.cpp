#include "app/Combinations.h"

#include "app/ESeries.h"
#include "app/PartsSearch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace varolis {
namespace {

constexpr std::int64_t PartsPerMillion = 1'000'000;
constexpr std::int64_t MicroohmsPerMilliohm = 1'000;

using RankedCombination = RankedAnswer<PartsNetwork>;

// The search for one query. Each kind of network is enumerated by all but
// one of its parts or pairs, and the last is found by a walk over the sorted
// list of parts or of pairs around the value that the target needs from it.
// Every enumeration keeps to the elements whose networks can still come
// within reach (WithinReach), and each walk starts where the one before met
// its list: as an enumeration rises, the value needed moves steadily.
class CombinationSearch {
public:
    CombinationSearch(const PartsQuery& query, std::vector<std::int64_t> parts)
        : target_(static_cast<double>(query.target))
        , exactTarget_{static_cast<std::uint64_t>(query.target), 1}
        , parts_(std::move(parts))
        , best_(query.count, target_)
    {
        for (const std::int64_t part : parts_) {
            keys_.push_back(static_cast<double>(part));
        }
    }

    std::vector<RankedCombination> Run(int maxParts)
    {
        // Fewer parts first: their answers narrow the reach of the larger searches.
        WalkAround(
            keys_, 0, Size(), target_, target_, [this](std::size_t a) { return keys_[a]; }, best_,
            [this](std::size_t a) { Offer(1, [&] { return Part(a); }); }, 0);
        if (maxParts >= 2) {
            TwoParts<Joining::Series>();
            TwoParts<Joining::Parallel>();
        }
        if (maxParts >= 3) {
            ThreeAlike<Joining::Series>();
            ThreeAlike<Joining::Parallel>();
            PartAndPair<Joining::Series, Joining::Parallel>();
            PartAndPair<Joining::Parallel, Joining::Series>();
        }
        if (maxParts >= 4) {
            pairs_ = SortedPairs(parts_);
            for (const PartPair& pair : pairs_) {
                pairKeys_.push_back(pair.value);
            }
            TwoPairs<Joining::Series>();
            TwoPairs<Joining::Parallel>();
            TwoPartsAndPair<Joining::Series, Joining::Parallel>();
            TwoPartsAndPair<Joining::Parallel, Joining::Series>();
        }
        return best_.Take();
    }

private:
    std::size_t Size() const { return parts_.size(); }
    PartsNetwork Part(std::size_t index) const { return SinglePart(parts_[index]); }
    PartsNetwork Pair(std::size_t index) const { return PairNetwork(pairs_[index], parts_); }

    // A network of `partCount` parts, made by `make` only when it may be among the best.
    template <typename Make>
    void Offer(std::size_t partCount, const Make& make)
    {
        if (!best_.MayEnter(partCount)) {
            return;
        }
        PartsNetwork network = make();
        Fraction error = Distance(NetworkValue(network), exactTarget_);
        best_.Offer({std::move(error), partCount, std::move(network)});
    }

    // a + b or a ∥ b, with a ≤ b so that each pair is met once.
    template <Joining joining>
    void TwoParts()
    {
        const auto [first, last] = WithinReach(
            0, Size(), target_, [this](std::size_t b) { return Join<joining>(keys_.front(), keys_[b]); },
            [this](std::size_t b) { return Join<joining>(keys_[b], keys_[b]); }, best_);
        for (std::size_t b = first, hint = 0; b < last; ++b) {
            const double rest = keys_[b];
            hint = WalkAround(
                keys_, 0, b + 1, Needed<joining>(target_, rest), target_,
                [&](std::size_t a) { return Join<joining>(keys_[a], rest); }, best_,
                [&](std::size_t a) { Offer(2, [&] { return Joined(joining, Part(a), Part(b)); }); }, hint);
        }
    }

    // Three parts alike, each network met once: in series the largest part
    // d comes near the value and the others are at most d, in parallel the
    // smallest comes near it and the others are at least d. Enumerates d and
    // the middle part m, and walks the third from m on away from d.
    template <Joining joining>
    void ThreeAlike()
    {
        constexpr bool upward = joining == Joining::Parallel;
        const double far = upward ? keys_.back() : keys_.front();
        // Both bounds come from v(near) and v(far); which is the lower depends on the joining.
        const auto lower = [](double near, double farther) { return upward ? near : farther; };
        const auto upper = [](double near, double farther) { return upward ? farther : near; };
        const auto [firstD, lastD] = WithinReach(
            0, Size(), target_,
            [&](std::size_t d) {
                return lower(Join<joining>(Join<joining>(keys_[d], keys_[d]), keys_[d]),
                             Join<joining>(Join<joining>(keys_[d], far), far));
            },
            [&](std::size_t d) {
                return upper(Join<joining>(Join<joining>(keys_[d], keys_[d]), keys_[d]),
                             Join<joining>(Join<joining>(keys_[d], far), far));
            },
            best_);
        for (std::size_t d = firstD; d < lastD; ++d) {
            const double dValue = keys_[d];
            const auto [firstM, lastM] = WithinReach(
                upward ? d : 0, upward ? Size() : d + 1, target_,
                [&](std::size_t m) {
                    const double pair = Join<joining>(dValue, keys_[m]);
                    return lower(Join<joining>(pair, keys_[m]), Join<joining>(pair, far));
                },
                [&](std::size_t m) {
                    const double pair = Join<joining>(dValue, keys_[m]);
                    return upper(Join<joining>(pair, keys_[m]), Join<joining>(pair, far));
                },
                best_);
            for (std::size_t m = firstM, hint = upward ? Size() : 0; m < lastM; ++m) {
                const double rest = Join<joining>(dValue, keys_[m]);
                hint = WalkAround(
                    keys_, upward ? m : 0, upward ? Size() : m + 1, Needed<joining>(target_, rest), target_,
                    [&](std::size_t t) { return Join<joining>(rest, keys_[t]); }, best_,
                    [&](std::size_t t) {
                        Offer(3, [&] { return Joined(joining, Part(d), Joined(joining, Part(m), Part(t))); });
                    },
                    hint);
            }
        }
    }

    // a + (x ∥ y) with x ≤ y, or a ∥ (x + y) with x ≥ y: the pair lies close
    // to x (from x / 2 up to x, or from x up to 2x), so for each x only the
    // parts a near what the target leaves to it are enumerated, and the walk
    // finds y.
    template <Joining outer, Joining inner>
    void PartAndPair()
    {
        const double smallest = keys_.front();
        const double largest = keys_.back();
        constexpr bool upward = inner == Joining::Parallel;  // y ≥ x
        const auto lowestPair = [&](double x) { return upward ? Join<inner>(x, x) : Join<inner>(x, smallest); };
        const auto highestPair = [&](double x) { return upward ? Join<inner>(x, largest) : Join<inner>(x, x); };
        const auto [firstX, lastX] = WithinReach(
            0, Size(), target_, [&](std::size_t x) { return Join<outer>(smallest, lowestPair(keys_[x])); },
            [&](std::size_t x) { return Join<outer>(largest, highestPair(keys_[x])); }, best_);
        for (std::size_t x = firstX; x < lastX; ++x) {
            const double xValue = keys_[x];
            const double lowest = lowestPair(xValue);
            const double highest = highestPair(xValue);
            const auto [firstA, lastA] = WithinReach(
                0, Size(), target_, [&](std::size_t a) { return Join<outer>(keys_[a], lowest); },
                [&](std::size_t a) { return Join<outer>(keys_[a], highest); }, best_);
            const std::size_t firstY = upward ? x : 0;
            const std::size_t lastY = upward ? Size() : x + 1;
            for (std::size_t a = firstA, hint = lastY; a < lastA; ++a) {
                const double aValue = keys_[a];
                hint = WalkAround(
                    keys_, firstY, lastY, Needed<inner>(Needed<outer>(target_, aValue), xValue), target_,
                    [&](std::size_t y) { return Join<outer>(aValue, Join<inner>(xValue, keys_[y])); }, best_,
                    [&](std::size_t y) {
                        Offer(3, [&] { return Joined(outer, Part(a), Joined(inner, Part(x), Part(y))); });
                    },
                    hint);
            }
        }
    }

    // Two pairs P1 ⊕ P2, P2 at or after P1 in the list so that each is met once.
    template <Joining joining>
    void TwoPairs()
    {
        const std::size_t end = pairKeys_.size();
        const auto [first, last] = WithinReach(
            0, end, target_, [this](std::size_t k) { return Join<joining>(pairKeys_[k], pairKeys_[k]); },
            [&](std::size_t k) { return Join<joining>(pairKeys_[k], pairKeys_.back()); }, best_);
        for (std::size_t k = first, hint = end; k < last; ++k) {
            const double rest = pairKeys_[k];
            hint = WalkAround(
                pairKeys_, k, end, Needed<joining>(target_, rest), target_,
                [&](std::size_t i) { return Join<joining>(pairKeys_[i], rest); }, best_,
                [&](std::size_t i) { Offer(4, [&] { return Joined(joining, Pair(k), Pair(i)); }); }, hint);
        }
    }

    // a ⊕ (b ⊕' P) of two parts and a pair, the joinings unlike (alike, they
    // are two pairs).
    template <Joining outer, Joining inner>
    void TwoPartsAndPair()
    {
        const double smallest = keys_.front();
        const double largest = keys_.back();
        const double smallestPair = pairKeys_.front();
        const double largestPair = pairKeys_.back();
        const auto [firstA, lastA] = WithinReach(
            0, Size(), target_,
            [&](std::size_t a) { return Join<outer>(keys_[a], Join<inner>(smallest, smallestPair)); },
            [&](std::size_t a) { return Join<outer>(keys_[a], Join<inner>(largest, largestPair)); }, best_);
        for (std::size_t a = firstA; a < lastA; ++a) {
            const double aValue = keys_[a];
            const auto [firstB, lastB] = WithinReach(
                0, Size(), target_,
                [&](std::size_t b) { return Join<outer>(aValue, Join<inner>(keys_[b], smallestPair)); },
                [&](std::size_t b) { return Join<outer>(aValue, Join<inner>(keys_[b], largestPair)); }, best_);
            const double leftToB = Needed<outer>(target_, aValue);
            for (std::size_t b = firstB, hint = pairKeys_.size(); b < lastB; ++b) {
                const double bValue = keys_[b];
                hint = WalkAround(
                    pairKeys_, 0, pairKeys_.size(), Needed<inner>(leftToB, bValue), target_,
                    [&](std::size_t i) { return Join<outer>(aValue, Join<inner>(bValue, pairKeys_[i])); }, best_,
                    [&](std::size_t i) {
                        Offer(4, [&] { return Joined(outer, Part(a), Joined(inner, Part(b), Pair(i))); });
                    },
                    hint);
            }
        }
    }

    double target_;
    Fraction exactTarget_;
    std::vector<std::int64_t> parts_;
    std::vector<double> keys_;
    std::vector<PartPair> pairs_;
    std::vector<double> pairKeys_;
    BestAnswers<PartsNetwork> best_;
};

}  // namespace

std::vector<std::int64_t> PartsOfSeries(int series, std::int64_t lowest, std::int64_t highest)
{
    return SeriesMembers(series, lowest, highest);
}

PartsCombination DescribeCombination(const PartsNetwork& network, double tolerancePercent)
{
    const Fraction value = NetworkValue(network);
    // In parts per million; a tolerance of 100 % or more reaches down to 0 Ω.
    const double percent = tolerancePercent > 0.0 ? std::min(tolerancePercent, 100.0) : 0.0;
    const auto tolerance = static_cast<std::uint64_t>(std::llround(percent * (PartsPerMillion / 100)));
    const std::uint64_t perMillion = PartsPerMillion;
    PartsCombination combination;
    combination.milliohms = Rounded(value);
    combination.parts = NetworkParts(network);
    combination.text = NetworkText(network, PartCode, " + ", " || ");
    combination.network = network;
    // Every part of a network raises its value, and all scale alike: the worst
    // case is the value scaled by the parts' lowest and highest factor.
    combination.lowestMicroohms =
        RoundedDown(Scaled(value, MicroohmsPerMilliohm * (perMillion - tolerance), perMillion));
    combination.highestMicroohms =
        RoundedUp(Scaled(value, MicroohmsPerMilliohm * (perMillion + tolerance), perMillion));
    return combination;
}

std::vector<PartsCombination> FindCombinations(const PartsQuery& query)
{
    if (query.target <= 0 || query.target > LargestPartMilliohms || query.count == 0) {
        return {};
    }
    std::vector<std::int64_t> parts = UsableParts(query.values, query.lowest, query.highest, query.leftOut);
    if (parts.empty() || parts.size() > MostPartValues) {
        return {};
    }
    CombinationSearch search(query, std::move(parts));
    const Fraction target{static_cast<std::uint64_t>(query.target), 1};
    std::vector<PartsCombination> combinations;
    for (const RankedCombination& ranked : search.Run(std::clamp(query.maxParts, 1, 4))) {
        PartsCombination combination = DescribeCombination(ranked.key, query.tolerancePercent);
        const double percent = ToDouble(ranked.error) / static_cast<double>(query.target) * 100.0;
        combination.errorPercent = NetworkValue(ranked.key) < target ? -percent : percent;
        combinations.push_back(std::move(combination));
    }
    return combinations;
}

}  // namespace varolis
