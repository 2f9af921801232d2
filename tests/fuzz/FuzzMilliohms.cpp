// libFuzzer target: the resistance reader on any text, under a locale that
// groups with ',' and one that groups with a narrow no-break space. A read
// value is never negative and reads back the same from the text the finder
// writes for it; a refusal carries no value, but for an ambiguous text, whose
// two readings differ; and every code of 3 to 6 bands the value has decodes
// back to it. The finder's field takes the same text: each of its readings,
// chosen on every band count, is described, and written back it reads alike.
#include "app/ColourCode.h"
#include "app/ESeries.h"
#include "app/FinderState.h"
#include "app/FinderView.h"
#include "app/MilliohmText.h"
#include "tests/support/CoreShortcuts.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

varolis::LocaleFormat Locale(std::string_view decimal, std::string_view thousands)
{
    varolis::LocaleFormat locale;
    locale.decimalSeparator = decimal;
    locale.thousandSeparator = thousands;
    return locale;
}

void Check(std::string_view text, const varolis::LocaleFormat& locale)
{
    const varolis::MilliohmsReading reading = varolis::ReadMilliohms(text, locale);
    if (reading.refusal == varolis::MilliohmsRefusal::Ambiguous) {
        if (reading.milliohms == reading.decimalReading || varolis::test::ParseMilliohms(text, locale).has_value()) {
            std::abort();
        }
        return;
    }
    if (reading.refusal != varolis::MilliohmsRefusal::None) {
        if (reading.milliohms != 0 || varolis::test::ParseMilliohms(text, locale).has_value()) {
            std::abort();
        }
        return;
    }
    const std::int64_t milliohms = reading.milliohms;
    if (milliohms < 0 ||
        varolis::test::ParseMilliohms(varolis::ResistanceText(milliohms, locale), locale) != milliohms) {
        std::abort();
    }
    for (int bands = 3; bands <= 6; ++bands) {
        const std::optional<int> ppm = bands == 6 ? std::optional<int>(100) : std::nullopt;
        const auto colours = varolis::test::EncodeBands(milliohms, bands, std::nullopt, ppm);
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
}

}  // namespace

void CheckFinder(std::string_view text, const varolis::LocaleFormat& locale)
{
    const varolis::FinderSettings settings{locale, {}};
    varolis::FinderState state;
    state.Type(text, settings);
    for (std::size_t i = 0; i < state.entry.readings.size(); ++i) {
        for (int bands = 3; bands <= 6; ++bands) {
            state.ChooseReading(i);
            state.ChooseBandCount(bands);
            static_cast<void>(varolis::DescribeFinder(state));
        }
        const varolis::EntryReading reading = state.entry.readings[i];
        varolis::FinderState written = state;
        written.WriteChosenValue(settings);
        const varolis::EntryReading* again = written.Chosen();
        if (again == nullptr || again->milliohms != reading.milliohms || again->finer != reading.finer) {
            std::abort();
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text, Locale(".", ","));
    Check(text, Locale(",", "\u202F"));
    CheckFinder(text, Locale(",", "\u202F"));
    return 0;
}
