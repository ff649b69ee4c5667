#include "elimination.h"

#include "determinant.h"

namespace {

// The repair adds the whole row, unreduced: the sum is what the user sees in the pivot row
// when its numerator is negative, since only positive numerators are reduced before showing.
bool repair_pivot(FractionMatrix& matrix, std::size_t k, std::size_t rows, std::size_t columns) {
    const std::size_t r = first_row_with_entry(matrix, k, k + 1, rows);
    if (r == 0)
        return false;
    for (std::size_t j = 1; j <= columns; ++j)
        matrix.at(k, j) = add_fraction_unreduced(matrix.at(k, j), matrix.at(r, j));
    // A pivot over a zero denominator stays zero whatever is added to it.
    return !matrix.at(k, k).is_zero();
}

} // namespace

void eliminate_matrix(FractionMatrix& matrix, std::size_t rows, std::size_t columns) {
    for (std::size_t k = 1; k < rows && k <= columns; ++k) {
        if (matrix.at(k, k).is_zero() && !repair_pivot(matrix, k, rows, columns))
            continue;
        // Every lower row is rewritten, also one with nothing to clear: the update reduces
        // its entries, and that is how they are shown.
        for (std::size_t i = k + 1; i <= rows; ++i)
            eliminate_row(matrix, k, i, 1, columns);
    }
}
