#include "app/WideUnsigned.h"

namespace varolis {
namespace {

using Limb = std::uint64_t;
using DoubleLimb = unsigned __int128;

}  // namespace

WideUnsigned operator+(const WideUnsigned& a, const WideUnsigned& b)
{
    WideUnsigned sum;
    Limb carry = 0;
    for (std::size_t i = 0; i < WideUnsigned::Limbs; ++i) {
        // Two limbs plus a carry of 0 or 1 fit in 128 bits, and the carry out of the top limb is
        // dropped.
        const DoubleLimb limb = DoubleLimb{a.limbs_[i]} + b.limbs_[i] + carry;
        sum.limbs_[i] = static_cast<Limb>(limb);
        carry = static_cast<Limb>(limb >> 64);
    }
    return sum;
}

WideUnsigned operator-(const WideUnsigned& a, const WideUnsigned& b)
{
    WideUnsigned difference;
    Limb borrow = 0;
    for (std::size_t i = 0; i < WideUnsigned::Limbs; ++i) {
        const Limb subtrahend = b.limbs_[i] + borrow;
        // When b's limb is 2^64−1 and a borrow comes in, the subtrahend wraps to 0, so the borrow
        // must continue even though a's limb is not below 0.
        const bool borrowed = (borrow != 0 && subtrahend == 0) || a.limbs_[i] < subtrahend;
        difference.limbs_[i] = a.limbs_[i] - subtrahend;
        borrow = borrowed ? 1 : 0;
    }
    return difference;
}

WideUnsigned operator*(const WideUnsigned& a, const WideUnsigned& b)
{
    // Schoolbook, over the limbs that are in use: the numbers of a network are
    // mostly short, so this is a handful of 64-bit products.
    const auto used = [](const WideUnsigned& number) {
        std::size_t count = WideUnsigned::Limbs;
        while (count > 0 && number.limbs_[count - 1] == 0) {
            --count;
        }
        return count;
    };
    const std::size_t usedA = used(a);
    const std::size_t usedB = used(b);
    WideUnsigned product;
    for (std::size_t i = 0; i < usedA; ++i) {
        Limb carry = 0;
        // Cross products that would land past the last limb are skipped.
        for (std::size_t j = 0; j < usedB && i + j < WideUnsigned::Limbs; ++j) {
            const DoubleLimb limb = DoubleLimb{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
            product.limbs_[i + j] = static_cast<Limb>(limb);
            carry = static_cast<Limb>(limb >> 64);
        }
        if (i + usedB < WideUnsigned::Limbs) {
            // Row i−1 wrote only up to limb i+usedB−1, so this limb is still zero and the carry is
            // stored rather than added.
            product.limbs_[i + usedB] = carry;
        }
    }
    return product;
}

std::strong_ordering operator<=>(const WideUnsigned& a, const WideUnsigned& b)
{
    // The loop counts from Limbs−1 down to 0 without wrapping the unsigned index.
    for (std::size_t i = WideUnsigned::Limbs; i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) {
            return a.limbs_[i] <=> b.limbs_[i];
        }
    }
    return std::strong_ordering::equal;
}

double WideUnsigned::ToDouble() const
{
    double value = 0.0;
    for (std::size_t i = Limbs; i-- > 0;) {
        // The factor is 2^64, so this builds the value by Horner's rule from the highest limb.
        value = value * 18446744073709551616.0 + static_cast<double>(limbs_[i]);
    }
    return value;
}

std::uint64_t WideUnsigned::Quotient(const WideUnsigned& divisor) const
{
    // Long division, one bit of the quotient at a time from the highest.
    WideUnsigned remainder = *this;
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        WideUnsigned shifted;  // divisor × 2^bit
        for (std::size_t i = 0; i < Limbs; ++i) {
            shifted.limbs_[i] = divisor.limbs_[i] << bit;
            // The shift by 0 is skipped because shifting a 64-bit value by 64 is undefined.
            if (bit != 0 && i > 0) {
                shifted.limbs_[i] |= divisor.limbs_[i - 1] >> (64 - bit);
            }
        }
        // For 10 / 3, bit 1 gives 6 ≤ 10, leaving 4 and quotient 2; bit 0 gives 3 ≤ 4, leaving 1
        // and quotient 3.
        if (shifted <= remainder) {
            remainder = remainder - shifted;
            quotient |= std::uint64_t{1} << bit;
        }
    }
    return quotient;
}

}  // namespace varolis
