// A working written as it is done: each step's operations applied to a copy of the last
// matrix.
#pragma once

#include "working.h"

#include <utility>
#include <vector>

class StepRecorder {
  public:
    StepRecorder(Elimination::Kind kind, RationalMatrix start, std::size_t split = 0)
        : working_{kind, split, {{{}, std::move(start), 1}}} {}

    const RationalMatrix& matrix() const { return working_.steps.back().matrix; }
    const mpz_class& coefficient() const { return working_.steps.back().coefficient; }

    void step(std::vector<RowOperation> operations, mpz_class coefficient) {
        if (operations.empty())
            return;
        WorkingStep next{std::move(operations), matrix(), std::move(coefficient)};
        for (const RowOperation& operation : next.operations)
            apply(next.matrix, operation);
        working_.steps.push_back(std::move(next));
    }
    void step(std::vector<RowOperation> operations) { step(std::move(operations), coefficient()); }

    // Every other row (all rows, or only those below `pivot_row`) loses its multiple of the
    // pivot row.
    void clear_column(std::size_t pivot_row, std::size_t column, bool only_below) {
        const RationalMatrix& m = matrix();
        std::vector<RowOperation> operations;
        for (std::size_t i = only_below ? pivot_row + 1 : 0; i < m.size(); ++i)
            if (i != pivot_row && sgn(m[i][column]) != 0)
                operations.push_back({RowOperation::Kind::add, i + 1, pivot_row + 1,
                                      -m[i][column] / m[pivot_row][column]});
        step(std::move(operations));
    }

    // The pivot's row exchanged with `row`, when they differ; in front of a determinant the
    // exchange changes the sign.
    void bring_up(std::size_t pivot, std::size_t row, bool flips_sign) {
        if (pivot != row)
            step({{RowOperation::Kind::swap, row + 1, pivot + 1}},
                 flips_sign ? mpz_class(-coefficient()) : coefficient());
    }

    Elimination done() { return std::move(working_); }

  private:
    Elimination working_;
};
