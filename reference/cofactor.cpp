#include "cofactor.h"

#include "row_elimination.h"

#include <utility>

namespace {

// Entries move by swapping, so the struck-out values end up in the last row and column,
// which are not read again, and no number is copied.
void strike_out_column(FractionMatrix& matrix, std::size_t order, std::size_t column) {
    for (std::size_t r = 1; r <= order; ++r)
        for (std::size_t j = column; j < order; ++j)
            std::swap(matrix.at(r, j), matrix.at(r, j + 1));
}

void strike_out_row(FractionMatrix& matrix, std::size_t order, std::size_t row) {
    for (std::size_t r = row; r < order; ++r)
        matrix.swap_rows(r, r + 1);
}

// Adding a row keeps the determinant, so unlike an exchange it needs no sign. Columns left of
// the pivot are not read again and are left as they are.
void triangulate_with_row_addition(FractionMatrix& matrix, std::size_t order) {
    for (std::size_t k = 1; k < order; ++k) {
        if (matrix.at(k, k).is_zero() && !repair_pivot(matrix, k, order, k, order))
            continue;
        for (std::size_t i = k + 1; i <= order; ++i)
            eliminate_row(matrix, k, i, k, order);
    }
}

} // namespace

void compute_cofactor(FractionMatrix& working_matrix, std::size_t order, std::size_t a,
                      std::size_t b, FractionMatrix& result_matrix) {
    strike_out_column(working_matrix, order, b);
    strike_out_row(working_matrix, order, a);
    const std::size_t minor_order = order - 1;
    triangulate_with_row_addition(working_matrix, minor_order);
    Fraction product = diagonal_product(working_matrix, minor_order);
    if ((a + b) % 2 == 1)
        product.numerator = -product.numerator;
    result_matrix.at(b, a) = std::move(product);
}
