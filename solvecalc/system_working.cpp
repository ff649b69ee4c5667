#include "system_working.h"

#include "solution_reading.h"
#include "textbook_elimination.h"
#include "working_writers.h"

std::string system_working(const FractionMatrix& a, std::size_t rows, std::size_t unknowns,
                           const FractionMatrix& b, std::size_t right_columns, Working notation) {
    const Elimination working = system_elimination(a, rows, unknowns, b, right_columns);
    // After a LaTeX display too, the reading is lines of the worksheet's text.
    return written_working(working, notation) +
           solution_reading(working.steps.back().matrix, unknowns, right_columns);
}
