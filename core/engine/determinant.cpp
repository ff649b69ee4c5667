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

ClearedMatrix cleared_rows(const FractionMatrix& matrix, std::size_t order) {
    return clear_denominators(matrix, order, order, Clear::rows);
}

// The determinant of the cleared matrix over its multipliers' product.
WordFraction over_multipliers(mpz_class determinant, const ClearedMatrix& cleared) {
    return in_lowest_terms(std::move(determinant), product_of(cleared.multipliers).value());
}

WordFraction by_primes(const ClearedMatrix& cleared, std::size_t bits) {
    const std::size_t order = cleared.rows;
    std::array<std::uint64_t, max_order * max_order> a;
    const Integer multiplier = product_of(cleared.multipliers);
    if (fits_one_prime(bits) && multiplier.is_word()) {
        const PrimeField& field = engine_field(0);
        residues(field, cleared, a.data());
        const std::int64_t d = least_magnitude(field, determinant_modulo(field, a.data(), order));
        return in_lowest_terms(native::Wide{d}, native::Wide{multiplier.word});
    }
    ChineseRemainder determinant(1);
    for (std::size_t i = 0; !determinant.covers(bits); ++i) {
        const PrimeField& field = engine_field(i);
        residues(field, cleared, a.data());
        const std::uint64_t d = determinant_modulo(field, a.data(), order);
        determinant.add(field, &d);
    }
    return in_lowest_terms(std::move(determinant.take_values()[0]), multiplier.value());
}

std::optional<WordFraction> by_formula_in_words(const ClearedMatrix& cleared) {
    const Integer multiplier = product_of(cleared.multipliers);
    if (multiplier.is_word())
        if (const auto d = determinant_in_words(cleared))
            return in_lowest_terms(*d, native::Wide{multiplier.word});
    return std::nullopt;
}

WordFraction by_bareiss(const ClearedMatrix& cleared) {
    const std::size_t order = cleared.rows;
    std::vector<mpz_class> a(order * order);
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = cleared.entries[i].value();
    bool odd_exchanges = false;
    if (!bareiss(a, order, order, Clearing::lower_rows, odd_exchanges))
        return WordFraction{};
    return over_multipliers(odd_exchanges ? mpz_class(-a.back()) : a.back(), cleared);
}

} // namespace

WordFraction determinant_by_formula(const FractionMatrix& matrix, std::size_t order) {
    // Words first, without clearing: the common case of small entries. One entry is its own
    // determinant: clearing it would only multiply it by its denominator and divide again.
    if (order == 1) {
        const Fraction& x = matrix.at(1, 1);
        if (const auto words = in_words(x))
            return in_lowest_terms(words->numerator, words->denominator);
        return in_lowest_terms(x.numerator, x.denominator);
    }
    if (order == 2)
        if (const auto d = determinant_of_two_in_words(matrix))
            return of_reduced(*d);
    const ClearedMatrix c = cleared_rows(matrix, order);
    if (auto d = by_formula_in_words(c))
        return *std::move(d);
    return over_multipliers(determinant_in_numbers(c), c);
}

WordFraction determinant_by_primes(const FractionMatrix& matrix, std::size_t order) {
    const ClearedMatrix cleared = cleared_rows(matrix, order);
    return by_primes(cleared, determinant_bits(cleared));
}

WordFraction determinant_by_bareiss(const FractionMatrix& matrix, std::size_t order) {
    return by_bareiss(cleared_rows(matrix, order));
}

WordFraction exact_determinant(const FractionMatrix& matrix, std::size_t order) {
    if (order < largest_cofactor_order)
        return determinant_by_formula(matrix, order);
    const ClearedMatrix cleared = cleared_rows(matrix, order);
    // At the largest order the formula on GMP numbers costs more than elimination.
    if (order == largest_cofactor_order)
        if (auto d = by_formula_in_words(cleared))
            return *std::move(d);
    const std::size_t bits = determinant_bits(cleared);
    if (bareiss_is_cheaper(bits, order, 1))
        return by_bareiss(cleared);
    return by_primes(cleared, bits);
}
