// The determinant: by formula at orders 1 to 4 (at 4 only in words), otherwise modulo primes, or by
// Bareiss where a few long numbers make GMP's multiplications cheaper than the primes' residues.
#include "bareiss.h"
#include "chinese_remainder.h"
#include "cleared_matrix.h"
#include "cofactors.h"
#include "engine_methods.h"
#include "lowest_terms.h"
#include "method_choice.h"
#include "modular_elimination.h"

#include <array>

namespace {

const ClearedMatrix& cleared_rows(const FractionMatrix& matrix, std::size_t order) {
    return clear_into_kept(matrix, order, order, Clear::rows, KeptClearing::first);
}

// The determinant of the cleared matrix over its multipliers' product.
void over_multipliers(const mpz_class& determinant, const ClearedMatrix& cleared,
                      WordFraction& out) {
    assign_lowest_terms(out, determinant, product_of(cleared.multipliers).value());
}

void by_primes(const ClearedMatrix& cleared, std::size_t bits, WordFraction& out) {
    const std::size_t order = cleared.rows;
    std::array<std::uint64_t, max_order * max_order> a;
    const Integer multiplier = product_of(cleared.multipliers);
    if (fits_one_prime(bits) && multiplier.is_word()) {
        const PrimeField& field = engine_field(0);
        residues(field, cleared, a.data());
        const std::int64_t d = least_magnitude(field, determinant_modulo(field, a.data(), order));
        assign_lowest_terms(out, native::Wide{d}, native::Wide{multiplier.word});
        return;
    }
    ChineseRemainder determinant(1);
    for (std::size_t i = 0; !determinant.covers(bits); ++i) {
        const PrimeField& field = engine_field(i);
        residues(field, cleared, a.data());
        const std::uint64_t d = determinant_modulo(field, a.data(), order);
        determinant.add(field, &d);
    }
    assign_lowest_terms(out, determinant.take_values()[0], multiplier.value());
}

// False, out untouched, when a product leaves the words.
bool by_formula_in_words(const ClearedMatrix& cleared, WordFraction& out) {
    const Integer multiplier = product_of(cleared.multipliers);
    if (!multiplier.is_word())
        return false;
    const auto d = determinant_in_words(cleared);
    if (!d)
        return false;
    assign_lowest_terms(out, *d, native::Wide{multiplier.word});
    return true;
}

void by_bareiss(const ClearedMatrix& cleared, WordFraction& out) {
    const std::size_t order = cleared.rows;
    std::vector<mpz_class> a(order * order);
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = cleared.entries[i].value();
    bool odd_exchanges = false;
    if (!bareiss(a, order, order, Clearing::lower_rows, odd_exchanges)) {
        out = WordFraction{};
        return;
    }
    over_multipliers(odd_exchanges ? mpz_class(-a.back()) : a.back(), cleared, out);
}

} // namespace

void determinant_by_formula(const FractionMatrix& matrix, std::size_t order,
                            WordFraction& determinant) {
    // Words first, without clearing: the common case of small entries. One entry is its own
    // determinant: clearing it would only multiply it by its denominator and divide again.
    if (order == 1) {
        const Fraction& x = matrix.at(1, 1);
        if (const auto words = in_words(x))
            assign_lowest_terms(determinant, words->numerator, words->denominator);
        else
            assign_lowest_terms(determinant, x.numerator, x.denominator);
        return;
    }
    if (order == 2)
        if (const auto d = determinant_of_two_in_words(matrix)) {
            assign_reduced(determinant, *d);
            return;
        }
    const ClearedMatrix& c = cleared_rows(matrix, order);
    if (!by_formula_in_words(c, determinant))
        over_multipliers(determinant_in_numbers(c), c, determinant);
}

void determinant_by_primes(const FractionMatrix& matrix, std::size_t order,
                           WordFraction& determinant) {
    const ClearedMatrix& cleared = cleared_rows(matrix, order);
    by_primes(cleared, determinant_bits(cleared), determinant);
}

void determinant_by_bareiss(const FractionMatrix& matrix, std::size_t order,
                            WordFraction& determinant) {
    by_bareiss(cleared_rows(matrix, order), determinant);
}

void exact_determinant(const FractionMatrix& matrix, std::size_t order, WordFraction& determinant) {
    if (order < largest_cofactor_order) {
        determinant_by_formula(matrix, order, determinant);
        return;
    }
    const ClearedMatrix& cleared = cleared_rows(matrix, order);
    // At the largest order the formula on GMP numbers costs more than elimination.
    if (order == largest_cofactor_order && by_formula_in_words(cleared, determinant))
        return;
    const std::size_t bits = determinant_bits(cleared);
    if (bareiss_is_cheaper(bits, order, 1))
        by_bareiss(cleared, determinant);
    else
        by_primes(cleared, bits, determinant);
}
