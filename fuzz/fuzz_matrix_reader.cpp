// The matrix text reader and count_columns against the second reading, and the writer's
// text of a reading read back to the same matrix.
#include "fuzz_checks.h"
#include "matrix_reader.h"
#include "matrix_writer.h"
#include "reference_reader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void require_same_reading(const MatrixReading& reading, const ReferenceReading& reference) {
    require(reading.rows == reference.rows, "row count");
    require(reading.exceeds_grid == reference.outside_grid, "text beyond the grid");
    for (std::size_t r = 1; r <= max_order; ++r)
        for (std::size_t c = 1; c <= max_order; ++c) {
            require(reading.matrix.at(r, c).numerator == reference.entry(r, c).numerator(),
                    "numerator read");
            require(reading.matrix.at(r, c).denominator == reference.entry(r, c).denominator(),
                    "denominator read");
        }
}

// The written rows, typed back into an edit box: line feeds become carriage returns and the
// last one is left out, as the start-up warning asks.
std::string typed_back(std::string written) {
    written.pop_back();
    for (char& c : written)
        if (c == '\n')
            c = '\r';
    return written;
}

void require_round_trip(const MatrixReading& reading) {
    const MatrixReading again = read_matrix_text(
        working_text(typed_back(write_matrix_text(reading.matrix, reading.rows, max_order))));
    require(again.rows == reading.rows && !again.exceeds_grid, "rows read back");
    for (std::size_t r = 1; r <= reading.rows; ++r)
        for (std::size_t c = 1; c <= max_order; ++c) {
            const Fraction& before = reading.matrix.at(r, c);
            const Fraction& after = again.matrix.at(r, c);
            // A zero is written "0", whatever its denominator was.
            require(after.numerator == before.numerator &&
                        (before.is_zero() ? after.denominator == 1
                                          : after.denominator == before.denominator),
                    "entry read back");
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = working_text({reinterpret_cast<const char*>(data), size});
    const MatrixReading reading = read_matrix_text(text);
    require_same_reading(reading, reference_read(text));
    for (const std::size_t rows : {reading.rows, std::size_t{1}, std::size_t{2}})
        require(count_columns(text, rows) == reference_count_columns(text, rows), "column count");
    if (!reading.exceeds_grid)
        require_round_trip(reading);
    return 0;
}
