// The working of the rank calculator: the path of its own elimination (eliminate_matrix),
// step by step, whose last matrix has the values of the matrix it shows.
#pragma once

#include "fraction_matrix.h"
#include "working.h"

#include <cstddef>
#include <string>

// Pivots on the diagonal and no swaps, as eliminate_matrix: a zero pivot repaired by adding
// the first lower row with an entry in its column (r2+r3), then the rows below losing their
// multiples of the pivot row.
Elimination rank_elimination(const FractionMatrix& matrix, std::size_t rows, std::size_t columns);

// The working's text or LaTeX, and the rank's reason after it when the last matrix is in row
// echelon form: its non-zero rows are as many as the rank.
std::string rank_working(const Elimination& working, std::size_t rank, Working notation);
