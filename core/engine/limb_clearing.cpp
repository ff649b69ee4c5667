/*
 * Puts matrices of word-size fractions over common denominators, one multiplier a row or column,
 * in 128-bit magnitudes with a separate sign. A cheap look at the first line decides whether the
 * attempt pays; then one pass finds every line's multiplier, and a second scales the numerators by
 * it. The second pass relies on the first having succeeded for the same matrix, extent and
 * direction, since it reads the members as words without checking again. A false from either pass
 * leaves partly written output.
 */
#include "limb_clearing.h"

#include "native_arithmetic.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>

#if FRACMAT_WIDE_PRODUCTS && GMP_NUMB_BITS == 64

namespace {

// Entry i of line `line`, along rows or columns.
const Fraction& member_of(const FractionMatrix& m, Clear along, std::size_t line, std::size_t i) {
    // `at` counts from 1, the loops here from 0.
    return along == Clear::rows ? m.at(line + 1, i + 1) : m.at(i + 1, line + 1);
}

std::size_t lines_of(std::size_t rows, std::size_t columns, Clear along) {
    return along == Clear::rows ? rows : columns;
}

std::size_t line_length(std::size_t rows, std::size_t columns, Clear along) {
    return along == Clear::rows ? columns : rows;
}

std::optional<std::uint64_t> word_magnitude(const mpz_class& x) {
    const auto word = native::small_value(x);
    if (!word)
        return std::nullopt;
    // Negated as unsigned, because -2^63 has no positive counterpart in a signed word; here it
    // gives 2^63.
    return *word < 0 ? 0 - static_cast<std::uint64_t>(*word) : static_cast<std::uint64_t>(*word);
}

// x mod d, in one 64-bit division where x fits in a word, as most multipliers do.
std::uint64_t remainder(Unsigned128 x, std::uint64_t d) {
    if ((x >> 64) == 0)
        return static_cast<std::uint64_t>(x) % d;
    return static_cast<std::uint64_t>(x % d);
}

Unsigned128 quotient(Unsigned128 x, std::uint64_t d) {
    if ((x >> 64) == 0)
        return static_cast<std::uint64_t>(x) / d;
    return x / d;
}

// common = lcm(common, d); false when it does not fit.
bool widen(Unsigned128& common, std::uint64_t d) {
    const std::uint64_t rest = remainder(common, d);
    if (rest == 0) // d divides it already, as a denominator of 1 does
        return true;
    // gcd(common, d) equals gcd(rest, d), so the gcd stays in words. From 12 and 18: rest 12, gcd
    // 6, factor 3, giving 36. On overflow `common` holds the wrapped product.
    return !__builtin_mul_overflow(common, d / std::gcd(rest, d), &common);
}

// The least common multiple of a line's denominators; false when it is beyond 128 bits or a
// member is not a word.
bool line_multiplier(const FractionMatrix& m, Clear along, std::size_t line, std::size_t length,
                     Unsigned128& common) {
    common = 1;
    for (std::size_t i = 0; i < length; ++i) {
        const Fraction& x = member_of(m, along, line, i);
        const auto denominator = word_magnitude(x.denominator);
        if (!denominator || *denominator == 0 || !native::small_value(x.numerator) ||
            !widen(common, *denominator))
            return false;
    }
    return true;
}

} // namespace

bool worth_clearing_into_limbs(const FractionMatrix& m, std::size_t length, Clear along) {
    std::size_t bits = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const mpz_srcptr d = member_of(m, along, 0, i).denominator.get_mpz_t();
        // A zero has no limbs, so it is turned away here too, before limb 0 is read.
        if (mpz_size(d) != 1)
            return false;
        bits += static_cast<std::size_t>(std::bit_width(mpz_getlimbn(d, 0)));
    }
    Unsigned128 multiplier = 1;
    // Lengths adding up to 63 or less keep the multiplier below 2^63, a signed word. A product can
    // be shorter than its factors' lengths together by nearly a bit each, hence the slack of half
    // a bit a member: 130 at length 4.
    return bits >= 64 && bits <= 128 + length / 2 &&
           line_multiplier(m, along, 0, length, multiplier) &&
           multiplier > static_cast<Unsigned128>(std::numeric_limits<std::int64_t>::max());
}

bool limb_multipliers(const FractionMatrix& m, std::size_t rows, std::size_t columns, Clear along,
                      Unsigned128* multipliers) {
    const std::size_t length = line_length(rows, columns, along);
    for (std::size_t line = 0; line < lines_of(rows, columns, along); ++line)
        if (!line_multiplier(m, along, line, length, multipliers[line]))
            return false;
    return true;
}

bool clear_into_limbs(const FractionMatrix& m, std::size_t rows, std::size_t columns, Clear along,
                      const Unsigned128* multipliers, LimbEntry* entries, std::size_t& longest) {
    const std::size_t length = line_length(rows, columns, along);
    longest = 0;
    for (std::size_t line = 0; line < lines_of(rows, columns, along); ++line)
        for (std::size_t i = 0; i < length; ++i) {
            const Fraction& x = member_of(m, along, line, i);
            const std::int64_t numerator = *native::small_value(x.numerator);
            const std::int64_t denominator = *native::small_value(x.denominator);
            // Exact, as the multiplier is a multiple of each denominator in its line: 5/6 under a
            // multiplier of 12 has share 2 and becomes 10.
            const Unsigned128 share = quotient(multipliers[line], *word_magnitude(x.denominator));
            const std::uint64_t magnitude = numerator < 0
                                                ? 0 - static_cast<std::uint64_t>(numerator)
                                                : static_cast<std::uint64_t>(numerator);
            // Along columns `line` is the column, yet the layout stays row-major, as `limb_sums`
            // indexes it.
            LimbEntry& entry =
                entries[along == Clear::rows ? line * columns + i : i * columns + line];
            // Magnitudes below 2^127 keep a product of two below 2^254, which `add_product` needs
            // for its top half.
            if (__builtin_mul_overflow(share, static_cast<Unsigned128>(magnitude),
                                       &entry.magnitude) ||
                (entry.magnitude >> 127) != 0)
                return false;
            // A negative denominator counts towards the sign, since the share was taken from its
            // magnitude; zero is kept non-negative.
            entry.negative = (numerator < 0) != (denominator < 0) && magnitude != 0;
            const auto high = static_cast<std::uint64_t>(entry.magnitude >> 64);
            const auto low = static_cast<std::uint64_t>(entry.magnitude);
            const auto bits = static_cast<std::size_t>(high != 0 ? 64 + std::bit_width(high)
                                                                 : std::bit_width(low));
            longest = std::max(longest, bits);
        }
    return true;
}

#endif
