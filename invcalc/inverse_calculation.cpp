/*
 * Turns the edit box's text into the inverse or a refusal. A matrix that is not square stops it at
 * once; a singular one does not, because the steps up to the failure can still go above the
 * refusal.
 */
#include "inverse_calculation.h"

#include "exact_engine.h"
#include "invcalc_texts.h"
#include "matrix_writer.h"
#include "textbook_elimination.h"
#include "working_writers.h"

ResultBox calculate_inverse(std::string_view edit_text, Working working) {
    const std::string text = working_text(edit_text);
    const MatrixReading reading = read_matrix_text(text);
    if (auto refusal = refuse_unless_square(text, reading))
        return *refusal;
    const std::size_t order = reading.rows;
    WordMatrix inverse;
    ResultBox box = exact_inverse(reading.matrix, order, inverse)
                        ? result_box(BoxOwner::none, write_matrix_text(inverse))
                        : refusal_box(invcalc_texts::singular, invcalc_texts::singular_caption);
    if (working == Working::hidden)
        return box;
    // The elimination starts again from the matrix as read and serves only the steps; the result
    // comes from exact_inverse.
    return with_working(std::move(box),
                        written_working(inverse_elimination(reading.matrix, order), working));
}
