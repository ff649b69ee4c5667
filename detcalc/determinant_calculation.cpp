/*
 * Reads the matrix from the typed text, turns down one that is not square, and builds the result
 * box from the exact engine's value. The textbook elimination runs separately on the same matrix
 * and only adds its working to that box.
 */
#include "determinant_calculation.h"

#include "detcalc_texts.h"
#include "exact_engine.h"
#include "textbook_elimination.h"
#include "working_writers.h"

ResultBox calculate_determinant(std::string_view edit_text, Working working) {
    const std::string text = working_text(edit_text);
    MatrixReading reading = read_matrix_text(text);
    // Must come before the row count is used as the order.
    if (auto refusal = refuse_unless_square(text, reading))
        return *refusal;
    const std::size_t order = reading.rows;
    WordFraction determinant;
    exact_determinant(reading.matrix, order, determinant);
    ResultBox box =
        result_box(BoxOwner::dialog, detcalc_texts::result_prefix + fraction_text(determinant));
    if (working == Working::hidden)
        return box;
    return with_working(std::move(box),
                        written_working(determinant_elimination(reading.matrix, order), working));
}
