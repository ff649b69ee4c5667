#include "word_gauss_jordan.h"

#include "engine_methods.h"
#include "exact_divisor.h"
#include "native_arithmetic.h"
#include "pivot.h"
#include "word_size.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

namespace {

constexpr std::int64_t word_limit = std::int64_t{1} << 62;

// Gauss-Jordan on [C | I] kept in n columns: step k leaves column k of the left half a
// multiple of the identity's, which need not be stored, and fills in the right half's column
// of the row that is now k's, which takes its place. Each step makes every entry off the pivot
// row (pivot x - below y) / previous pivot, an exact quotient, a minor of [C | I] by
// Sylvester's identity; the new column is -below over the rows off the pivot and the previous
// pivot on it.
template <bool checked>
InWords eliminate(std::int64_t* a, std::size_t n, std::int64_t& determinant) {
    // The row each position holds, whose column of the right half the position's column
    // becomes at its step.
    std::array<std::size_t, max_order> original;
    std::iota(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(n), 0);
    bool odd_exchanges = false; // the sign goes with the determinant, whatever it is
    ExactDivisor previous(1);
    std::int64_t previous_pivot = 1;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t found = take_pivot(a, n, k, n, 0, odd_exchanges);
        if (found == n)
            return InWords::singular;
        std::swap(original[k], original[found]);
        std::int64_t* pivot_row = &a[k * n];
        const std::int64_t pivot = pivot_row[k];
        for (std::size_t i = 0; i < n; ++i) {
            if (i == k)
                continue;
            std::int64_t* row = &a[i * n];
            const std::int64_t below = row[k];
            for (std::size_t j = 0; j < n; ++j) {
                if (j == k)
                    continue;
                if constexpr (checked) {
                    const auto q =
                        previous.checked_quotient_of_difference(pivot, row[j], below, pivot_row[j]);
                    if (!q)
                        return InWords::overflowed;
                    row[j] = *q;
                } else {
                    row[j] = previous.quotient_of_difference(pivot, row[j], below, pivot_row[j]);
                }
            }
            row[k] = -below;
        }
        pivot_row[k] = previous_pivot;
        previous = ExactDivisor(pivot);
        previous_pivot = pivot;
    }
    // The columns back in the right half's order.
    std::array<std::int64_t, max_order> stored;
    for (std::size_t i = 0; i < n; ++i) {
        std::copy(a + i * n, a + i * n + n, stored.begin());
        for (std::size_t k = 0; k < n; ++k)
            a[i * n + original[k]] = stored[k];
    }
    determinant = previous_pivot;
    return InWords::written;
}

// A divisor of d > 0 that holds every one of `count` values' (`stride` apart) common factor
// with d: their product modulo d keeps, of each prime of d, at least the power any one value
// holds, so one gcd finds it, mostly 1 or a few small primes, against which each value's own
// gcd is short; shared_part does the same on GMP numbers. Without 128-bit integers, d itself.
std::uint64_t shared_part_of_words(const std::int64_t* first, std::size_t count, std::size_t stride,
                                   std::uint64_t d) {
#if FRACMAT_INT128
    if (d == 1)
        return 1;
    std::uint64_t product = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t x = native::word_magnitude(first[i * stride]);
        if (x == 0)
            continue;
        // Both below 2^62: the product fits in 124 bits.
        product = static_cast<std::uint64_t>(static_cast<native::UnsignedWide>(product) * x % d);
        if (product == 0)
            return d;
    }
    return std::gcd(product, d);
#else
    static_cast<void>(first), static_cast<void>(count), static_cast<void>(stride);
    return d;
#endif
}

// x factor / d in lowest terms, for x and d below 2^62 in magnitude, a positive factor prime to
// d and `shared`, a divisor of d holding x's whole gcd with it.
void write_entry(WordFraction& f, std::int64_t x, std::int64_t d, std::int64_t factor,
                 std::uint64_t shared) {
    if (x == 0) {
        f = WordFraction{};
        return;
    }
    if (shared != 1)
        if (const auto common =
                static_cast<std::int64_t>(std::gcd(shared, native::word_magnitude(x) % shared));
            common != 1) {
            x /= common;
            d /= common;
        }
    if (d < 0) {
        x = -x;
        d = -d;
    }
    if (std::int64_t numerator; !__builtin_mul_overflow(x, factor, &numerator)) {
        f = WordFraction::of_lowest_terms(numerator, d);
        return;
    }
    // A long multiplier: the product beyond the word, into the numbers f already has.
    mpz_class numerator, multiplier, denominator;
    native::assign(numerator, x);
    native::assign(multiplier, factor);
    native::assign(denominator, d);
    numerator *= multiplier;
    f.assign_lowest_terms_members(numerator, denominator);
}

// The inverse from d C^-1 and d. Cleared by rows, A = diag(m)^-1 C and A^-1 = C^-1 diag(m): an
// entry is x m / d for its column's multiplier m; cleared by columns, A^-1 = diag(m) C^-1, for
// its row's. The multiplier's common factor with d is taken out once a line, leaving each
// entry's gcd only against what the line's entries share with the rest of d, in words.
void write_inverse(const std::int64_t* multiple, std::int64_t d, const ClearedMatrix& cleared,
                   Clear along, WordMatrix& inverse) {
    const std::size_t n = cleared.rows;
    const bool by_rows = along == Clear::rows;
    inverse.reshape(n, n);
    for (std::size_t line = 0; line < n; ++line) {
        const std::int64_t multiplier = cleared.multipliers[line].word;
        const auto common = static_cast<std::int64_t>(
            std::gcd(static_cast<std::uint64_t>(multiplier), native::word_magnitude(d)));
        const std::int64_t rest = d / common;
        const std::uint64_t shared = shared_part_of_words(
            &multiple[by_rows ? line : line * n], n, by_rows ? n : 1, native::word_magnitude(rest));
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t r = by_rows ? i : line, c = by_rows ? line : i;
            write_entry(inverse.at(r + 1, c + 1), multiple[r * n + c], rest, multiplier / common,
                        shared);
        }
    }
}

// How far a bound passes the words' 62 bits.
std::size_t excess(std::size_t bits) {
    return bits > 62 ? bits - 62 : 0;
}

bool mostly_zeros(const ClearedMatrix& m) {
    const auto zeros = std::count_if(m.entries.begin(), m.entries.end(),
                                     [](const Integer& x) { return x.is_word() && x.word == 0; });
    return static_cast<std::size_t>(zeros) * 4 > m.entries.size();
}

} // namespace

InWords invert_in_words(std::int64_t* a, std::size_t order, bool checked,
                        std::int64_t& determinant) {
    return checked ? eliminate<true>(a, order, determinant)
                   : eliminate<false>(a, order, determinant);
}

InWords inverse_by_gauss_jordan_in_words(const ClearedMatrix& cleared, Clear along,
                                         std::size_t bits, WordMatrix& inverse) {
    if (!cleared.all_words)
        return InWords::overflowed;
    const std::size_t order = cleared.rows;
    std::array<std::int64_t, max_order * max_order> a;
    for (std::size_t i = 0; i < order * order; ++i) {
        const std::int64_t x = cleared.entries[i].word;
        if (x <= -word_limit || x >= word_limit)
            return InWords::overflowed;
        a[i] = x;
    }
    // Hadamard's bound on every minor of [C | I] below 2^62: no quotient can leave the word.
    const bool checked = bits > 62;
    std::int64_t d = 0;
    const InWords done = invert_in_words(a.data(), order, checked, d);
    if (done == InWords::written)
        write_inverse(a.data(), d, cleared, along, inverse);
    return done;
}

InWords inverse_in_words_by_either_clearing(const FractionMatrix& matrix,
                                            const ClearedMatrix& by_rows, std::size_t bits,
                                            std::size_t margin, WordMatrix& inverse) {
    const std::size_t order = by_rows.rows;
    if (excess(bits) <= margin)
        if (const InWords done =
                inverse_by_gauss_jordan_in_words(by_rows, Clear::rows, bits, inverse);
            done != InWords::overflowed)
            return done;
    // A row of few non-zero entries is multiplied by the denominators of those alone, and so is a
    // column: on a matrix of many zeros either clearing can be the one whose minors fit. Far past
    // the margin, clearing again mostly costs more than it finds (sparse 8 x 8 to 12 x 12, whose
    // rows' bounds pass 62 bits by 50 to 130, 3-6% slower for it).
    if (!mostly_zeros(by_rows) || excess(bits) / 2 > margin)
        return InWords::overflowed;
    const ClearedMatrix& by_columns =
        clear_into_kept(matrix, order, order, Clear::columns, KeptClearing::second);
    const std::size_t column_bits = determinant_bits(by_columns);
    if (excess(column_bits) > margin)
        return InWords::overflowed;
    return inverse_by_gauss_jordan_in_words(by_columns, Clear::columns, column_bits, inverse);
}

bool inverse_in_words(const FractionMatrix& matrix, std::size_t order, WordMatrix& inverse) {
    const ClearedMatrix& cleared =
        clear_into_kept(matrix, order, order, Clear::rows, KeptClearing::first);
    constexpr std::size_t every_bound = std::numeric_limits<std::size_t>::max();
    switch (inverse_in_words_by_either_clearing(matrix, cleared, determinant_bits(cleared),
                                                every_bound, inverse)) {
    case InWords::written:
        return true;
    case InWords::singular:
        return false;
    case InWords::overflowed:
        break;
    }
    return inverse_by_primes(matrix, order, inverse);
}
