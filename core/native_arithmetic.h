// Native integer arithmetic for the fast paths of the fraction operations: 128 bits where the
// compiler has them, 64 otherwise. Every operation that could leave the range says so instead
// of wrapping, and the caller then does the work with GMP.
#pragma once

#include "word_size.h"

#include <gmpxx.h>

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace native {

// |x| as a word, 2^63 for the most negative x too.
inline std::uint64_t word_magnitude(std::int64_t x) {
    return x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
}

#if FRACMAT_INT128
__extension__ using Wide = __int128;
__extension__ using UnsignedWide = unsigned __int128;
#else
using Wide = std::int64_t;
using UnsignedWide = std::uint64_t;
#endif

// x when its magnitude fits in 63 bits. Inline: it is asked of every member of every update.
inline std::optional<std::int64_t> small_value(const mpz_class& x) {
    const mpz_srcptr z = x.get_mpz_t();
    if (mpz_size(z) > 1)
        return std::nullopt;
    const std::uint64_t magnitude = mpz_getlimbn(z, 0);
    if (magnitude > static_cast<std::uint64_t>(INT64_MAX))
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return mpz_sgn(z) < 0 ? -value : value;
}

// x when its magnitude fits in a Wide short of its top bit, whose negation then fits too.
inline std::optional<Wide> wide_value(const mpz_class& x) {
    const mpz_srcptr z = x.get_mpz_t();
    const std::size_t limbs = mpz_size(z);
    if (limbs * GMP_NUMB_BITS > 8 * sizeof(UnsignedWide))
        return std::nullopt;
    UnsignedWide magnitude = 0;
    for (std::size_t i = limbs; i-- > 0;) {
        if constexpr (8 * sizeof(UnsignedWide) > GMP_NUMB_BITS)
            magnitude <<= GMP_NUMB_BITS;
        magnitude |= mpz_getlimbn(z, static_cast<mp_size_t>(i));
    }
    if (magnitude >> (8 * sizeof(UnsignedWide) - 1) != 0)
        return std::nullopt;
    const auto value = static_cast<Wide>(magnitude);
    return mpz_sgn(z) < 0 ? -value : value;
}

void assign(mpz_class& target, Wide value);

// The greatest common divisor of two words; gcd(0, 0) is 0.
std::uint64_t gcd_of_words(std::uint64_t a, std::uint64_t b);

// The product of the factors, or nothing when a partial product leaves the range.
std::optional<Wide> product(std::initializer_list<Wide> factors);

struct WideFraction {
    Wide numerator;
    Wide denominator;
};

// Both members divided by their greatest common divisor (a zero member divides the other down
// to 1 or -1), or nothing when a magnitude does not fit: the most negative value has none.
std::optional<WideFraction> reduced(Wide numerator, Wide denominator);

} // namespace native
