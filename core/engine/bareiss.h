// Fraction-free elimination (Bareiss) on GMP integers: the method for a few long numbers, whose
// multiplications are then GMP's own.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <vector>

// Which rows each pivot clears: every other row (Gauss-Jordan), or only those below it.
enum class Clearing { other_rows, lower_rows };

// Elimination of the order x width row-major matrix a: each row the pivot clears becomes
// pivot * row - entry * pivot row, divided exactly by the previous pivot. Clearing the other
// rows with width 2 * order and the identity on the right, the left ends as d times the
// identity and the right as d times the inverse, where d is the determinant up to the
// exchanges' sign. Clearing the lower rows, the last pivot is d. Returns false when a column
// has no pivot: the determinant is zero.
bool bareiss(std::vector<mpz_class>& a, std::size_t order, std::size_t width, Clearing clearing,
             bool& odd_exchanges);
