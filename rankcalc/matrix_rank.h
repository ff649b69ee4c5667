// The rank of a matrix of fractions, exactly.
#pragma once

#include "fraction_matrix.h"

#include <cstddef>

// The number of linearly independent rows among rows 1..rows, columns 1..columns. Every
// denominator in the range must be non-zero.
std::size_t count_rank(const FractionMatrix& matrix, std::size_t rows, std::size_t columns);

// count_rank of a matrix as eliminate_matrix leaves it, read off its zeros where they settle
// it: the rows of the steps that found a pivot are independent, and so is a further row that
// is zero in all of their columns.
std::size_t count_rank_of_stepped_form(const FractionMatrix& stepped, std::size_t rows,
                                       std::size_t columns);
