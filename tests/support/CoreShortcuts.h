// Short forms of the colour-code core for tests (and the fuzzers): a colour's
// English name, the colours of a value, the value of a text. The program
// itself asks the full forms, which also say why they refuse.
#pragma once

#include "app/ColourCode.h"
#include "app/MilliohmText.h"
#include "platform/LocaleFormat.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace varolis::test {

// "black" … "white", "gold", "silver", "pink", "none"; empty outside the enumeration.
inline std::string_view BandColourName(BandColour c)
{
    const ColourFacts* facts = FactsOf(c);
    return facts != nullptr ? facts->name : std::string_view{};
}

// The colours of EncodeBandsExplained, or nullopt when it refuses.
inline std::optional<std::vector<BandColour>> EncodeBands(std::int64_t milliohms, int bandCount,
                                                          std::optional<double> tolerancePercent = {},
                                                          std::optional<int> ppmPerKelvin = {})
{
    BandCode code = EncodeBandsExplained(milliohms, bandCount, tolerancePercent, ppmPerKelvin);
    if (code.refusal != CodeRefusal::None) {
        return std::nullopt;
    }
    return std::move(code.colours);
}

// The value of ReadMilliohms, or nullopt when it refuses the text.
inline std::optional<std::int64_t> ParseMilliohms(std::string_view text, const LocaleFormat& locale)
{
    const MilliohmsReading reading = ReadMilliohms(text, locale);
    return reading.refusal == MilliohmsRefusal::None ? std::optional<std::int64_t>(reading.milliohms) : std::nullopt;
}

}  // namespace varolis::test
