// The determinant by fraction elimination with row exchanges, shared by the determinant and
// inverse calculators.
#pragma once

#include "fraction_matrix.h"

#include <cstddef>

// Brings rows 1..order to upper triangular form in place, exchanging a zero pivot's row with
// the first lower row that has a non-zero entry in its column; a column without one is left
// as it is. Returns the number of exchanges. Columns left of a pivot are not rewritten: the
// eliminated entries there are not read again.
std::size_t triangulate_with_exchanges(FractionMatrix& matrix, std::size_t order);

// The product of the diagonal, reduced after every factor, its sign in the numerator and
// negated for an odd number of exchanges. The matrix is changed.
Fraction compute_determinant(FractionMatrix& matrix, std::size_t order);

// The first of rows from..last_row whose entry in the column is not zero; 0 when there is none.
std::size_t first_row_with_entry(const FractionMatrix& matrix, std::size_t column, std::size_t from,
                                 std::size_t last_row);

// Replaces row i from column `from` on by the elimination step with pivot row k.
void eliminate_row(FractionMatrix& matrix, std::size_t k, std::size_t i, std::size_t from,
                   std::size_t columns);
