// The rank calculator's elimination against the one it replaced, which makes every update as
// a fraction: on the matrix an edit text gives, every entry must have the same members, so
// the shown text is the same byte for byte. Refused readings are left out, as the calculator
// never eliminates them.
#include "elimination.h"
#include "fuzz_checks.h"
#include "matrix_reader.h"
#include "rank_elimination_reference.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text =
        working_text(std::string_view(reinterpret_cast<const char*>(data), size));
    MatrixReading reading = read_matrix_text(text);
    const std::size_t rows = reading.rows;
    const std::size_t columns = count_columns(text, rows);
    if (reading.exceeds_grid || columns > max_order ||
        reading.matrix.has_zero_denominator(rows, columns))
        return 0;
    FractionMatrix reference = reading.matrix;
    eliminate_matrix_by_updates(reference, rows, columns);
    eliminate_matrix(reading.matrix, rows, columns);
    for (std::size_t i = 1; i <= max_order; ++i)
        for (std::size_t j = 1; j <= max_order; ++j)
            require(reading.matrix.at(i, j) == reference.at(i, j),
                    "every entry as the update by update elimination leaves it");
    return 0;
}
