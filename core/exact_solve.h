// The linear system A X = B of fractions, exactly: the ranks, for each column of B a particular
// solution with the free unknowns 0, and the basis of A x = 0's solutions, all as the reduced
// row echelon form of [A | B] gives them; worked modulo word-size primes where it can be (the
// methods are in engine/solve_methods.h). Every denominator read must be non-zero.
#pragma once

#include "fraction_matrix.h"

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <vector>

struct SystemSolution {
    std::size_t rank = 0; // R(A)
    // One per column of B: x with the free unknowns 0 (unknowns entries in lowest terms), or
    // nothing when that column makes the system inconsistent, R(A|b) = R(A) + 1.
    std::vector<std::optional<std::vector<Fraction>>> particular;
    // unknowns - rank vectors of unknowns integers each, one per free unknown in order: the
    // vector that sets it to 1 and the other free unknowns to 0, cleared of denominators and
    // divided by its content, its free unknown positive.
    std::vector<std::vector<mpz_class>> basis;
};

// A is rows x unknowns, B rows x right_columns (which may be 0: the homogeneous system).
SystemSolution exact_solve(const FractionMatrix& a, std::size_t rows, std::size_t unknowns,
                           const FractionMatrix& b, std::size_t right_columns);
