/*
 * Takes an edit box's text to the result box of its eigen analysis: the text is read as a matrix,
 * refused unless square, cut down to its own order, analysed and written. The working, when asked
 * for, is built from the same square matrix and put in front of the finished box.
 */
#include "eigen_calculation.h"

#include "eigen_text.h"
#include "eigen_working.h"
#include "matrix_reader.h"

#include <string>

namespace eigen {

SizedMatrix square_matrix(const FractionMatrix& matrix, std::size_t order) {
    SizedMatrix square(order, order);
    // Both matrices count rows and columns from 1.
    for (std::size_t r = 1; r <= order; ++r)
        for (std::size_t c = 1; c <= order; ++c)
            square.at(r, c) = matrix.at(r, c);
    return square;
}

std::optional<Analysis> analyse_square(const FractionMatrix& matrix, std::size_t order) {
    return analyse(square_matrix(matrix, order));
}

ResultBox calculate_eigen_analysis(std::string_view edit_text, Working working) {
    const std::string text = working_text(edit_text);
    const MatrixReading reading = read_matrix_text(text);
    if (auto refusal = refuse_unless_square(text, reading))
        return *refusal;
    // What the refusals leave, the analysis always takes.
    const SizedMatrix square = square_matrix(reading.matrix, reading.rows);
    const std::optional<Analysis> analysis = analyse(square);
    ResultBox box =
        result_box(BoxOwner::none, analysis ? analysis_box_text(*analysis) : std::string());
    // Without an analysis there is nothing to work from, and the dereference below relies on this
    // return.
    if (working == Working::hidden || !analysis)
        return box;
    return with_working(std::move(box), eigen_working(square, *analysis, working));
}

} // namespace eigen
