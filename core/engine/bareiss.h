// Fraction-free elimination (Bareiss) on GMP integers: the method for a few long numbers, whose
// multiplications are then GMP's own.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <vector>

// Gauss-Jordan elimination of the order x width row-major matrix a: every row but the pivot
// row becomes pivot * row - entry * pivot row, divided exactly by the previous pivot. With
// width 2 * order and the identity on the right, the left ends as d times the identity and
// the right as d times the inverse, where d is the determinant up to the exchanges' sign.
// With forward_only, only lower rows are cleared, and the last pivot is d. Returns false when
// a column has no pivot: the determinant is zero.
bool bareiss(std::vector<mpz_class>& a, std::size_t order, std::size_t width, bool forward_only,
             bool& odd_exchanges);
