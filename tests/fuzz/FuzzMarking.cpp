// libFuzzer target: the marking reader on any text. Every reading lies between
// 0 and 999 GΩ, carries a tolerance only as a letter code, and differs from the
// others in value or tolerance; its kind prints its value again, and every
// marking of the value reads back to it.
#include "app/Marking.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr std::int64_t LargestMilliohms = 999'000'000'000'000;

bool Reads(std::string_view text, std::int64_t milliohms, std::optional<double> tolerancePercent)
{
    const std::vector<varolis::MarkingReading> readings = varolis::ReadMarking(text);
    return std::any_of(readings.begin(), readings.end(), [&](const varolis::MarkingReading& reading) {
        return reading.milliohms == milliohms && reading.tolerancePercent == tolerancePercent;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<varolis::MarkingReading> readings = varolis::ReadMarking(text);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const varolis::MarkingReading& reading = readings[i];
        if (reading.milliohms < 0 || reading.milliohms > LargestMilliohms ||
            (reading.tolerancePercent && reading.kind != varolis::MarkingKind::Letters)) {
            std::abort();
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (readings[j].milliohms == reading.milliohms &&
                readings[j].tolerancePercent == reading.tolerancePercent) {
                std::abort();
            }
        }
        const auto markings = varolis::MarkingsOf(reading.milliohms, reading.tolerancePercent);
        if (std::none_of(markings.begin(), markings.end(),
                         [&reading](const auto& marking) { return marking.first == reading.kind; })) {
            std::abort();
        }
        for (const auto& [kind, printed] : markings) {
            const std::optional<double> carried =
                kind == varolis::MarkingKind::Letters ? reading.tolerancePercent : std::nullopt;
            if (!Reads(printed, reading.milliohms, carried)) {
                std::abort();
            }
        }
    }
    return 0;
}
