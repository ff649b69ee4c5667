// The four operations of the basic operations calculator on its two operands. Each leaves its
// result in the left matrix. Every fraction they produce is reduced only when its denominator
// is 2 or more, and only a sum moves a sign (to the numerator).
#pragma once

#include "fraction_matrix.h"

#include <cstddef>

struct MatrixOperands {
    FractionMatrix left;
    std::size_t rows_left = 1;
    std::size_t cols_left = 0;
    FractionMatrix right;
    std::size_t rows_right = 1;
    std::size_t cols_right = 0;
};

// right's numerators in rows 1..rows_left, columns 1..cols_right change sign, so that the sum
// which follows gives the difference.
void negate_numerators(MatrixOperands& operands);

// left := left times right's entry (1, 1), whatever the size of right.
void scale_matrix(MatrixOperands& operands);

// left := left + right, cell by cell over the size of left.
void add_matrices(MatrixOperands& operands);

// left := left x right; cols_left becomes cols_right, rows_left stays.
void multiply_matrices(MatrixOperands& operands);
