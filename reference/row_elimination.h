// Elimination on a FractionMatrix, step by step: the steps the references share, from which
// they build the rank calculator's stepped form, the determinant and the cofactors. Rows and
// columns count from 1.
#pragma once

#include "fraction_matrix.h"

#include <cstddef>

// The first of rows from..last_row whose entry in the column is not zero; 0 when there is none.
std::size_t first_row_with_entry(const FractionMatrix& matrix, std::size_t column, std::size_t from,
                                 std::size_t last_row);

// Replaces row i, columns from..columns, by the elimination step with the pivot at (k, k).
void eliminate_row(FractionMatrix& matrix, std::size_t k, std::size_t i, std::size_t from,
                   std::size_t columns);

// Repairs the zero pivot at (k, k) by adding to row k, columns from..columns and unreduced, the
// first of rows k + 1..last_row with a non-zero entry in column k. False when there is none, or
// when the pivot is still zero after the repair (only a zero denominator can do that): the
// step is then skipped.
bool repair_pivot(FractionMatrix& matrix, std::size_t k, std::size_t last_row, std::size_t from,
                  std::size_t columns);

// The product of the diagonal entries 1..order, reduced after every factor.
Fraction diagonal_product(const FractionMatrix& matrix, std::size_t order);
