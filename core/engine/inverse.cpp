// The inverse: by formula at orders 1 and 2; at orders 3 to 12 by fraction-free Gauss-Jordan in
// words where the minors fit (word_gauss_jordan.h); otherwise by formula at orders 3 and 4 (at 4
// only in words), modulo primes, or by Bareiss where a few long numbers make GMP's
// multiplications cheaper than the primes' reconstruction. Each works on the matrix C cleared by
// rows, A = diag(m)^-1 C, whose inverse is C^-1 diag(m): an entry of the adjugate of C times its
// column's multiplier, over det C.
#include "bareiss.h"
#include "chinese_remainder.h"
#include "cleared_matrix.h"
#include "cofactors.h"
#include "engine_methods.h"
#include "in_words.h"
#include "lowest_terms.h"
#include "method_choice.h"
#include "modular_elimination.h"
#include "orders_one_and_two.h"
#include "shared_factors.h"
#include "word_gauss_jordan.h"

#include <array>

namespace {

// Beyond it the minors of small entries pass 62 bits, and the words' attempt is mostly lost.
constexpr std::size_t largest_order_in_words = 12;

const ClearedMatrix& cleared_rows(const FractionMatrix& matrix, std::size_t order) {
    return clear_into_kept(matrix, order, order, Clear::rows, KeptClearing::first);
}

// The inverse from d times C^-1 (row-major, `width` apart) and d. An entry is x m / d for its
// column's multiplier m; m's common factor with d is taken out once a column, and what is left of
// m is prime to what is left of d, so each entry's gcd is only x's against the smaller rest of
// d, before the multiplication that would lengthen x. That gcd is long only where the column
// shares a prime with the rest of d: one gcd a column finds that shared divisor, usually 1 or a
// word. It is taken only where it pays: for a d of one limb, or two entries a column, each
// entry's own gcd costs no more than the product that finds the shared divisor.
void from_multiple(const std::vector<mpz_class>& multiple, std::size_t width, const mpz_class& d,
                   const ClearedMatrix& cleared, WordMatrix& inverse) {
    const std::size_t order = cleared.rows;
    std::vector<mpz_class> multiplier_rests(order), determinant_rests(order), shared(order);
    std::vector<const mpz_class*> gcd_against(order);
    for (std::size_t c = 0; c < order; ++c) {
        const mpz_class multiplier = cleared.multipliers[c].value();
        const mpz_class common = gcd(multiplier, d);
        multiplier_rests[c] = multiplier / common;
        determinant_rests[c] = d / common;
        gcd_against[c] = &determinant_rests[c];
        if (order > 2 && mpz_size(determinant_rests[c].get_mpz_t()) > 1) {
            shared[c] = shared_part(determinant_rests[c], &multiple[c], order, width);
            gcd_against[c] = &shared[c];
        }
    }
    inverse.reshape(order, order);
    for (std::size_t r = 0; r < order; ++r)
        for (std::size_t c = 0; c < order; ++c)
            assign_lowest_terms_times(inverse.at(r + 1, c + 1), multiple[r * width + c],
                                      determinant_rests[c], multiplier_rests[c], *gcd_against[c]);
}

// The same from words.
InWords from_word_multiple(const native::Wide* multiple, native::Wide d,
                           const ClearedMatrix& cleared, WordMatrix& inverse) {
    const std::size_t order = cleared.rows;
    inverse.reshape(order, order);
    for (std::size_t r = 0; r < order; ++r)
        for (std::size_t c = 0; c < order; ++c) {
            const auto numerator =
                native::product({multiple[r * order + c], cleared.multipliers[c].word});
            if (!numerator)
                return InWords::overflowed;
            assign_lowest_terms(inverse.at(r + 1, c + 1), *numerator, d);
        }
    return InWords::written;
}

InWords by_formula_in_words(const ClearedMatrix& c, WordMatrix& inverse) {
    const auto words = adjugate_in_words(c);
    if (!words)
        return InWords::overflowed;
    if (words->determinant == 0)
        return InWords::singular;
    return from_word_multiple(words->adjugate.data(), words->determinant, c, inverse);
}

bool by_formula(const ClearedMatrix& c, WordMatrix& inverse) {
    if (const InWords in_words = by_formula_in_words(c, inverse); in_words != InWords::overflowed)
        return in_words == InWords::written;
    std::vector<mpz_class> adjugate;
    const mpz_class d = adjugate_in_numbers(c, adjugate);
    if (d == 0)
        return false;
    from_multiple(adjugate, c.rows, d, c, inverse);
    return true;
}

bool by_primes(const ClearedMatrix& cleared, std::size_t bits, WordMatrix& inverse) {
    const std::size_t order = cleared.rows;
    std::array<std::uint64_t, max_order * max_order> a;
    if (fits_one_prime(bits) && cleared.all_words) {
        const PrimeField& field = engine_field(0);
        residues(field, cleared, a.data());
        const std::uint64_t d_modulo = invert_modulo(field, a.data(), order);
        if (d_modulo == 0)
            return false;
        std::array<native::Wide, max_order * max_order> adjugate;
        for (std::size_t i = 0; i < order * order; ++i)
            adjugate[i] = least_magnitude(field, field.multiply(a[i], d_modulo));
        if (from_word_multiple(adjugate.data(), least_magnitude(field, d_modulo), cleared,
                               inverse) == InWords::written)
            return true;
    }
    // The adjugate is det * inverse modulo every prime that does not divide the determinant.
    ChineseRemainder determinant(1), adjugate(order * order);
    std::optional<mpz_class> d;
    for (std::size_t i = 0; !d || !adjugate.covers(bits); ++i) {
        const PrimeField& field = engine_field(i);
        residues(field, cleared, a.data());
        const std::uint64_t d_modulo = invert_modulo(field, a.data(), order);
        if (!d) {
            determinant.add(field, &d_modulo);
            if (determinant.covers(bits)) {
                d = std::move(determinant.take_values()[0]);
                if (*d == 0)
                    return false;
            }
        }
        if (d_modulo == 0)
            continue;
        for (std::size_t j = 0; j < order * order; ++j)
            a[j] = field.multiply(a[j], d_modulo);
        adjugate.add(field, a.data());
    }
    std::vector<mpz_class> entries = adjugate.take_values();
    from_multiple(entries, order, *d, cleared, inverse);
    return true;
}

bool by_bareiss(const ClearedMatrix& cleared, WordMatrix& inverse) {
    const std::size_t order = cleared.rows, width = 2 * order;
    std::vector<mpz_class> a(order * width);
    for (std::size_t r = 0; r < order; ++r) {
        for (std::size_t c = 0; c < order; ++c)
            a[r * width + c] = cleared.at(r, c).value();
        a[r * width + order + r] = 1;
    }
    bool odd_exchanges = false;
    if (!bareiss(a, order, width, Clearing::other_rows, odd_exchanges))
        return false;
    // The rows were combined into [d I | d C^-1], whatever the exchanges.
    const mpz_class d = a[0];
    std::vector<mpz_class> right(order * order);
    for (std::size_t r = 0; r < order; ++r)
        for (std::size_t c = 0; c < order; ++c)
            right[r * order + c] = std::move(a[r * width + order + c]);
    from_multiple(right, order, d, cleared, inverse);
    return true;
}

} // namespace

bool inverse_by_formula(const FractionMatrix& matrix, std::size_t order, WordMatrix& inverse) {
    if (order == 1)
        return inverse_of_one(matrix.at(1, 1), inverse);
    if (order == 2)
        return inverse_of_two(matrix, inverse);
    return by_formula(cleared_rows(matrix, order), inverse);
}

bool inverse_by_primes(const FractionMatrix& matrix, std::size_t order, WordMatrix& inverse) {
    const ClearedMatrix& cleared = cleared_rows(matrix, order);
    return by_primes(cleared, determinant_bits(cleared), inverse);
}

bool inverse_by_bareiss(const FractionMatrix& matrix, std::size_t order, WordMatrix& inverse) {
    return by_bareiss(cleared_rows(matrix, order), inverse);
}

bool exact_inverse(const FractionMatrix& matrix, std::size_t order, WordMatrix& inverse) {
    if (order == 1) // the most frequent press, where a call's every step shows
        return inverse_of_one(matrix.at(1, 1), inverse);
    // Order 2 on the fractions themselves, without clearing.
    if (order < 3)
        return inverse_by_formula(matrix, order, inverse);
    const ClearedMatrix& cleared = cleared_rows(matrix, order);
    const std::size_t bits = determinant_bits(cleared);
    // Hadamard's bound overshoots the minors of small entries by about a bit an order.
    if (order <= largest_order_in_words)
        if (const InWords in_words =
                inverse_in_words_by_either_clearing(matrix, cleared, bits, order, inverse);
            in_words != InWords::overflowed)
            return in_words == InWords::written;
    if (order < largest_cofactor_order)
        return by_formula(cleared, inverse);
    // At the largest order the formula on GMP numbers costs more than elimination.
    if (order == largest_cofactor_order)
        if (const InWords in_words = by_formula_in_words(cleared, inverse);
            in_words != InWords::overflowed)
            return in_words == InWords::written;
    if (inverse_bareiss_is_cheaper(bits, order))
        return by_bareiss(cleared, inverse);
    return by_primes(cleared, bits, inverse);
}
