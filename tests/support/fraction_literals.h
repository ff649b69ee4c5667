// Fractions and matrices of fractions written out in a test.
#pragma once

#include "fraction.h"
#include "fraction_matrix.h"

#include <cstddef>
#include <vector>

// numerator/denominator as it stands: not reduced, signs where they are written.
inline Fraction fr(long numerator, long denominator = 1) {
    return {numerator, denominator};
}

// The rows from row 1 and column 1 on; every other entry stays as a new matrix has it.
inline FractionMatrix matrix_of(const std::vector<std::vector<Fraction>>& rows) {
    FractionMatrix m;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            m.at(r + 1, c + 1) = rows[r][c];
    return m;
}
