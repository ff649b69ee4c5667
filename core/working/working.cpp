/*
 * Copies the entries of a FractionMatrix into rows of GMP rationals and carries out one row
 * operation on such rows in place. FractionMatrix and RowOperation count from 1 and the vectors
 * from 0, so the shift between them is made here.
 */
#include "working.h"

#include "fraction_matrix.h"

#include <utility>

RationalMatrix rational_matrix(const FractionMatrix& matrix, std::size_t rows,
                               std::size_t columns) {
    RationalMatrix m(rows, RationalRow(columns));
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = 0; j < columns; ++j) {
            const Fraction& f = matrix.at(i + 1, j + 1);
            m[i][j] = mpq_class(f.numerator, f.denominator);
            // GMP computes and compares rationals correctly in canonical form alone, which
            // construction from two integers does not give: 6/-4 becomes -3/2 here.
            m[i][j].canonicalize();
        }
    return m;
}

void apply(RationalMatrix& matrix, const RowOperation& operation) {
    RationalRow& row = matrix[operation.row - 1];
    switch (operation.kind) {
    case RowOperation::Kind::add: {
        const RationalRow& other = matrix[operation.other - 1];
        for (std::size_t j = 0; j < row.size(); ++j)
            if (sgn(other[j]) != 0)
                row[j] += operation.factor * other[j];
        break;
    }
    case RowOperation::Kind::swap:
        std::swap(row, matrix[operation.other - 1]);
        break;
    case RowOperation::Kind::scale:
        for (mpq_class& x : row)
            x *= operation.factor;
        break;
    case RowOperation::Kind::take_out:
        // The factor must not be zero.
        for (mpq_class& x : row)
            x /= operation.factor;
        break;
    }
}
