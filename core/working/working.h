// The working a calculation can show before its result: the row operations of a textbook
// elimination and the matrix after each, as data, so that one elimination feeds both the
// box's text and LaTeX. It runs beside the exact engine: the result lines still come from
// the engine, and the working's last matrix or value must agree with them.
#pragma once

#include "fraction_matrix.h"

#include <gmpxx.h>

#include <cstddef>
#include <vector>

// Whether a calculation writes its working before the result, and in which notation. The
// default, hidden, leaves every box as it was without the option.
enum class Working { hidden, shown, latex };

using RationalRow = std::vector<mpq_class>;
using RationalMatrix = std::vector<RationalRow>; // rows counted from 0 here, from 1 in the text

struct RowOperation {
    enum class Kind {
        add,      // row += factor × other
        swap,     // row <-> other
        scale,    // row × factor
        take_out, // factor taken out of row, in front of the determinant
    };
    Kind kind;
    std::size_t row; // counted from 1, as the working writes it
    std::size_t other = 0;
    mpq_class factor = 1;
};

// One line of operations and the matrix they give. The first step of a working has no
// operations: it is the matrix as typed.
struct WorkingStep {
    std::vector<RowOperation> operations;
    RationalMatrix matrix;
    mpz_class coefficient = 1; // a determinant's value is coefficient × |matrix|
};

struct Elimination {
    enum class Kind {
        determinant, // |A| = … down to a triangular form and the product of its diagonal
        augmented,   // (A|E) ~ … ~ (E|A^-1), the bar after the first `split` columns
        matrix,      // A ~ … ~ a stepped form
        reduced,     // (A|B) ~ … ~ its reduced row echelon form, a bar when split is not 0
    };
    Kind kind;
    std::size_t split = 0;
    std::vector<WorkingStep> steps;
};

// Rows and columns 1..rows, 1..columns, each entry in lowest terms (every denominator non-zero).
RationalMatrix rational_matrix(const FractionMatrix& matrix, std::size_t rows, std::size_t columns);

// Applies the operation to the matrix (a take_out divides the row by its factor).
void apply(RationalMatrix& matrix, const RowOperation& operation);
