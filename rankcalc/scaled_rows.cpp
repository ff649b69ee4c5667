/*
 * Does exact row elimination on integers, putting off every gcd until a value is asked for. The
 * constructor clears each row's denominators into a scale, eliminate and add_row then work on
 * integers alone, and lowest_terms turns an entry back into a fraction. Entry, scale and level
 * together make up a value, so whatever changes one of them has to keep the other two in step.
 */
#include "scaled_rows.h"

#include <cassert>
#include <utility>

ScaledRows::ScaledRows(const FractionMatrix& matrix, std::size_t rows, std::size_t columns)
    : rows_(rows), columns_(columns) {
    // A zero denominator would make the row's common multiple 0 and the exact division below a
    // division by zero.
    assert(!matrix.has_zero_denominator(rows, columns));
    for (std::size_t i = 1; i <= rows; ++i) {
        mpz_class& scale = scales_[i - 1];
        scale = 1;
        for (std::size_t j = 1; j <= columns; ++j)
            mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), matrix.at(i, j).denominator.get_mpz_t());
        // A row 1/2, 1/3 gets scale 6 and the integers 3 and 2.
        for (std::size_t j = 1; j <= columns; ++j) {
            const Fraction& f = matrix.at(i, j);
            mpz_divexact(entry(i, j).get_mpz_t(), scale.get_mpz_t(), f.denominator.get_mpz_t());
            entry(i, j) *= f.numerator;
        }
        levels_[i - 1] = 1;
    }
}

std::size_t ScaledRows::first_row_with_entry(std::size_t column, std::size_t from) const {
    for (std::size_t r = from; r <= rows_; ++r)
        if (!is_zero(r, column))
            return r;
    // Rows count from 1, so 0 cannot be mistaken for a row.
    return 0;
}

Fraction ScaledRows::lowest_terms(std::size_t i, std::size_t j) const {
    if (is_zero(i, j))
        return {};
    Fraction f{entry(i, j), scales_[i - 1] * levels_[i - 1]};
    thread_local mpz_class divisor;
    mpz_gcd(divisor.get_mpz_t(), f.numerator.get_mpz_t(), f.denominator.get_mpz_t());
    mpz_divexact(f.numerator.get_mpz_t(), f.numerator.get_mpz_t(), divisor.get_mpz_t());
    mpz_divexact(f.denominator.get_mpz_t(), f.denominator.get_mpz_t(), divisor.get_mpz_t());
    // The level is an earlier pivot and may be negative, which would leave the sign in the
    // denominator.
    normalise_sign(f);
    return f;
}

void ScaledRows::eliminate(std::size_t k, std::size_t c, std::size_t i) {
    const mpz_class& pivot = entry(k, c);
    const mpz_class b = entry(i, c);
    const mpz_class& level = levels_[i - 1];
    thread_local mpz_class product;
    // With rows (2, 1) and (4, 5) at level 1, the second entry becomes 2 * 5 - 4 * 1 = 6; over the
    // new level 2 that is 3, the same as 5 - 2 * 1.
    for (std::size_t j = c + 1; j <= columns_; ++j) {
        mpz_ptr t = entry(i, j).get_mpz_t();
        // By Sylvester's identity the level divides pivot * t - b * p exactly.
        mpz_mul(product.get_mpz_t(), pivot.get_mpz_t(), t);
        mpz_submul(product.get_mpz_t(), b.get_mpz_t(), entry(k, j).get_mpz_t());
        mpz_divexact(t, product.get_mpz_t(), level.get_mpz_t());
    }
    entry(i, c) = 0;
    // Set only after the loop, which still divides by the level of the previous step.
    levels_[i - 1] = pivot;
}

void ScaledRows::add_row(std::size_t k, std::size_t r) {
    mpz_class scale;
    mpz_lcm(scale.get_mpz_t(), scales_[k - 1].get_mpz_t(), scales_[r - 1].get_mpz_t());
    // Equal steps mean equal levels, so only the scales need matching: scales 2 and 3 meet at 6,
    // with factors 3 and 2.
    const mpz_class for_k = scale / scales_[k - 1], for_r = scale / scales_[r - 1];
    for (std::size_t j = 1; j <= columns_; ++j)
        entry(k, j) = for_k * entry(k, j) + for_r * entry(r, j);
    scales_[k - 1] = std::move(scale);
}

void ScaledRows::swap_rows(std::size_t a, std::size_t b) {
    entries_[a - 1].swap(entries_[b - 1]);
    std::swap(scales_[a - 1], scales_[b - 1]);
    std::swap(levels_[a - 1], levels_[b - 1]);
}
