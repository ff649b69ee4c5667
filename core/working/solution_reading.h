// How a linear system's answer is read from the reduced row echelon form of [A | B]: the free
// unknowns, each pivot row solved for its unknown, and the 基础解系 they give.
#pragma once

#include "working.h"

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <vector>

// In the box's text, after the elimination: the free unknowns when some column has a solution
// (取 x3, x4 为自由未知量); for each column of B the contradiction that leaves it without a
// solution (r3: 0 = 1), or each pivot row solved for its unknown (x1 = 2 - x3 + 2x4); then how
// the particular solution and the 基础解系 come from those equations. The homogeneous system's
// equations (right_columns 0) have no constant.
std::string solution_reading(const RationalMatrix& reduced, std::size_t unknowns,
                             std::size_t right_columns);

// The 基础解系 of A x = 0 read from the reduced form's first `unknowns` columns: for each free
// unknown in order, the vector that sets it to 1 and the other free unknowns to 0, cleared of
// denominators and divided by its content, so that its free unknown stays positive.
std::vector<std::vector<mpz_class>> basis_from_reduced(const RationalMatrix& reduced,
                                                       std::size_t unknowns);
