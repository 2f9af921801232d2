// libFuzzer target: the resistance reader on any text. A read value is never
// negative and reads back the same from its plain decimal form; a refusal
// carries no value; and every code of 3 to 6 bands the value has decodes back
// to it.
#include "app/ColourCode.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The value in ohms with its three decimals: "4700.000".
std::string PlainOhms(std::int64_t milliohms)
{
    const std::string thousandths = std::to_string(1000 + milliohms % 1000);
    return std::to_string(milliohms / 1000) + "." + thousandths.substr(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const varolis::MilliohmsReading reading = varolis::ReadMilliohms(text);
    if (reading.refusal != varolis::MilliohmsRefusal::None) {
        if (reading.milliohms != 0 || varolis::ParseMilliohms(text).has_value()) {
            std::abort();
        }
        return 0;
    }
    const std::int64_t milliohms = reading.milliohms;
    if (milliohms < 0 || varolis::ParseMilliohms(PlainOhms(milliohms)) != milliohms) {
        std::abort();
    }
    for (int bands = 3; bands <= 6; ++bands) {
        const std::optional<int> ppm = bands == 6 ? std::optional<int>(100) : std::nullopt;
        const auto colours = varolis::EncodeBands(milliohms, bands, std::nullopt, ppm);
        if (!colours) {
            continue;
        }
        const auto decoded = varolis::DecodeBands(*colours);
        if (!decoded || decoded->milliohms != milliohms || decoded->ppmPerKelvin != ppm) {
            std::abort();
        }
    }
    const auto [below, above] = varolis::NearestInSeries(milliohms, 24);
    if (below > milliohms || (above != 0 && above < milliohms)) {
        std::abort();
    }
    return 0;
}
