#include "matrix_rank.h"

#include "elimination_update.h"
#include "row_elimination.h"

namespace {

// Clears the entries below the pivot (pivot_row, column); columns left of it are zero in
// every row concerned and are not touched.
void clear_below(FractionMatrix& matrix, std::size_t pivot_row, std::size_t column,
                 std::size_t rows, std::size_t columns) {
    const Fraction& pivot = matrix.at(pivot_row, column);
    for (std::size_t i = pivot_row + 1; i <= rows; ++i) {
        const Fraction b = matrix.at(i, column);
        if (b.is_zero())
            continue;
        for (std::size_t j = column; j <= columns; ++j)
            matrix.at(i, j) =
                elimination_update(matrix.at(i, j), b, pivot, matrix.at(pivot_row, j));
    }
}

} // namespace

// Row echelon form with row exchanges, the pivot moving right past every column that has
// none: unlike the elimination shown to the user, this leaves no dependent row uncleared and
// no independent row hidden behind a zero one.
std::size_t count_rank(FractionMatrix matrix, std::size_t rows, std::size_t columns) {
    std::size_t rank = 0;
    for (std::size_t column = 1; column <= columns && rank < rows; ++column) {
        const std::size_t pivot_row = rank + 1;
        const std::size_t r = first_row_with_entry(matrix, column, pivot_row, rows);
        if (r == 0)
            continue;
        matrix.swap_rows(pivot_row, r);
        clear_below(matrix, pivot_row, column, rows, columns);
        ++rank;
    }
    return rank;
}
