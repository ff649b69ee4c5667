/*
 * Replays the rank elimination on exact rationals, recording each step, and then writes the record
 * out as text. rank_elimination needs the matrix as typed, while the rank given to rank_working is
 * counted separately.
 */
#include "rank_working.h"

#include "step_recorder.h"
#include "working_texts.h"
#include "working_writers.h"

#include <algorithm>

namespace {

bool is_zero(const RationalRow& row) {
    return std::all_of(row.begin(), row.end(), [](const mpq_class& x) { return sgn(x) == 0; });
}

std::size_t nonzero_rows(const RationalMatrix& m) {
    return static_cast<std::size_t>(
        std::count_if(m.begin(), m.end(), [](const RationalRow& row) { return !is_zero(row); }));
}

} // namespace

Elimination rank_elimination(const FractionMatrix& matrix, std::size_t rows, std::size_t columns) {
    StepRecorder working(Elimination::Kind::matrix, rational_matrix(matrix, rows, columns));
    for (std::size_t k = 0; k + 1 < rows && k < columns; ++k) {
        if (sgn(working.matrix()[k][k]) == 0) {
            std::size_t r = k + 1;
            while (r < rows && sgn(working.matrix()[r][k]) == 0)
                ++r;
            // Column k is zero from the diagonal down, yet the next step still moves on one row as
            // well as one column.
            if (r == rows)
                continue;
            // Indices here count from 0 but the operation's rows from 1: k = 0 and r = 2 give
            // r1+r3.
            working.step({{RowOperation::Kind::add, k + 1, r + 1, 1}});
        }
        working.clear_column(k, k, true);
    }
    return working.done();
}

std::string rank_working(const Elimination& working, std::size_t rank, Working notation) {
    std::string text = written_working(working, notation);
    // Skipped columns can leave too many non-zero rows: (0 1) over (0 1) keeps both with rank 1,
    // so the reason is left out.
    if (nonzero_rows(working.steps.back().matrix) != rank)
        return text;
    // After a LaTeX display too, the reason is a line of the worksheet's text.
    return text + working_texts::nonzero_rows + std::to_string(rank) + '\n';
}
