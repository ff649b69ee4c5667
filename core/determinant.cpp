#include "determinant.h"

void eliminate_row(FractionMatrix& matrix, std::size_t k, std::size_t i, std::size_t from,
                   std::size_t columns) {
    const Fraction b = matrix.at(i, k);
    const Fraction& pivot = matrix.at(k, k);
    for (std::size_t j = from; j <= columns; ++j)
        matrix.at(i, j) = elimination_update(matrix.at(i, j), b, pivot, matrix.at(k, j));
}

namespace {

std::size_t first_row_with_entry(const FractionMatrix& matrix, std::size_t column, std::size_t from,
                                 std::size_t order) {
    for (std::size_t r = from; r <= order; ++r)
        if (!matrix.at(r, column).is_zero())
            return r;
    return 0;
}

} // namespace

std::size_t triangulate_with_exchanges(FractionMatrix& matrix, std::size_t order) {
    std::size_t exchanges = 0;
    for (std::size_t k = 1; k < order; ++k) {
        if (matrix.at(k, k).is_zero()) {
            const std::size_t r = first_row_with_entry(matrix, k, k + 1, order);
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
