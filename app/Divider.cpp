#include "app/Divider.h"

#include "app/PartsSearch.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace varolis {
namespace {

constexpr double Widening = 1e-9;  // of the total range, for the doubles that find it

// A leg is one part (joining Part) or a pair of parts of the list, by the
// parts' indices. Ordered by joining and indices, legs come in the order of
// their networks (PartsNetwork): one part before pairs, by value.
using LegKey = std::tuple<Joining, std::uint16_t, std::uint16_t>;

LegKey KeyOf(const PartPair& leg)
{
    return {leg.joining, leg.first, leg.second};
}

// Lower and upper leg.
using RankedDivider = RankedAnswer<std::pair<LegKey, LegKey>>;

struct Measures {
    Fraction ratio;  // R2 / (R1 + R2)
    Fraction total;  // R1 + R2
};

Measures Measure(const Fraction& r1, const Fraction& r2)
{
    const WideUnsigned lowerShare = r2.numerator * r1.denominator;
    const WideUnsigned total = r1.numerator * r2.denominator + lowerShare;
    return {{lowerShare, total}, {total, r1.denominator * r2.denominator}};
}

// The search for one query: each lower leg R2 walks the upper legs R1 that
// keep the total in range, outward from the one the ratio needs. A leg is
// valued and compared without making its network, for the many dividers that
// meet a ratio exactly.
class DividerSearch {
public:
    DividerSearch(const DividerQuery& query, std::vector<std::int64_t> parts)
        : query_(query)
        , ratio_(static_cast<double>(query.outputMicrovolts) / static_cast<double>(query.inputMicrovolts))
        , exactRatio_{static_cast<std::uint64_t>(query.outputMicrovolts),
                      static_cast<std::uint64_t>(query.inputMicrovolts)}
        , parts_(std::move(parts))
        , best_(query.count, ratio_)
    {
        if (query.maxPartsPerLeg >= 2) {
            legs_ = SortedPairs(parts_);
        }
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            const auto index = static_cast<std::uint16_t>(i);
            legs_.push_back({static_cast<double>(parts_[i]), index, index, Joining::Part});
        }
        std::sort(legs_.begin(), legs_.end(), [](const PartPair& a, const PartPair& b) { return a.value < b.value; });
        for (const PartPair& leg : legs_) {
            keys_.push_back(leg.value);
        }
    }

    // The leg of a key, as a network and by its value.
    PartsNetwork Network(const LegKey& key) const
    {
        const auto [joining, first, second] = key;
        return joining == Joining::Part ? SinglePart(parts_[first])
                                        : Joined(joining, SinglePart(parts_[first]), SinglePart(parts_[second]));
    }

    Fraction Value(const LegKey& key) const
    {
        const auto [joining, first, second] = key;
        const auto a = static_cast<std::uint64_t>(parts_[first]);
        const auto b = static_cast<std::uint64_t>(parts_[second]);
        switch (joining) {
        case Joining::Part:
            return {a, 1};
        case Joining::Series:
            return {WideUnsigned(a) + b, 1};
        case Joining::Parallel:
            break;
        }
        return {WideUnsigned(a) * b, WideUnsigned(a) + b};
    }

    std::vector<RankedDivider> Run()
    {
        const double lowestTotal = static_cast<double>(std::max<std::int64_t>(query_.lowestTotal, 0));
        const double highestTotal = static_cast<double>(query_.highestTotal);
        // The lower legs in the order of their keys, which is the order of the
        // answers that meet the ratio equally: once the best are found, a
        // later leg cannot displace them and its dividers are turned away unmeasured.
        std::vector<PartPair> lowerLegs = legs_;
        std::sort(lowerLegs.begin(), lowerLegs.end(),
                  [](const PartPair& a, const PartPair& b) { return KeyOf(a) < KeyOf(b); });
        std::size_t hint = 0;
        for (const PartPair& lowerLeg : lowerLegs) {
            const double lower = lowerLeg.value;
            const auto firstUpper = static_cast<std::size_t>(
                std::lower_bound(keys_.begin(), keys_.end(), (lowestTotal - lower) * (1 - Widening)) - keys_.begin());
            const auto lastUpper = static_cast<std::size_t>(
                std::upper_bound(keys_.begin(), keys_.end(), (highestTotal - lower) * (1 + Widening)) - keys_.begin());
            if (firstUpper >= lastUpper) {
                continue;
            }
            // The ratio falls as R1 rises: the walk follows its negative.
            hint = WalkAround(
                keys_, firstUpper, lastUpper, lower * (1 - ratio_) / ratio_, -ratio_,
                [&](std::size_t i) { return -lower / (keys_[i] + lower); }, best_,
                [&](std::size_t i) { Offer(KeyOf(legs_[i]), KeyOf(lowerLeg)); }, hint);
        }
        return best_.Take();
    }

private:
    void Offer(const LegKey& upper, const LegKey& lower)
    {
        const auto parts = [](const LegKey& key) { return std::get<Joining>(key) == Joining::Part ? 1u : 2u; };
        const std::size_t partCount = parts(upper) + parts(lower);
        if (!best_.MayEnter(partCount, {lower, upper})) {
            return;
        }
        const Measures measures = Measure(Value(upper), Value(lower));
        if (measures.total < Fraction{static_cast<std::uint64_t>(std::max<std::int64_t>(query_.lowestTotal, 0)), 1} ||
            measures.total > Fraction{static_cast<std::uint64_t>(query_.highestTotal), 1}) {
            return;
        }
        best_.Offer({Distance(measures.ratio, exactRatio_), partCount, {lower, upper}});
    }

    const DividerQuery& query_;
    double ratio_;
    Fraction exactRatio_;
    std::vector<std::int64_t> parts_;
    std::vector<PartPair> legs_;
    std::vector<double> keys_;
    BestAnswers<std::pair<LegKey, LegKey>> best_;
};

}  // namespace

std::vector<DividerPair> FindDividers(const DividerQuery& query)
{
    if (query.inputMicrovolts <= 0 || query.outputMicrovolts <= 0 || query.outputMicrovolts >= query.inputMicrovolts ||
        query.count == 0 || query.highestTotal < std::max<std::int64_t>(query.lowestTotal, 0)) {
        return {};
    }
    std::vector<std::int64_t> parts = UsableParts(query.values, query.lowest, query.highest, query.leftOut);
    if (parts.empty() || parts.size() > MostPartValues) {
        return {};
    }
    DividerSearch search(query, std::move(parts));
    const Fraction wanted{static_cast<std::uint64_t>(query.outputMicrovolts),
                          static_cast<std::uint64_t>(query.inputMicrovolts)};
    const double input = static_cast<double>(query.inputMicrovolts);
    const double wantedRatio = ToDouble(wanted);
    const double tolerance = query.tolerancePercent > 0.0 ? std::min(query.tolerancePercent, 100.0) / 100 : 0.0;
    std::vector<DividerPair> dividers;
    for (const RankedDivider& ranked : search.Run()) {
        const auto& [lowerKey, upperKey] = ranked.key;
        const PartsNetwork upper = search.Network(upperKey);
        const PartsNetwork lower = search.Network(lowerKey);
        const Measures measures = Measure(search.Value(upperKey), search.Value(lowerKey));
        DividerPair divider;
        divider.upper = DescribeCombination(upper, query.tolerancePercent);
        divider.lower = DescribeCombination(lower, query.tolerancePercent);
        divider.ratio = ToDouble(measures.ratio);
        const double percent = ToDouble(ranked.error) / wantedRatio * 100;
        divider.errorPercent = measures.ratio < wanted ? -percent : percent;
        divider.outputMicrovolts = input * divider.ratio;
        divider.currentMicroamps = input / ToDouble(measures.total) * 1'000;  // µV / mΩ = mA
        const double r1 = ToDouble(NetworkValue(upper));
        const double r2 = ToDouble(NetworkValue(lower));
        const auto output = [input](double upper, double lower) { return input * lower / (upper + lower); };
        divider.lowestOutputMicrovolts = output(r1 * (1 + tolerance), r2 * (1 - tolerance));
        divider.highestOutputMicrovolts = output(r1 * (1 - tolerance), r2 * (1 + tolerance));
        dividers.push_back(std::move(divider));
    }
    return dividers;
}

std::pair<std::int64_t, std::int64_t> TotalForCurrents(std::int64_t inputMicrovolts, std::int64_t lowestMicroamps,
                                                       std::int64_t highestMicroamps)
{
    // V / I in milliohms: µV × 1000 / µA, the lowest total rounded up and the highest down.
    const auto total = [inputMicrovolts](std::int64_t microamps, bool up) {
        const __int128 scaled = static_cast<__int128>(inputMicrovolts) * 1'000;
        const __int128 quotient = (scaled + (up ? microamps - 1 : 0)) / microamps;
        return static_cast<std::int64_t>(std::min<__int128>(quotient, std::numeric_limits<std::int64_t>::max()));
    };
    if (inputMicrovolts <= 0 || highestMicroamps <= 0 || lowestMicroamps > highestMicroamps) {
        return {0, 0};
    }
    return {total(highestMicroamps, true),
            lowestMicroamps > 0 ? total(lowestMicroamps, false) : std::numeric_limits<std::int64_t>::max()};
}

}  // namespace varolis
