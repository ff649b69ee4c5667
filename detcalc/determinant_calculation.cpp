#include "determinant_calculation.h"

#include "detcalc_texts.h"
#include "exact_engine.h"

ResultBox calculate_determinant(std::string_view edit_text) {
    const std::string text = working_text(edit_text);
    MatrixReading reading = read_matrix_text(text);
    if (auto refusal = refuse_not_square(text, reading))
        return *refusal;
    if (auto refusal = refuse_oversized(reading))
        return *refusal;
    const std::size_t order = reading.rows;
    if (auto refusal = refuse_zero_denominator(reading.matrix, order, order))
        return *refusal;
    const Fraction determinant = exact_determinant(reading.matrix, order);
    return result_box(BoxOwner::dialog, detcalc_texts::result_prefix + fraction_text(determinant));
}
