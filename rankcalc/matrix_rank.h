// The rank of a matrix of fractions, exactly.
#pragma once

#include "fraction_matrix.h"

#include <cstddef>

// The number of linearly independent rows among rows 1..rows, columns 1..columns. Works on its
// own copy, so the stepped form the user is shown is left as it is. Every denominator in the
// range must be non-zero.
std::size_t count_rank(FractionMatrix matrix, std::size_t rows, std::size_t columns);
