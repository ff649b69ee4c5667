#include "rank_elimination_reference.h"

#include "row_elimination.h"

void eliminate_matrix_by_updates(FractionMatrix& matrix, std::size_t rows, std::size_t columns) {
    for (std::size_t k = 1; k < rows && k <= columns; ++k) {
        // The repair adds the whole row, unreduced: the sum is what the user sees in the pivot
        // row when its numerator is negative, since only positive numerators are reduced
        // before showing.
        if (matrix.at(k, k).is_zero() && !repair_pivot(matrix, k, rows, 1, columns))
            continue;
        // Every lower row is rewritten, also one with nothing to clear: the update reduces
        // its entries, and that is how they are shown.
        for (std::size_t i = k + 1; i <= rows; ++i)
            eliminate_row(matrix, k, i, 1, columns);
    }
}
