// What the standard-parts search (app/Combinations.h) and the divider
// (app/Divider.h) share: the parts a query may use, every pair of them sorted
// by value, the walk outward from where a sorted list meets its target, and
// the best answers found so far.
//
// The walk steers by doubles and the answers are ranked by exact fractions.
// A double strays from the exact value by a few units in the last place, so
// the walk goes on while an element is within the reach of the worst answer
// kept plus a margin ten million times wider than that (a billionth of the
// target): every element that could be among the best is offered, and the
// exact ranking decides.
#pragma once

#include "app/Fraction.h"
#include "app/PartsNetwork.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace varolis {

// The values a search may use: positive, up to LargestPartMilliohms, from
// `lowest` to `highest`, none of `leftOut`; ascending and distinct.
std::vector<std::int64_t> UsableParts(const std::vector<std::int64_t>& values, std::int64_t lowest,
                                      std::int64_t highest, const std::vector<std::int64_t>& leftOut);

// Two parts of a list, by their indices (first ≤ second), in series or in
// parallel; for a divider's leg of one part, joined Part (first = second).
struct PartPair {
    double value = 0.0;
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    Joining joining = Joining::Series;
};

// Every pair of the parts in series and in parallel, by value; for at most
// MostPartValues parts.
std::vector<PartPair> SortedPairs(const std::vector<std::int64_t>& parts);

// The pair as a network.
PartsNetwork PairNetwork(const PartPair& pair, const std::vector<std::int64_t>& parts);

// Two values (or approximations) in series or in parallel.
template <Joining joining>
double Join(double a, double b)
{
    return joining == Joining::Series ? a + b : a * b / (a + b);
}

// What a value must be to make `target` when joined to `rest`; infinite when
// nothing can (in parallel, the rest must exceed the target).
template <Joining joining>
double Needed(double target, double rest)
{
    if (joining == Joining::Series) {
        return target - rest;
    }
    return rest > target ? rest * target / (rest - target) : std::numeric_limits<double>::infinity();
}

// An answer found: how far it lies from the target, exactly, how many parts
// it takes, and what it is (a network, or a divider's lower and upper legs),
// which orders the answers that are otherwise equal.
template <typename Key>
struct RankedAnswer {
    Fraction error;
    std::size_t partCount = 0;
    Key key;

    bool operator<(const RankedAnswer& other) const
    {
        if (const auto order = error <=> other.error; order != 0) {
            return order < 0;
        }
        if (partCount != other.partCount) {
            return partCount < other.partCount;
        }
        return key < other.key;
    }
};

// The `count` best answers offered so far, by the answers' order, without
// repeats.
template <typename Key>
class BestAnswers {
public:
    using Answer = RankedAnswer<Key>;

    // `scale`: the size of the target, for the margin.
    BestAnswers(std::size_t count, double scale) : count_(count), scale_(scale) { }

    // How far from the target (by the walk's doubles) an element may lie and
    // still be offered.
    double Reach() const { return reach_; }

    // Whether an answer of `partCount` parts may still enter, before its
    // distance is known: not when the answers kept all meet the target
    // exactly and the worst takes fewer parts. Many networks meet a target
    // that lies on a series exactly; this turns most of them away unmade.
    bool MayEnter(std::size_t partCount) const { return !WorstIsExact() || partCount <= kept_.rbegin()->partCount; }

    // The same, when the answer's key is known too.
    bool MayEnter(std::size_t partCount, const Key& key) const
    {
        if (!WorstIsExact()) {
            return true;
        }
        const Answer& worst = *kept_.rbegin();
        return partCount < worst.partCount || (partCount == worst.partCount && key < worst.key);
    }

    void Offer(Answer&& answer)
    {
        if (count_ == 0 || (kept_.size() == count_ && !(answer < *kept_.rbegin()))) {
            return;
        }
        kept_.insert(std::move(answer));
        if (kept_.size() > count_) {
            kept_.erase(std::prev(kept_.end()));
        }
        if (kept_.size() == count_) {
            const double worst = ToDouble(kept_.rbegin()->error);
            reach_ = worst + Margin * (scale_ + worst);
        }
    }

    // The answers, best first.
    std::vector<Answer> Take()
    {
        return {std::make_move_iterator(kept_.begin()), std::make_move_iterator(kept_.end())};
    }

private:
    bool WorstIsExact() const
    {
        return count_ > 0 && kept_.size() == count_ && kept_.rbegin()->error.numerator == WideUnsigned(0);
    }

    static constexpr double Margin = 1e-9;
    std::set<Answer> kept_;
    std::size_t count_;
    double scale_;
    double reach_ = std::numeric_limits<double>::infinity();
};

// The first of keys[first] … keys[last − 1] (ascending) at or above `key`,
// or `last`: found by galloping from `hint`, so that a search for a key near
// the last one's takes a few steps.
std::size_t FirstAtOrAbove(std::span<const double> keys, std::size_t first, std::size_t last, double key,
                           std::size_t hint);

// Offers the elements first … last − 1 of a sorted list nearest the key
// `needed`, outward on both sides, while the network they make (whose value
// `valueAt(i)` rises with the key) stays within the reach of `best` around
// `target`. Returns where the needed key meets the list: the hint for a next
// walk to a key nearby.
template <typename ValueAt, typename OfferAt, typename Key>
std::size_t WalkAround(std::span<const double> keys, std::size_t first, std::size_t last, double needed, double target,
                       const ValueAt& valueAt, const BestAnswers<Key>& best, const OfferAt& offerAt, std::size_t hint)
{
    const std::size_t meeting = FirstAtOrAbove(keys, first, last, needed, hint);
    for (std::size_t i = meeting; i-- > first && target - valueAt(i) <= best.Reach();) {
        offerAt(i);
    }
    for (std::size_t i = meeting; i < last && valueAt(i) - target <= best.Reach(); ++i) {
        offerAt(i);
    }
    return meeting;
}

// The elements first … last − 1 of an enumeration whose networks can still
// come within reach of the target: the least and the most that the networks
// of element i can be, `lowestAt(i)` and `highestAt(i)`, both rise with i.
template <typename LowestAt, typename HighestAt, typename Key>
std::pair<std::size_t, std::size_t> WithinReach(std::size_t first, std::size_t last, double target,
                                                const LowestAt& lowestAt, const HighestAt& highestAt,
                                                const BestAnswers<Key>& best)
{
    const double reach = best.Reach();
    std::size_t begin = first;
    for (std::size_t high = last; begin < high;) {
        const std::size_t middle = begin + (high - begin) / 2;
        if (highestAt(middle) < target - reach) {
            begin = middle + 1;
        } else {
            high = middle;
        }
    }
    std::size_t end = begin;
    for (std::size_t high = last; end < high;) {
        const std::size_t middle = end + (high - end) / 2;
        if (lowestAt(middle) <= target + reach) {
            end = middle + 1;
        } else {
            high = middle;
        }
    }
    return {begin, end};
}

}  // namespace varolis
