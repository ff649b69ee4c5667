// The eliminations a teacher writes on the board, step by step, for the determinant, the
// inverse and a linear system. Pivots are chosen as a teacher picks them (choose_pivot).
#pragma once

#include "fraction_matrix.h"
#include "working.h"

#include <cstddef>

// The pivot row for `column` among rows from..last (counted from 0): `from` itself when its
// entry there is 1 or -1; else the first lower row whose entry is 1 or -1, so that a swap
// gives a pivot that makes no fractions; else the row whose non-zero entry has the fewest
// digits (numerator and denominator together), the upper one on ties, which keeps the
// numbers of the next matrix small. Returns last + 1 when the column is zero there.
std::size_t choose_pivot(const RationalMatrix& matrix, std::size_t column, std::size_t from,
                         std::size_t last);

// Rows and columns 1..order of the matrix down to a triangular form: before each column,
// every row still to be eliminated that is all integers gives up its common factor (r2
// 提取公因子 3), then a swap brings the pivot up (the sign goes in front), then the rows
// below lose their multiples of it. Stops at a zero row or a zero column, whose determinant
// is 0. Orders 1 and 2 have the matrix alone: their formula is written from it.
Elimination determinant_elimination(const FractionMatrix& matrix, std::size_t order);

// (A|E) to (E|A^-1) by Gauss-Jordan: for each column a swap, the pivot row divided by its
// pivot, then every other row loses its multiple of it. A singular matrix stops at the first
// matrix with a row of zeros in A's half.
Elimination inverse_elimination(const FractionMatrix& matrix, std::size_t order);

// [A | B], or A alone when B has no columns, to its reduced row echelon form by the inverse's
// Gauss-Jordan with the pivots in A's columns alone, to the end: zero rows go to the bottom,
// and a column without a pivot is passed over.
Elimination system_elimination(const FractionMatrix& a, std::size_t rows, std::size_t unknowns,
                               const FractionMatrix& b, std::size_t right_columns);

// The value a determinant's working ends at: its last coefficient times the product of its
// last matrix's diagonal (0 when the elimination stopped at a zero), or the formula's for
// orders 1 and 2.
mpq_class working_determinant(const Elimination& working);
