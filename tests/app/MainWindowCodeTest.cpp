// What the main window can show: every value and tolerance its cells give is
// found again with its bands, and everything else is refused with its reason.
#include "app/MainWindowCode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace varolis {
namespace {

// Each row gives an input in milliohms and a tolerance percent, then the refusal and bands
// expected from MainWindowCodeOf. A refused row expects default bands. For example, 4'700'000 mΩ
// is 4700 Ω, which is digits 4 and 7 times 100, so the bands are {4, 7, 2, 0}. With 10% instead of
// 5%, only the last band becomes 1. A third significant digit, as in 4'750'000, gives Digits. A
// value below the first multiplier or above the last gives Range.
TEST(MainWindowCodeTest, ShowsTwoDigitsFromTenOhmsToNineHundredNinetyMegohmsInGoldOrSilver)
{
    struct Row {
        std::int64_t milliohms;
        double percent;
        MainWindowRefusal refusal;
        ResistorBands bands;
    };
    constexpr auto None = MainWindowRefusal::None;
    const Row rows[] = {
        {10'000, 5, None, {1, 0, 0, 0}},
        {4'700'000, 5, None, {4, 7, 2, 0}},
        {4'700'000, 10, None, {4, 7, 2, 1}},
        {1'000'000, 10, None, {1, 0, 2, 1}},  // one significant digit: the second is black
        {990'000'000'000, 5, None, {9, 9, 7, 0}},
        {4'700'000, 1, MainWindowRefusal::Tolerance, {}},
        {4'700'000, 20, MainWindowRefusal::Tolerance, {}},
        {0, 1, MainWindowRefusal::Tolerance, {}},  // the tolerance is judged first
        {4'750'000, 5, MainWindowRefusal::Digits, {}},
        {123, 5, MainWindowRefusal::Digits, {}},
        {1'000'000'000'001, 5, MainWindowRefusal::Digits, {}},
        {4'700, 5, MainWindowRefusal::Range, {}},  // 4,7 Ω: a gold multiplier
        {9'000, 5, MainWindowRefusal::Range, {}},
        {1'000'000'000'000, 5, MainWindowRefusal::Range, {}},  // 1 GΩ: a grey multiplier
        {0, 5, MainWindowRefusal::Range, {}},
        {-10'000, 5, MainWindowRefusal::Range, {}},
    };
    // Every row is checked, even after a failure, and the trace names the failing input.
    // std::to_string of a double prints six decimals, so the trace shows 5% as 5.000000%.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.milliohms) + " mOhm, " + std::to_string(row.percent) + "%");
        const MainWindowCode code = MainWindowCodeOf(row.milliohms, row.percent);
        EXPECT_EQ(code.refusal, row.refusal);
        EXPECT_EQ(code.bands, row.bands);
    }
}

// This is a round trip over every selectable combination: the bands become milliohms, and the
// milliohms with their percent must give the same bands back. A zero first digit is left out
// because 0 and 1 at ×10 has the same value as 1 and 0 at ×1, so its bands could not come back
// unchanged.
TEST(MainWindowCodeTest, EverySelectableCellComesBack)
{
    for (std::uint8_t first = 1; first < 10; ++first) {
        for (std::uint8_t second = 0; second < 10; ++second) {
            for (std::uint8_t multiplier = 0; multiplier < SelectableMultipliers; ++multiplier) {
                for (std::uint8_t tolerance = 0; tolerance < TolerancePercents.size(); ++tolerance) {
                    const ResistorBands bands{first, second, multiplier, tolerance};
                    const std::optional<std::int64_t> milliohms = MilliohmsOf(bands);
                    ASSERT_TRUE(milliohms.has_value());
                    // MilliohmsOf is integral and OhmsOf is floating point, so both must give the
                    // same value for every selectable cell.
                    EXPECT_DOUBLE_EQ(static_cast<double>(*milliohms), OhmsOf(bands) * 1000);
                    const MainWindowCode code = MainWindowCodeOf(*milliohms, TolerancePercents[tolerance]);
                    EXPECT_EQ(code.refusal, MainWindowRefusal::None);
                    EXPECT_EQ(code.bands, bands);
                }
            }
        }
    }
    // A multiplier beyond the selectable ones still has a value: 99 × 10^9 Ω is 99'000'000'000'000
    // mΩ. A multiplier of 10 or a digit of 10 has no value.
    EXPECT_EQ(MilliohmsOf({9, 9, 9, 0}), 99'000'000'000'000);
    EXPECT_EQ(MilliohmsOf({9, 9, 10, 0}), std::nullopt);
    EXPECT_EQ(MilliohmsOf({10, 0, 0, 0}), std::nullopt);
}

TEST(MainWindowCodeTest, ToleranceSuffixesWriteTheTolerancePercents)
{
    // Every entry of TolerancePercents must give a suffix made of a space, the plus-minus sign,
    // the percent written by std::to_string, and a percent sign.
    for (std::uint8_t tolerance = 0; tolerance < TolerancePercents.size(); ++tolerance) {
        EXPECT_EQ(ToleranceSuffix(tolerance), " \u00B1" + std::to_string(TolerancePercents[tolerance]) + "%");
    }
}

}  // namespace
}  // namespace varolis
