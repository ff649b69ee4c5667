// The determinant, inverse and product by elimination and sums of fractions, step by step:
// slow (the inverse takes n^2 eliminations), but plain to check by hand. The tests and a fuzz
// target hold the exact engine's texts to these, byte for byte. Every denominator read must be
// non-zero.
#pragma once

#include "fraction_matrix.h"

#include <cstddef>
#include <optional>

// Brings rows 1..order to upper triangular form in place, exchanging a zero pivot's row with
// the first lower row that has a non-zero entry in its column; a column without one is left
// as it is. Returns the number of exchanges. Columns left of a pivot are not rewritten: the
// eliminated entries there are not read again.
std::size_t triangulate_with_exchanges(FractionMatrix& matrix, std::size_t order);

// The product of the diagonal after triangulate_with_exchanges, its sign in the numerator and
// negated for an odd number of exchanges.
Fraction determinant_by_elimination(FractionMatrix matrix, std::size_t order);

// The adjugate, each cofactor by its own elimination from the matrix as given, divided by the
// determinant; nothing when the determinant is zero.
std::optional<FractionMatrix> inverse_by_cofactors(const FractionMatrix& matrix, std::size_t order);

// Each entry of the rows x columns product as a sum of unreduced products, reduced after every
// term while its denominator is 2 or more.
FractionMatrix product_by_sums(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                               const FractionMatrix& right, std::size_t columns);
