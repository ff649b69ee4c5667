// What the fuzz targets demand of a calculation's box. A broken demand prints what was
// expected and aborts, which libFuzzer reports as a crash with the input that caused it.
#pragma once

#include "rational_reference.h"
#include "reference_reader.h"
#include "result_box.h"

#include <optional>
#include <string>
#include <string_view>

void require(bool condition, std::string_view what);

void require_refusal(const ResultBox& box, std::string_view text, std::string_view caption);
// A result with the given owner, whatever its text; then also with exactly that text.
void require_result(const ResultBox& box, BoxOwner owner);
void require_result(const ResultBox& box, BoxOwner owner, std::string_view text);

// The refusals of a reading, each returning true when it applies, after requiring that the box
// is that refusal: a text beyond the grid (or a column count past it), and a zero denominator
// among the rows x columns a calculation uses.
bool refused_beyond_grid(const ResultBox& box, const ReferenceReading& reading,
                         std::size_t columns);
bool refused_zero_denominator(const ResultBox& box, bool has_zero_denominator);
// Both, in that order, for a calculation on one reading.
bool refused_reading(const ResultBox& box, const ReferenceReading& reading, std::size_t rows,
                     std::size_t columns);

// The square matrix that the determinant and inverse calculators take from an edit text, as
// the second reading gives it; nothing when the box must be, and is, one of the refusals
// of that reading (not square, beyond the grid, a zero denominator).
std::optional<RationalMatrix> accepted_square_matrix(const ResultBox& box,
                                                     std::string_view edit_text);

// An edit text as the second reading gives it, with the column count taken from the text, as
// the calculators of two boxes take each of theirs.
struct ReferenceBox {
    ReferenceReading reading;
    std::size_t columns;

    std::size_t rows() const { return reading.rows; }
};
ReferenceBox reference_box(std::string_view edit_text);
