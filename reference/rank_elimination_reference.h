// The rank calculator's elimination as it is specified, one fraction update at a time: the
// tests and a fuzz target hold rankcalc's faster elimination to it, member for member.
#pragma once

#include "fraction_matrix.h"

#include <cstddef>

// Brings rows 1..rows, columns 1..columns to a stepped form in place, with every pivot on the
// main diagonal and no row exchanges. A zero pivot is repaired by adding to its row,
// unreduced, the first lower row with a non-zero entry in the pivot column; a step that finds
// no such row, or whose pivot is still zero after the repair (only a zero denominator does
// that), changes nothing. Every lower row is rewritten by elimination_update at every step.
void eliminate_matrix_by_updates(FractionMatrix& matrix, std::size_t rows, std::size_t columns);
