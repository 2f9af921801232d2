// The finder's field: values, markings and the texts that are both, each
// distinct reading once, the marking first where the text has its form.
#include "app/EntryReading.h"
#include "tests/support/Locales.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varolis {
namespace {

TEST(EntryReadingTest, ReadsValuesAndMarkingsMarkingFirst)
{
    using Kind = MarkingKind;
    struct Row {
        const char* text;
        std::vector<EntryReading> readings;
    };
    const Row rows[] = {
        {"102", {{1'000'000, Kind::ThreeDigit, {}}, {102'000, {}, {}}}},
        {"472", {{4'700'000, Kind::ThreeDigit, {}}, {472'000, {}, {}}}},
        {"4701", {{4'700'000, Kind::FourDigit, {}}, {4'701'000, {}, {}}}},
        {"100", {{10'000, Kind::ThreeDigit, {}}, {100'000, {}, {}}}},
        {"01C", {{10'000'000, Kind::Eia96, {}}}},
        {"68X", {{49'900, Kind::Eia96, {}}}},
        {"4R7", {{4'700, Kind::ThreeDigit, {}}}},  // the value reads the same: once
        {"R47", {{470, Kind::ThreeDigit, {}}}},
        {"4K7J", {{4'700'000, Kind::Letters, 5.0}}},
        {"000", {{0, Kind::ThreeDigit, {}}}},
        {"68R", {{68'000, Kind::ThreeDigit, {}}, {4'990, Kind::Eia96, {}}}},
        {"4k7", {{4'700'000, Kind::Letters, {}}}},
        {"47", {{47'000, {}, {}}}},  // no marking: the value alone
        {"4,7 k\u03A9 \u00B15%", {{4'700'000, {}, 5.0}}},
        {"4k7x", {}},
        {"", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const std::vector<EntryReading> readings = ReadEntry(row.text, CommaDecimal());
        ASSERT_EQ(readings.size(), row.readings.size());
        for (std::size_t i = 0; i < readings.size(); ++i) {
            EXPECT_EQ(readings[i].milliohms, row.readings[i].milliohms) << i;
            EXPECT_EQ(readings[i].marking, row.readings[i].marking) << i;
            EXPECT_EQ(readings[i].tolerancePercent, row.readings[i].tolerancePercent) << i;
        }
    }
}

}  // namespace
}  // namespace varolis
