#include "system_calculation.h"

#include "core_texts.h"
#include "exact_solve.h"
#include "solution_text.h"
#include "system_working.h"

namespace {

using Box = BoxReading;

// A system without unknowns has nothing to solve, so an empty A is as wrong as a B whose
// rows are not A's equations. An empty B is the homogeneous system, whatever its row count.
bool sizes_fit(const Box& a, const Box& b) {
    if (a.columns == 0)
        return false;
    return b.columns == 0 || b.reading.rows == a.reading.rows;
}

} // namespace

ResultBox calculate_linear_system(std::string_view coefficient_text,
                                  std::string_view right_side_text, Working working) {
    const Box a = read_box(coefficient_text);
    const Box b = read_box(right_side_text);
    if (auto refusal = refuse_oversized(a.reading, a.columns))
        return *refusal;
    if (auto refusal = refuse_oversized(b.reading, b.columns))
        return *refusal;
    if (!sizes_fit(a, b))
        return refusal_box(core_texts::sizes_do_not_fit);
    const std::size_t rows = a.reading.rows;
    if (auto refusal = refuse_zero_denominator(a.reading.matrix, rows, a.columns))
        return *refusal;
    if (auto refusal = refuse_zero_denominator(b.reading.matrix, rows, b.columns))
        return *refusal;

    const SystemSolution solution =
        exact_solve(a.reading.matrix, rows, a.columns, b.reading.matrix, b.columns);
    ResultBox box = result_box(BoxOwner::none, solution_text(solution, a.columns));
    if (working == Working::hidden)
        return box;
    return with_working(std::move(box), system_working(a.reading.matrix, rows, a.columns,
                                                       b.reading.matrix, b.columns, working));
}
