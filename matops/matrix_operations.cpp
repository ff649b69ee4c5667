#include "matrix_operations.h"

#include "exact_engine.h"

namespace {

// Everything the calculator produces is reduced this way: a denominator below 2 leaves the
// fraction as it is, and no sign moves.
void reduce_result(Fraction& f) {
    reduce_fraction(f, Bound::denominator, SignRule::positive_only);
}

Fraction unreduced_product(const Fraction& a, const Fraction& b) {
    return {a.numerator * b.numerator, a.denominator * b.denominator};
}

} // namespace

void negate_numerators(MatrixOperands& operands) {
    for (std::size_t r = 1; r <= operands.rows_left; ++r)
        for (std::size_t c = 1; c <= operands.cols_right; ++c) {
            mpz_class& numerator = operands.right.at(r, c).numerator;
            numerator = -numerator;
        }
}

void scale_matrix(MatrixOperands& operands) {
    const Fraction& factor = operands.right.at(1, 1);
    for (std::size_t r = 1; r <= operands.rows_left; ++r)
        for (std::size_t c = 1; c <= operands.cols_left; ++c) {
            Fraction& cell = operands.left.at(r, c);
            cell = unreduced_product(cell, factor);
            reduce_result(cell);
        }
}

void add_matrices(MatrixOperands& operands) {
    for (std::size_t r = 1; r <= operands.rows_left; ++r)
        for (std::size_t c = 1; c <= operands.cols_left; ++c) {
            Fraction& cell = operands.left.at(r, c);
            cell = add_fraction_unreduced(cell, operands.right.at(r, c));
            normalise_sign(cell);
            reduce_result(cell);
        }
}

void multiply_matrices(MatrixOperands& operands) {
    // Entries past the product's size keep what they held, as in the left matrix.
    WordMatrix product;
    exact_product(operands.left, operands.rows_left, operands.cols_left, operands.right,
                  operands.cols_right, product);
    // Fresh numbers sized to each entry: the left matrix's own hold the short entries typed,
    // and growing them would reallocate.
    for (std::size_t i = 1; i <= operands.rows_left; ++i)
        for (std::size_t j = 1; j <= operands.cols_right; ++j) {
            const WordFraction& entry = product.at(i, j);
            operands.left.at(i, j) = {entry.numerator().to_mpz(), entry.denominator().to_mpz()};
        }
    operands.cols_left = operands.cols_right;
}
