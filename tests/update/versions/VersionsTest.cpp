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

}  // namespace
}  // namespace varolis
