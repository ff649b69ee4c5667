// What a calculation hands back to show: one message box with an OK button. Texts are GBK.
#pragma once

#include "fraction_matrix.h"
#include "matrix_reader.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class BoxOwner { dialog, none };

struct ResultBox {
    BoxOwner owner;
    std::string caption;
    std::string text;
    bool refused; // a refusal rather than a result
    // The text begins with a calculation's working: matrices written row by row with their
    // columns aligned by blanks. The dialog layer shows such a box in the long box (a text
    // that scrolls) in a fixed-pitch font, so that the columns stay aligned.
    bool shows_working = false;
};

ResultBox result_box(BoxOwner owner, std::string text);
ResultBox refusal_box(const char* text);
ResultBox refusal_box(const char* text, const char* caption);
// The box with the working written before its text, a blank line between them.
ResultBox with_working(ResultBox box, const std::string& working);

// A matrix that is not square, for the calculations that need one: its column count as
// count_columns takes it from the text is not its row count. A text without any entry is left
// to the calculation, as it always was.
std::optional<ResultBox> refuse_not_square(std::string_view working_text,
                                           const MatrixReading& reading);
// A reading that does not fit the grid (also a column count past it).
std::optional<ResultBox> refuse_oversized(const MatrixReading& reading, std::size_t columns = 0);
// A zero denominator among the entries a calculation uses.
std::optional<ResultBox> refuse_zero_denominator(const FractionMatrix& matrix, std::size_t rows,
                                                 std::size_t columns);
// The three above in the order the calculations of one square matrix make them: not square,
// too large, a zero denominator. What is left is of order reading.rows, 1 to max_order.
std::optional<ResultBox> refuse_unless_square(std::string_view working_text,
                                              const MatrixReading& reading);
