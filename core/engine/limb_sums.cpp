#include "limb_sums.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#if FRACMAT_WIDE_PRODUCTS && GMP_NUMB_BITS == 64

namespace {

// A signed integer in four limbs, two's complement, least significant first.
struct Sum {
    std::uint64_t limb0 = 0, limb1 = 0, limb2 = 0, limb3 = 0;
};

std::uint64_t low(Unsigned128 x) {
    return static_cast<std::uint64_t>(x);
}
std::uint64_t high(Unsigned128 x) {
    return static_cast<std::uint64_t>(x >> 64);
}

// The entry and its bit length; false beyond 127 bits.
bool read_entry(const Integer& x, LimbEntry& entry, std::size_t& bits) {
    if (x.is_word()) {
        entry.negative = x.word < 0;
        const std::uint64_t magnitude = entry.negative ? 0 - static_cast<std::uint64_t>(x.word)
                                                       : static_cast<std::uint64_t>(x.word);
        entry.magnitude = magnitude;
        bits = static_cast<std::size_t>(std::bit_width(magnitude));
        return true;
    }
    const mpz_srcptr z = x.number->get_mpz_t();
    bits = mpz_sizeinbase(z, 2);
    if (bits > 127)
        return false;
    entry.negative = mpz_sgn(z) < 0;
    entry.magnitude = mpz_getlimbn(z, 0);
    if (mpz_size(z) > 1)
        entry.magnitude |= static_cast<Unsigned128>(mpz_getlimbn(z, 1)) << 64;
    return true;
}

// The entries, and the bit length of the longest; false where one is beyond 127 bits.
bool read_entries(const ClearedMatrix& m, LimbEntry* entries, std::size_t& longest) {
    longest = 0;
    for (std::size_t i = 0; i < m.entries.size(); ++i) {
        std::size_t bits = 0;
        if (!read_entry(m.entries[i], entries[i], bits))
            return false;
        longest = std::max(longest, bits);
    }
    return true;
}

// sum += a b, or sum -= a b: the magnitudes' product in four limbs from four word products,
// subtracted as its complement plus one. The limbs are four scalars, not an array, so that
// they stay in registers through the dot product, and there is no branch on the signs.
void add_product(Sum& sum, const LimbEntry& a, const LimbEntry& b) {
    const std::uint64_t a0 = low(a.magnitude), a1 = high(a.magnitude);
    const std::uint64_t b0 = low(b.magnitude), b1 = high(b.magnitude);
    const Unsigned128 p00 = static_cast<Unsigned128>(a0) * b0;
    const Unsigned128 p01 = static_cast<Unsigned128>(a0) * b1;
    const Unsigned128 p10 = static_cast<Unsigned128>(a1) * b0;
    const Unsigned128 p11 = static_cast<Unsigned128>(a1) * b1;
    const Unsigned128 middle = static_cast<Unsigned128>(high(p00)) + low(p01) + low(p10);
    // The whole product is below 2^254, so its top half cannot overflow.
    const Unsigned128 top = p11 + high(p01) + high(p10) + high(middle);
    const std::uint64_t complement = 0 - static_cast<std::uint64_t>(a.negative != b.negative);
    Unsigned128 carry =
        static_cast<Unsigned128>(sum.limb0) + (low(p00) ^ complement) + (complement & 1);
    sum.limb0 = low(carry);
    carry = static_cast<Unsigned128>(sum.limb1) + (low(middle) ^ complement) + high(carry);
    sum.limb1 = low(carry);
    carry = static_cast<Unsigned128>(sum.limb2) + (low(top) ^ complement) + high(carry);
    sum.limb2 = low(carry);
    sum.limb3 += (high(top) ^ complement) + high(carry);
}

void assign_sum(mpz_class& target, const Sum& sum) {
    std::array<std::uint64_t, 4> magnitude{sum.limb0, sum.limb1, sum.limb2, sum.limb3};
    const bool negative = (sum.limb3 >> 63) != 0;
    if (negative) { // the magnitude, as GMP keeps it: the complement plus one
        std::uint64_t carry = 1;
        for (std::uint64_t& limb : magnitude) {
            limb = ~limb + carry;
            carry = carry != 0 && limb == 0 ? 1 : 0;
        }
    }
    auto size = static_cast<mp_size_t>(magnitude.size());
    while (size > 0 && magnitude[static_cast<std::size_t>(size) - 1] == 0)
        --size;
    // Into the limbs target already has: no allocation once it has been as long.
    mp_limb_t* limbs =
        mpz_limbs_write(target.get_mpz_t(), static_cast<mp_size_t>(magnitude.size()));
    std::copy(magnitude.begin(), magnitude.end(), limbs);
    mpz_limbs_finish(target.get_mpz_t(), negative ? -size : size);
}

} // namespace

void limb_sums(const LimbEntry* x, const LimbEntry* y, std::size_t rows, std::size_t inner,
               std::size_t columns, std::vector<mpz_class>& sums) {
    sums.resize(std::max(sums.size(), rows * columns));
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < columns; ++c) {
            Sum sum{};
            for (std::size_t k = 0; k < inner; ++k)
                add_product(sum, x[r * inner + k], y[k * columns + c]);
            assign_sum(sums[r * columns + c], sum);
        }
}

bool sums_in_limbs(const ClearedMatrix& left, const ClearedMatrix& right,
                   std::vector<mpz_class>& sums) {
    const std::size_t rows = left.rows, inner = left.columns, columns = right.columns;
    std::array<LimbEntry, max_order * max_order> x, y;
    std::size_t left_bits = 0, right_bits = 0;
    // |sum| < inner 2^left_bits 2^right_bits, which four limbs with a sign hold up to 2^255.
    if (!read_entries(left, x.data(), left_bits) || !read_entries(right, y.data(), right_bits) ||
        left_bits + right_bits + static_cast<std::size_t>(std::bit_width(inner)) > 255)
        return false;
    limb_sums(x.data(), y.data(), rows, inner, columns, sums);
    return true;
}

#else

// Four 32-bit products a limb product on the portable path cost more than they save.
bool sums_in_limbs(const ClearedMatrix&, const ClearedMatrix&, std::vector<mpz_class>&) {
    return false;
}

#endif
