#include "update/Versions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace varolis {
namespace {

TEST(VersionDigits, ReadsTheDigitsAsOneNumber)
{
    struct Case {
        std::string_view text;
        std::int32_t digits;
    };
    const Case cases[] = {
        {"1.0.0.2", 1002},
        {"1, 0, 0, 2", 1002},
        {"v-1.2 beta 3", 123},
        {"", 0},
        {"?.?.?.?", 0},
        {"0.0.0.0", 0},
        {"2147483647", 2147483647},
        {"2.147.483.648", 0},
        {"99999999999999999999999999", 0},
        {"9999999999.1", 0},
        {"000000000000001.2", 12},
        {"\xB2\xB3\xB9", 0},  // superscript digits of the 8-bit code page are not digits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VersionDigits(c.text), c.digits) << '"' << c.text << '"';
    }
}

TEST(CompareVersions, IsNegativeOnlyWhenTheOfferIsNewer)
{
    struct Case {
        std::string_view current, offered;
        std::int32_t difference;
    };
    const Case cases[] = {
        {"1.0.0.2", "1.0.0.3", -1},     {"1.0.0.3", "1.0.0.3", 0},       {"1.9.9", "2.0", 179},
        {"1.0.0.12", "1.0.1.0", 9002},  {"1.0.0.2", "3000000000", 1002},  // an offer above the largest value counts as 0
        {"", "1.0.0.3", -1003},                                           // unreadable own version counts as 0
        {"2147483647", "", 2147483647}, {"", "2147483647", -2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareVersions(c.current, c.offered), c.difference) << c.current << " vs " << c.offered;
    }
}

// Each pair that the digit rule takes for an update but that goes back
// number by number is older; newer, equal and unknown versions are not.
TEST(IsOlderVersion, ComparesTheNumbersOneByOne)
{
    struct Case {
        std::string_view offered, running;
        bool older;
    };
    const Case cases[] = {
        {"1.9.10.0", "1.10.0.0", true},  // 19100 against 11000 by the digit rule
        {"1.0.0.10", "1.0.1.0", true},
        {"0.99.99.99", "1.0.0.2", true},
        {"1.2.3.40", "1.2.4", true},
        {"1.0.0.2.9", "1.0.0.3", true},
        {"9.99999999999999999999", "10.0", true},  // numbers past any integer type
        {"1.099999999999999999999", "1.100000000000000000000", true},
        {"1, 9, 10, 0", "1.10.0.0", true},  // any separator
        {"1.10.0.0", "1.9.10.0", false},
        {"1.0.0.3", "1.0.0.2", false},
        {"1.0.0.2", "1.0.0.2", false},
        {"1.0.0.2", "1.0.0.2.0", false},  // a missing number counts as 0
        {"01.002", "1.2", false},         // leading zeros do not count
        {"1.2", "01.002.0", false},
        {"2", "1.99.99.99", false},
        {"", "1.0.0.2", true},   // an offer without numbers reads as 0
        {"1.0.0.3", "", false},  // an unknown own version refuses nothing
        {"1.0.0.3", "?.?.?.?", false},
        {"0.0.0.0", "0.0.0.0", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOlderVersion(c.offered, c.running), c.older) << c.offered << " vs the running " << c.running;
    }
}

}  // namespace
}  // namespace varolis
