#include "app/Divider.h"

#include "app/PartsSearch.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace varolis {
namespace {

constexpr double Widening = 1e-9;  // of the total range, for the doubles that find it

struct RankedDivider {
    Fraction error;  // |ratio − the ratio wanted|
    std::size_t partCount = 0;
    PartsNetwork lower;
    PartsNetwork upper;
    Fraction ratio;
    Fraction total;

    bool operator<(const RankedDivider& other) const
    {
        if (const auto order = error <=> other.error; order != 0) {
            return order < 0;
        }
        if (partCount != other.partCount) {
            return partCount < other.partCount;
        }
        return std::tie(lower, upper) < std::tie(other.lower, other.upper);
    }
};

// A leg: one part, or a pair of parts (an index into the pairs).
struct Leg {
    double value = 0.0;
    std::size_t index = 0;
    bool pair = false;
};

// The search for one query: each lower leg R2, within reach, walks the upper
// legs R1 that keep the total in range, outward from the one the ratio needs.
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
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            legs_.push_back({static_cast<double>(parts_[i]), i, false});
        }
        if (query.maxPartsPerLeg >= 2) {
            pairs_ = SortedPairs(parts_);
            for (std::size_t i = 0; i < pairs_.size(); ++i) {
                legs_.push_back({pairs_[i].value, i, true});
            }
        }
        std::sort(legs_.begin(), legs_.end(), [](const Leg& a, const Leg& b) { return a.value < b.value; });
        for (const Leg& leg : legs_) {
            keys_.push_back(leg.value);
        }
    }

    std::vector<RankedDivider> Run()
    {
        const double lowestTotal = static_cast<double>(std::max<std::int64_t>(query_.lowestTotal, 0));
        const double highestTotal = static_cast<double>(query_.highestTotal);
        std::size_t hint = 0;
        for (std::size_t j = 0; j < keys_.size() && keys_[j] < highestTotal * (1 + Widening); ++j) {
            const double lower = keys_[j];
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
                [&](std::size_t i) { return -lower / (keys_[i] + lower); }, best_, [&](std::size_t i) { Offer(i, j); },
                hint);
        }
        return best_.Take();
    }

private:
    PartsNetwork Network(const Leg& leg) const
    {
        return leg.pair ? PairNetwork(pairs_[leg.index], parts_) : SinglePart(parts_[leg.index]);
    }

    void Offer(std::size_t upperLeg, std::size_t lowerLeg)
    {
        PartsNetwork upper = Network(legs_[upperLeg]);
        PartsNetwork lower = Network(legs_[lowerLeg]);
        const Fraction r1 = NetworkValue(upper);
        const Fraction r2 = NetworkValue(lower);
        const WideUnsigned lowerShare = r2.numerator * r1.denominator;
        Fraction total{r1.numerator * r2.denominator + lowerShare, r1.denominator * r2.denominator};
        if (total < Fraction{static_cast<std::uint64_t>(std::max<std::int64_t>(query_.lowestTotal, 0)), 1} ||
            total > Fraction{static_cast<std::uint64_t>(query_.highestTotal), 1}) {
            return;
        }
        Fraction ratio{lowerShare, total.numerator};
        Fraction error = Distance(ratio, exactRatio_);
        const std::size_t partCount = NetworkParts(upper).size() + NetworkParts(lower).size();
        best_.Offer(
            {std::move(error), partCount, std::move(lower), std::move(upper), std::move(ratio), std::move(total)});
    }

    const DividerQuery& query_;
    double ratio_;
    Fraction exactRatio_;
    std::vector<std::int64_t> parts_;
    std::vector<PartPair> pairs_;
    std::vector<Leg> legs_;
    std::vector<double> keys_;
    BestAnswers<RankedDivider> best_;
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
        DividerPair divider;
        divider.upper = DescribeCombination(ranked.upper, query.tolerancePercent);
        divider.lower = DescribeCombination(ranked.lower, query.tolerancePercent);
        divider.ratio = ToDouble(ranked.ratio);
        const double percent = ToDouble(ranked.error) / wantedRatio * 100;
        divider.errorPercent = ranked.ratio < wanted ? -percent : percent;
        divider.outputMicrovolts = input * divider.ratio;
        divider.currentMicroamps = input / ToDouble(ranked.total) * 1'000;  // µV / mΩ = mA
        const double r1 = ToDouble(NetworkValue(ranked.upper));
        const double r2 = ToDouble(NetworkValue(ranked.lower));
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
