// Rows of a matrix of fractions held as integers, so that an elimination makes no gcd per
// step: the value at (i, j) is the integer entry(i, j) over scale(i) * level(i), the scale a
// positive common denominator of row i as read and the level the pivot of the row's last step
// (1 before any). A step divides exactly by the level (Bareiss), which keeps the integers as
// short as the minors of the row-scaled matrix. Rows and columns count from 1.
#pragma once

#include "fraction_matrix.h"

#include <array>
#include <cstddef>

class ScaledRows {
  public:
    // Rows 1..rows, columns 1..columns of the matrix; every denominator there is non-zero.
    ScaledRows(const FractionMatrix& matrix, std::size_t rows, std::size_t columns);

    bool is_zero(std::size_t i, std::size_t j) const { return entry(i, j) == 0; }

    // The first of rows from..rows whose entry in the column is not zero; 0 when there is none.
    std::size_t first_row_with_entry(std::size_t column, std::size_t from) const;

    // Entry (i, j) in lowest terms, its sign in the numerator.
    Fraction lowest_terms(std::size_t i, std::size_t j) const;

    // Row i loses (entry(i, c) / entry(k, c)) times row k: its entry in column c becomes 0,
    // and the columns before c must be zero in both rows. Rows i and k must have had the same
    // steps, as every row below the pivot row has when each step clears all of them.
    void eliminate(std::size_t k, std::size_t c, std::size_t i);

    // Row k gains row r, both having had the same steps.
    void add_row(std::size_t k, std::size_t r);

    void swap_rows(std::size_t a, std::size_t b);

  private:
    const mpz_class& entry(std::size_t i, std::size_t j) const { return entries_[i - 1][j - 1]; }
    mpz_class& entry(std::size_t i, std::size_t j) { return entries_[i - 1][j - 1]; }

    std::size_t rows_, columns_;
    std::array<std::array<mpz_class, max_order>, max_order> entries_;
    std::array<mpz_class, max_order> scales_;
    std::array<mpz_class, max_order> levels_;
};
