#include "matrix_rank.h"

#include "scaled_rows.h"

// Row echelon form with row exchanges, the pivot moving right past every column that has
// none: unlike the elimination shown to the user, this leaves no dependent row uncleared and
// no independent row hidden behind a zero one.
std::size_t count_rank(const FractionMatrix& matrix, std::size_t rows, std::size_t columns) {
    ScaledRows m(matrix, rows, columns);
    std::size_t rank = 0;
    for (std::size_t column = 1; column <= columns && rank < rows; ++column) {
        const std::size_t pivot_row = rank + 1;
        const std::size_t r = m.first_row_with_entry(column, pivot_row);
        if (r == 0)
            continue;
        m.swap_rows(pivot_row, r);
        for (std::size_t i = pivot_row + 1; i <= rows; ++i)
            m.eliminate(pivot_row, column, i);
        ++rank;
    }
    return rank;
}

std::size_t count_rank_of_stepped_form(const FractionMatrix& stepped, std::size_t rows,
                                       std::size_t columns) {
    const auto is_pivot = [&](std::size_t k) {
        return k < rows && k <= columns && !stepped.at(k, k).is_zero();
    };
    std::size_t pivots = 0, other_rows = 0;
    for (std::size_t i = 1; i <= rows; ++i) {
        if (is_pivot(i)) {
            ++pivots;
            continue;
        }
        bool zero = true, clear_of_pivots = true;
        for (std::size_t j = 1; j <= columns; ++j)
            if (!stepped.at(i, j).is_zero()) {
                zero = false;
                clear_of_pivots = clear_of_pivots && !is_pivot(j);
            }
        if (zero)
            continue;
        // A row with an entry under a pivot's column may depend on the pivots' rows, and two
        // other rows on each other: then it takes a full count.
        if (!clear_of_pivots || ++other_rows > 1)
            return count_rank(stepped, rows, columns);
    }
    return pivots + other_rows;
}
