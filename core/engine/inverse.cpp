// The inverse: by formula at orders 1 to 4 (at 4 only in words), otherwise modulo primes, or by
// Bareiss where a few long numbers make GMP's multiplications cheaper than the primes'
// reconstruction. Each works on the matrix C cleared by rows, A = diag(m)^-1 C, whose inverse is
// C^-1 diag(m): an entry of the adjugate of C times its column's multiplier, over det C.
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

// The inverse from d times C^-1 (row-major, `width` apart) and d. An entry is x m / d for its
// column's multiplier m; m's common part with d is taken out once a column, and what is left of
// m is prime to what is left of d, so each entry's gcd is only x's against the smaller rest of
// d, before the multiplication that would lengthen x.
SizedMatrix from_multiple(std::vector<mpz_class>& multiple, std::size_t width, const mpz_class& d,
                          const ClearedMatrix& cleared) {
    const std::size_t order = cleared.rows;
    std::vector<mpz_class> multiplier_rests(order), determinant_rests(order);
    for (std::size_t c = 0; c < order; ++c) {
        const mpz_class multiplier = cleared.multipliers[c].value();
        const mpz_class common = gcd(multiplier, d);
        multiplier_rests[c] = multiplier / common;
        determinant_rests[c] = d / common;
    }
    SizedMatrix inverse(order, order);
    for (std::size_t r = 0; r < order; ++r)
        for (std::size_t c = 0; c < order; ++c) {
            Fraction& entry = inverse.at(r + 1, c + 1);
            assign_lowest_terms(entry, std::move(multiple[r * width + c]), determinant_rests[c]);
            if (multiplier_rests[c] != 1)
                entry.numerator *= multiplier_rests[c];
        }
    return inverse;
}

// The same from words, or nothing when a product leaves them.
std::optional<SizedMatrix> from_word_multiple(const native::Wide* multiple, native::Wide d,
                                              const ClearedMatrix& cleared) {
    const std::size_t order = cleared.rows;
    SizedMatrix inverse(order, order);
    for (std::size_t r = 0; r < order; ++r)
        for (std::size_t c = 0; c < order; ++c) {
            const auto numerator =
                native::product({multiple[r * order + c], cleared.multipliers[c].word});
            if (!numerator)
                return std::nullopt;
            assign_lowest_terms(inverse.at(r + 1, c + 1), *numerator, d);
        }
    return inverse;
}

// In words, or nothing when the adjugate or a product leaves them; an empty matrix for a zero
// determinant.
std::optional<std::optional<SizedMatrix>> by_formula_in_words(const ClearedMatrix& c) {
    const auto words = adjugate_in_words(c);
    if (!words)
        return std::nullopt;
    if (words->determinant == 0)
        return std::optional<SizedMatrix>{};
    if (auto inverse = from_word_multiple(words->adjugate.data(), words->determinant, c))
        return inverse;
    return std::nullopt;
}

std::optional<SizedMatrix> by_formula(const ClearedMatrix& c) {
    if (auto inverse = by_formula_in_words(c))
        return *std::move(inverse);
    std::vector<mpz_class> adjugate;
    const mpz_class d = adjugate_in_numbers(c, adjugate);
    if (d == 0)
        return std::nullopt;
    return from_multiple(adjugate, c.rows, d, c);
}

std::optional<SizedMatrix> by_primes(const ClearedMatrix& cleared, std::size_t bits) {
    const std::size_t order = cleared.rows;
    std::array<std::uint64_t, max_order * max_order> a;
    if (fits_one_prime(bits) && cleared.all_words) {
        const PrimeField& field = engine_field(0);
        residues(field, cleared, a.data());
        const std::uint64_t d_modulo = invert_modulo(field, a.data(), order);
        if (d_modulo == 0)
            return std::nullopt;
        std::array<native::Wide, max_order * max_order> adjugate;
        for (std::size_t i = 0; i < order * order; ++i)
            adjugate[i] = least_magnitude(field, field.multiply(a[i], d_modulo));
        if (auto inverse =
                from_word_multiple(adjugate.data(), least_magnitude(field, d_modulo), cleared))
            return inverse;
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
                    return std::nullopt;
            }
        }
        if (d_modulo == 0)
            continue;
        for (std::size_t j = 0; j < order * order; ++j)
            a[j] = field.multiply(a[j], d_modulo);
        adjugate.add(field, a.data());
    }
    std::vector<mpz_class> entries = adjugate.take_values();
    return from_multiple(entries, order, *d, cleared);
}

std::optional<SizedMatrix> by_bareiss(const ClearedMatrix& cleared) {
    const std::size_t order = cleared.rows, width = 2 * order;
    std::vector<mpz_class> a(order * width);
    for (std::size_t r = 0; r < order; ++r) {
        for (std::size_t c = 0; c < order; ++c)
            a[r * width + c] = cleared.at(r, c).value();
        a[r * width + order + r] = 1;
    }
    bool odd_exchanges = false;
    if (!bareiss(a, order, width, Clearing::other_rows, odd_exchanges))
        return std::nullopt;
    // The rows were combined into [d I | d C^-1], whatever the exchanges.
    const mpz_class d = a[0];
    std::vector<mpz_class> right(order * order);
    for (std::size_t r = 0; r < order; ++r)
        for (std::size_t c = 0; c < order; ++c)
            right[r * order + c] = std::move(a[r * width + order + c]);
    return from_multiple(right, order, d, cleared);
}

} // namespace

namespace {

// The inverse at orders 1 and 2 from fractions in words, without clearing: the entries of
// [[d, -b], [-c, a]] over the determinant. Nothing when a product leaves the words, and an
// empty matrix for a zero determinant.
std::optional<std::optional<SizedMatrix>> by_formula_in_words(const FractionMatrix& m,
                                                              std::size_t order) {
    const auto d = order == 1 ? in_words(m.at(1, 1)) : determinant_of_two_in_words(m);
    if (!d)
        return std::nullopt;
    if (d->numerator == 0)
        return std::optional<SizedMatrix>{};
    SizedMatrix inverse(order, order);
    for (std::size_t r = 1; r <= order; ++r)
        for (std::size_t c = 1; c <= order; ++c) {
            const native::Wide sign = order == 1 || r == c ? 1 : -1;
            const auto entry = order == 1 ? native::WideFraction{1, 1}
                                          : in_words(m.at(order + 1 - c, order + 1 - r));
            const auto numerator = native::product({sign, entry->numerator, d->denominator});
            const auto denominator = native::product({entry->denominator, d->numerator});
            if (!numerator || !denominator)
                return std::nullopt;
            assign_lowest_terms(inverse.at(r, c), *numerator, *denominator);
        }
    return inverse;
}

// The inverse of one entry of any length, its members exchanged, without clearing it first.
std::optional<SizedMatrix> reciprocal(const Fraction& x) {
    if (x.is_zero())
        return std::nullopt;
    SizedMatrix inverse(1, 1);
    inverse.at(1, 1) = lowest_terms(x.denominator, x.numerator);
    return inverse;
}

} // namespace

std::optional<SizedMatrix> inverse_by_formula(const FractionMatrix& matrix, std::size_t order) {
    if (order <= 2)
        if (auto inverse = by_formula_in_words(matrix, order))
            return *std::move(inverse);
    if (order == 1)
        return reciprocal(matrix.at(1, 1));
    return by_formula(cleared_rows(matrix, order));
}

std::optional<SizedMatrix> inverse_by_primes(const FractionMatrix& matrix, std::size_t order) {
    const ClearedMatrix cleared = cleared_rows(matrix, order);
    return by_primes(cleared, determinant_bits(cleared));
}

std::optional<SizedMatrix> inverse_by_bareiss(const FractionMatrix& matrix, std::size_t order) {
    return by_bareiss(cleared_rows(matrix, order));
}

std::optional<SizedMatrix> exact_inverse(const FractionMatrix& matrix, std::size_t order) {
    if (order < largest_cofactor_order)
        return inverse_by_formula(matrix, order);
    const ClearedMatrix cleared = cleared_rows(matrix, order);
    // At the largest order the formula on GMP numbers costs more than elimination.
    if (order == largest_cofactor_order)
        if (auto inverse = by_formula_in_words(cleared))
            return *std::move(inverse);
    const std::size_t bits = determinant_bits(cleared);
    if (bareiss_is_cheaper(bits, order, order * order))
        return by_bareiss(cleared);
    return by_primes(cleared, bits);
}
