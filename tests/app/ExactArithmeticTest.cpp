// Exact arithmetic for networks of parts: 512-bit integers against 128-bit
// ones where those reach, and against powers of two past them; fractions
// compared, distanced, scaled and rounded.
#include "app/Fraction.h"
#include "app/WideUnsigned.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace varolis {
namespace {

using Narrow = unsigned __int128;
constexpr std::uint64_t Max64 = std::numeric_limits<std::uint64_t>::max();

// 2^exponent, made by products and sums alone.
WideUnsigned PowerOfTwo(int exponent)
{
    // Builds the power from factors of 2^32, so the final shift always has an exponent below 32
    // and fits in 64 bits; for 70, two passes give 2^64, then the last factor is 2^6.
    WideUnsigned power = 1;
    for (; exponent >= 32; exponent -= 32) {
        power = power * (std::uint64_t{1} << 32);
    }
    return power * (std::uint64_t{1} << exponent);
}

// Each 64-bit pair is multiplied and added both here and in unsigned __int128, and the two results
// must match.
TEST(WideUnsignedTest, AgreesWithNarrowIntegersWhereTheyReach)
{
    // Values sit at the 32- and 64-bit boundaries, so carries cross from one 64-bit part into the
    // next.
    const std::uint64_t values[] = {0,
                                    1,
                                    2,
                                    3,
                                    999,
                                    1'000'000'007,
                                    std::uint64_t{1} << 32,
                                    (std::uint64_t{1} << 63) - 1,
                                    std::uint64_t{1} << 63,
                                    Max64 - 1,
                                    Max64};
    for (const std::uint64_t a : values) {
        for (const std::uint64_t b : values) {
            SCOPED_TRACE(testing::Message() << a << ", " << b);
            const WideUnsigned product = WideUnsigned(a) * b;
            const Narrow narrow = Narrow{a} * b;
            // The product's two halves, read back by division.
            const std::uint64_t high = static_cast<std::uint64_t>(narrow >> 64);
            EXPECT_EQ(product.Quotient(PowerOfTwo(64)), high);
            // Subtracting high·2^64 leaves only the low 64 bits, which Quotient by 1 reads back.
            EXPECT_EQ((product - WideUnsigned(high) * PowerOfTwo(64)).Quotient(1), static_cast<std::uint64_t>(narrow));
            EXPECT_EQ(WideUnsigned(a) < WideUnsigned(b), a < b);
            const WideUnsigned sum = WideUnsigned(a) + b;
            const Narrow narrowSum = Narrow{a} + b;
            // The quotient by 2^64 is the carry out of the low half; for Max64 + Max64 it is 1.
            EXPECT_EQ(sum.Quotient(PowerOfTwo(64)), static_cast<std::uint64_t>(narrowSum >> 64));
            EXPECT_EQ(sum - WideUnsigned(b), WideUnsigned(a));
            if (b != 0 && narrow / b <= Max64) {
                EXPECT_EQ(product.Quotient(b), a);
                // Adding b − 1 keeps the product below (a + 1)·b, so the quotient still floors to
                // a.
                EXPECT_EQ((product + (b - 1)).Quotient(b), a);  // rounded down
            }
            EXPECT_DOUBLE_EQ(product.ToDouble(), static_cast<double>(a) * static_cast<double>(b));
        }
    }
}

TEST(WideUnsignedTest, CarriesAndBorrowsAcrossEveryLimb)
{
    // Steps of 37 give fourteen exponents, from 1 to 507, each at a different offset within its
    // 64-bit part.
    for (int exponent = 1; exponent < 512; exponent += 37) {
        SCOPED_TRACE(exponent);
        const WideUnsigned power = PowerOfTwo(exponent);
        // Adding 1 to these all-ones bits must carry through every lower part.
        const WideUnsigned below = power - 1;  // all ones below the bit
        EXPECT_LT(below, power);
        EXPECT_EQ(below + 1, power);
        EXPECT_EQ(power - below, WideUnsigned(1));
        EXPECT_EQ((below + below) + 2, power + power);
        EXPECT_DOUBLE_EQ(power.ToDouble(), std::ldexp(1.0, exponent));
        // The product below·Max64 needs up to exponent + 64 bits, and 448 + 64 is 512, the widest
        // the type holds.
        if (exponent <= 448) {
            EXPECT_EQ((power * 3 + 1).Quotient(power), 3u);
            EXPECT_EQ((below * Max64).Quotient(below), Max64);
        }
    }
    // (2^256 − 1)², the largest square: 2^512 − 2^257 + 1.
    const WideUnsigned largest = PowerOfTwo(256) - 1;
    // Adding 2^257 − 2 to 2^512 − 2^257 + 1 gives 2^512 − 1, written as two halves so that no term
    // overflows.
    EXPECT_EQ(largest * largest + PowerOfTwo(257) - 2, PowerOfTwo(511) - 1 + PowerOfTwo(511));
    EXPECT_EQ(PowerOfTwo(511) + PowerOfTwo(511), WideUnsigned(0));  // modulo 2^512
}

TEST(FractionTest, ComparesDistancesAndRounds)
{
    const Fraction half{1, 2};
    const Fraction twoQuarters{2, 4};
    const Fraction third{1, 3};
    // Equality compares values, not terms, so 1/2 and 2/4 are equal.
    EXPECT_EQ(half, twoQuarters);
    EXPECT_LT(third, half);
    EXPECT_GT(half, third);
    EXPECT_EQ(Distance(half, third), (Fraction{1, 6}));
    EXPECT_EQ(Distance(third, half), (Fraction{1, 6}));
    EXPECT_EQ(Distance(half, twoQuarters), (Fraction{0, 1}));
    // (1/3)·3/2 is 1/2.
    EXPECT_EQ(Scaled(third, 3, 2), half);

    struct Row {
        Fraction value;
        std::int64_t rounded, down, up;
    };
    const Row rows[] = {
        {{7, 2}, 4, 3, 4},      // halves round up
        {{10, 3}, 3, 3, 4},     //
        {{11, 3}, 4, 3, 4},     //
        {{12, 3}, 4, 4, 4},     // whole
        {{0, 5}, 0, 0, 0},      //
        {{1, 1'000}, 0, 0, 1},  //
        {{PowerOfTwo(200) * 5 - 1, PowerOfTwo(200)}, 5, 4, 5},
        {{PowerOfTwo(140) * 0x7FFF'FFFF'FFFF'FFFF, PowerOfTwo(140)},
         0x7FFF'FFFF'FFFF'FFFF,
         0x7FFF'FFFF'FFFF'FFFF,
         0x7FFF'FFFF'FFFF'FFFF},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rounded);
        EXPECT_EQ(Rounded(row.value), row.rounded);
        EXPECT_EQ(RoundedDown(row.value), row.down);
        EXPECT_EQ(RoundedUp(row.value), row.up);
    }
    // 2^300 over 3·2^299 must give 2/3 even though both terms exceed 2^256.
    EXPECT_DOUBLE_EQ(ToDouble(Fraction{PowerOfTwo(300), PowerOfTwo(299) * 3}), 2.0 / 3.0);
}

}  // namespace
}  // namespace varolis
