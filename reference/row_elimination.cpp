/*
 * Changes fractions in place, one pivot at a time: callers go through k upwards, call repair_pivot
 * where the pivot is zero, and then eliminate_row for the lower rows.
 */
#include "row_elimination.h"

#include "elimination_update.h"

std::size_t first_row_with_entry(const FractionMatrix& matrix, std::size_t column, std::size_t from,
                                 std::size_t last_row) {
    for (std::size_t r = from; r <= last_row; ++r)
        if (!matrix.at(r, column).is_zero())
            return r;
    // Rows count from 1, so 0 cannot be mistaken for one.
    return 0;
}

void eliminate_row(FractionMatrix& matrix, std::size_t k, std::size_t i, std::size_t from,
                   std::size_t columns) {
    // The factors are formed before the loop, which overwrites entry (i, k) itself when from <= k.
    const EliminationStep step(matrix.at(i, k), matrix.at(k, k));
    for (std::size_t j = from; j <= columns; ++j)
        step.apply(matrix.at(i, j), matrix.at(k, j));
}

bool repair_pivot(FractionMatrix& matrix, std::size_t k, std::size_t last_row, std::size_t from,
                  std::size_t columns) {
    const std::size_t r = first_row_with_entry(matrix, k, k + 1, last_row);
    if (r == 0)
        return false;
    for (std::size_t j = from; j <= columns; ++j)
        matrix.at(k, j) = add_fraction_unreduced(matrix.at(k, j), matrix.at(r, j));
    return !matrix.at(k, k).is_zero();
}

Fraction diagonal_product(const FractionMatrix& matrix, std::size_t order) {
    // Order 0 gives 1/1, which the cofactor of a 1 x 1 matrix relies on.
    Fraction product{1, 1};
    for (std::size_t t = 1; t <= order; ++t)
        multiply_fraction(product, matrix.at(t, t));
    return product;
}
