#include "cofactor.h"

#include "determinant.h"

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
// the pivot hold zeros in both rows and stay as they are.
void add_row(FractionMatrix& matrix, std::size_t from, std::size_t to, std::size_t first_column,
             std::size_t order) {
    for (std::size_t j = first_column; j <= order; ++j)
        matrix.at(to, j) = add_fraction_unreduced(matrix.at(to, j), matrix.at(from, j));
}

// Returns false when pivot k has none to repair it with, or the repair leaves it zero (only a
// zero denominator can do that): the pivot is then skipped and the diagonal keeps its zero.
bool repair_pivot(FractionMatrix& matrix, std::size_t k, std::size_t order) {
    if (!matrix.at(k, k).is_zero())
        return true;
    const std::size_t r = first_row_with_entry(matrix, k, k + 1, order);
    if (r == 0)
        return false;
    add_row(matrix, r, k, k, order);
    return !matrix.at(k, k).is_zero();
}

void triangulate_with_row_addition(FractionMatrix& matrix, std::size_t order) {
    for (std::size_t k = 1; k < order; ++k) {
        if (!repair_pivot(matrix, k, order))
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
    Fraction product{1, 1};
    for (std::size_t t = 1; t <= minor_order; ++t)
        multiply_fraction(product, working_matrix.at(t, t));
    if ((a + b) % 2 == 1)
        product.numerator = -product.numerator;
    result_matrix.at(b, a) = std::move(product);
}
