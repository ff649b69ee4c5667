#include "inverse_calculation.h"

#include "cofactor.h"
#include "determinant.h"
#include "invcalc_texts.h"

namespace {

// Every cofactor starts from the matrix as read. Assigning it over the same working matrix
// each time lets the numbers reuse their storage instead of reading the text n^2 times.
FractionMatrix adjugate(const FractionMatrix& matrix, std::size_t order) {
    FractionMatrix working;
    FractionMatrix result;
    for (std::size_t a = 1; a <= order; ++a) {
        for (std::size_t b = 1; b <= order; ++b) {
            working = matrix;
            compute_cofactor(working, order, a, b, result);
        }
    }
    return result;
}

void divide_by_determinant(FractionMatrix& matrix, std::size_t order, const Fraction& determinant) {
    const Fraction reciprocal{determinant.denominator, determinant.numerator};
    for (std::size_t r = 1; r <= order; ++r) {
        for (std::size_t c = 1; c <= order; ++c) {
            multiply_fraction(matrix.at(r, c), reciprocal);
            normalise_sign(matrix.at(r, c));
        }
    }
}

} // namespace

ResultBox calculate_inverse(std::string_view edit_text) {
    const MatrixReading reading = read_matrix_text(working_text(edit_text));
    if (auto refusal = refuse_oversized(reading))
        return *refusal;
    const std::size_t order = reading.rows;
    if (auto refusal = refuse_zero_denominator(reading.matrix, order, order))
        return *refusal;
    FractionMatrix triangulated = reading.matrix;
    const Fraction determinant = compute_determinant(triangulated, order);
    if (determinant.is_zero())
        return refusal_box(invcalc_texts::singular, invcalc_texts::singular_caption);
    FractionMatrix inverse = adjugate(reading.matrix, order);
    divide_by_determinant(inverse, order, determinant);
    return result_box(BoxOwner::none, write_matrix_text(inverse, order, order));
}
