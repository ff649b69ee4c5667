/*
 * Elimination below the diagonal turns the matrix into upper triangular form, and the determinant
 * is then the product of the diagonal, negated for an odd number of row exchanges, with rows and
 * columns counted from 1 so that 0 can report that no row was found.
 */
#include "determinant.h"

void eliminate_row(FractionMatrix& matrix, std::size_t k, std::size_t i, std::size_t from,
                   std::size_t columns) {
    // The step keeps its own factors, so the first update may overwrite entry (i, k), from which
    // they were formed.
    const EliminationStep step(matrix.at(i, k), matrix.at(k, k));
    for (std::size_t j = from; j <= columns; ++j)
        step.apply(matrix.at(i, j), matrix.at(k, j));
}

std::size_t first_row_with_entry(const FractionMatrix& matrix, std::size_t column, std::size_t from,
                                 std::size_t last_row) {
    for (std::size_t r = from; r <= last_row; ++r)
        if (!matrix.at(r, column).is_zero())
            return r;
    return 0;
}

std::size_t triangulate_with_exchanges(FractionMatrix& matrix, std::size_t order) {
    std::size_t exchanges = 0;
    for (std::size_t k = 1; k < order; ++k) {
        if (matrix.at(k, k).is_zero()) {
            const std::size_t r = first_row_with_entry(matrix, k, k + 1, order);
            // The zero stays on the diagonal and makes the whole product zero.
            if (r == 0)
                continue;
            matrix.swap_rows(k, r);
            ++exchanges;
        }
        for (std::size_t i = k + 1; i <= order; ++i)
            eliminate_row(matrix, k, i, k, order);
    }
    return exchanges;
}

Fraction compute_determinant(FractionMatrix& matrix, std::size_t order) {
    const std::size_t exchanges = triangulate_with_exchanges(matrix, order);
    Fraction product{1, 1};
    for (std::size_t t = 1; t <= order; ++t)
        multiply_fraction(product, matrix.at(t, t));
    normalise_sign(product);
    if (exchanges % 2 == 1)
        product.numerator = -product.numerator;
    return product;
}
