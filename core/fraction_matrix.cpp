/*
 * Scans row by row, stopping at the first zero denominator; with no rows or no columns the answer
 * is false.
 */
#include "fraction_matrix.h"

bool FractionMatrix::has_zero_denominator(std::size_t rows, std::size_t columns) const {
    for (std::size_t r = 1; r <= rows; ++r)
        for (std::size_t c = 1; c <= columns; ++c)
            if (at(r, c).denominator == 0)
                return true;
    return false;
}
