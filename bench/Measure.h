// Shared by the benches: pairwise timing and the result rows they print.
// A measured run and its floor run alternate, the floor going first on every
// other pair so that neither always meets the warmer machine; each pair gives
// one ratio, and a bench reports the median of its pairs' ratios, which one
// disturbed run does not move.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varolis::bench {

inline double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// Seconds that one call of `work` takes.
template <typename Work>
double Seconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `pairs` results of the measured run and of the floor run, in alternating order.
template <typename Result, typename Measured, typename Floor>
std::vector<std::pair<Result, Result>> RunPairs(int pairs, Measured&& measured, Floor&& floor)
{
    std::vector<std::pair<Result, Result>> results;
    for (int i = 0; i < pairs; ++i) {
        std::pair<Result, Result> pair;
        if (i % 2 == 0) {
            pair.first = measured();
            pair.second = floor();
        } else {
            pair.second = floor();
            pair.first = measured();
        }
        results.push_back(pair);
    }
    return results;
}

// Median over the pairs of measured / floor.
inline double MedianRatio(const std::vector<std::pair<double, double>>& pairs)
{
    std::vector<double> ratios;
    for (const auto& [measured, floor] : pairs) {
        ratios.push_back(floor > 0.0 ? measured / floor : 0.0);
    }
    return Median(ratios);
}

// Smallest measured / floor over the pairs.
inline double MinRatio(const std::vector<std::pair<double, double>>& pairs)
{
    double smallest = 0.0;
    for (const auto& [measured, floor] : pairs) {
        const double ratio = floor > 0.0 ? measured / floor : 0.0;
        smallest = smallest == 0.0 ? ratio : std::min(smallest, ratio);
    }
    return smallest;
}

inline double MedianOf(const std::vector<std::pair<double, double>>& pairs, bool measured)
{
    std::vector<double> values;
    for (const auto& pair : pairs) {
        values.push_back(measured ? pair.first : pair.second);
    }
    return Median(values);
}

// One result line for the runner: "result <key> <value> <detail>".
inline void PrintResult(std::string_view key, double value, const std::string& detail)
{
    std::printf("result %.*s %.4f %s\n", static_cast<int>(key.size()), key.data(), value, detail.c_str());
    std::fflush(stdout);
}

inline std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace varolis::bench
