// The working of the linear system solver: [A | B] to its reduced row echelon form, then how
// the answer is read from that form.
#pragma once

#include "fraction_matrix.h"
#include "working.h"

#include <cstddef>
#include <string>

// The elimination's text or LaTeX, then in the box's text: the free unknowns when some column
// has a solution (取 x3, x4 为自由未知量); for each column of B the contradiction that leaves it
// without a solution (r3: 0 = 1), or each pivot row solved for its unknown (x1 = 2 - x3 + 2x4);
// then how the particular solution and the 基础解系 come from those equations. The homogeneous
// system's equations have no constant.
std::string system_working(const FractionMatrix& a, std::size_t rows, std::size_t unknowns,
                           const FractionMatrix& b, std::size_t right_columns, Working notation);
