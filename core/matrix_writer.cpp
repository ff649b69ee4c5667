/*
 * Renders matrices as text through one shared template, so the overloads cannot drift apart in
 * format; they differ only in where the dimensions come from.
 */
#include "matrix_writer.h"

namespace {

template <typename Matrix>
std::string matrix_text_of(const Matrix& matrix, std::size_t rows, std::size_t columns) {
    std::string text;
    for (std::size_t r = 1; r <= rows; ++r) {
        for (std::size_t c = 1; c <= columns; ++c) {
            text += fraction_text(matrix.at(r, c));
            text += ' ';
        }
        // The last entry keeps its blank, so a row of 1/2 and 3 is "1/2 3 " before the line feed.
        text += '\n';
    }
    return text;
}

} // namespace

std::string write_matrix_text(const FractionMatrix& matrix, std::size_t rows, std::size_t columns) {
    return matrix_text_of(matrix, rows, columns);
}

std::string write_matrix_text(const SizedMatrix& matrix) {
    return matrix_text_of(matrix, matrix.rows(), matrix.columns());
}

std::string write_matrix_text(const WordMatrix& matrix) {
    return matrix_text_of(matrix, matrix.rows(), matrix.columns());
}
