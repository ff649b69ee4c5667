/*
 * Computes determinants, inverses and products of fraction matrices by direct textbook methods.
 * The determinant is the diagonal product of a triangulated copy, its sign corrected for row
 * exchanges. The inverse takes that determinant first, stops if it is zero, and otherwise builds
 * the adjugate one cofactor at a time and divides it through. The product stands apart from these
 * and sums its terms entry by entry.
 */
#include "elimination_reference.h"

#include "cofactor.h"
#include "row_elimination.h"

#include <utility>

// Returns the number of exchanges because each one flips the determinant's sign, which the
// triangular matrix no longer shows.
std::size_t triangulate_with_exchanges(FractionMatrix& matrix, std::size_t order) {
    std::size_t exchanges = 0;
    for (std::size_t k = 1; k < order; ++k) {
        if (matrix.at(k, k).is_zero()) {
            const std::size_t r = first_row_with_entry(matrix, k, k + 1, order);
            // Column k is already zero from the diagonal down, so there is nothing to clear; the
            // zero left on the diagonal makes the determinant 0.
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

// The matrix is taken by value because triangulation overwrites it, and inverse_by_cofactors still
// needs the original afterwards.
Fraction determinant_by_elimination(FractionMatrix matrix, std::size_t order) {
    const std::size_t exchanges = triangulate_with_exchanges(matrix, order);
    Fraction product = diagonal_product(matrix, order);
    normalise_sign(product);
    if (exchanges % 2 == 1)
        product.numerator = -product.numerator;
    return product;
}

namespace {

// Every cofactor starts from the matrix as given. Assigning it over the same working matrix
// each time lets the numbers reuse their storage.
FractionMatrix adjugate(const FractionMatrix& matrix, std::size_t order) {
    FractionMatrix working;
    FractionMatrix result;
    for (std::size_t a = 1; a <= order; ++a) {
        for (std::size_t b = 1; b <= order; ++b) {
            // compute_cofactor leaves its triangulated minor in the working matrix, so the entries
            // must be restored before each call.
            working = matrix;
            compute_cofactor(working, order, a, b, result);
        }
    }
    return result;
}

void divide_by_determinant(FractionMatrix& matrix, std::size_t order, const Fraction& determinant) {
    // Needs a non-zero determinant. A negative one puts its sign below the line, as -2/3 gives
    // 3/-2, which is why each entry's sign is normalised after the multiplication.
    const Fraction reciprocal{determinant.denominator, determinant.numerator};
    for (std::size_t r = 1; r <= order; ++r) {
        for (std::size_t c = 1; c <= order; ++c) {
            multiply_fraction(matrix.at(r, c), reciprocal);
            normalise_sign(matrix.at(r, c));
        }
    }
}

Fraction unreduced_product(const Fraction& a, const Fraction& b) {
    return {a.numerator * b.numerator, a.denominator * b.denominator};
}

} // namespace

std::optional<FractionMatrix> inverse_by_cofactors(const FractionMatrix& matrix,
                                                   std::size_t order) {
    const Fraction determinant = determinant_by_elimination(matrix, order);
    // Tested before the adjugate is built: a singular matrix has no inverse, and its reciprocal
    // would have denominator 0.
    if (determinant.is_zero())
        return std::nullopt;
    FractionMatrix inverse = adjugate(matrix, order);
    divide_by_determinant(inverse, order, determinant);
    return inverse;
}

FractionMatrix product_by_sums(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                               const FractionMatrix& right, std::size_t columns) {
    FractionMatrix product;
    for (std::size_t i = 1; i <= rows; ++i)
        for (std::size_t j = 1; j <= columns; ++j) {
            Fraction accumulator;
            for (std::size_t k = 1; k <= inner; ++k) {
                accumulator = add_fraction_unreduced(
                    accumulator, unreduced_product(left.at(i, k), right.at(k, j)));
                // A sum that cancels, such as 1/2 + -1/2, restarts as 0/1, so the denominators of
                // the cancelled terms are not carried into the next addition.
                if (accumulator.is_zero())
                    accumulator.denominator = 1;
                // Reducing after every term, not just at the end, keeps the unreduced sums from
                // growing with the inner size.
                reduce_fraction(accumulator, Bound::denominator, SignRule::positive_only);
            }
            product.at(i, j) = std::move(accumulator);
        }
    return product;
}
