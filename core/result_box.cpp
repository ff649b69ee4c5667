/*
 * Builds the message boxes a calculation returns and the checks that refuse unsuitable input
 * before it runs. Each check returns either a finished refusal box or nothing, so a caller passes
 * on the first box it gets and otherwise carries on. The check for square matrices chains the
 * three single ones in this way.
 */
#include "result_box.h"

#include "core_texts.h"

ResultBox result_box(BoxOwner owner, std::string text) {
    return {owner, core_texts::caption_done, std::move(text), false, false};
}

ResultBox refusal_box(const char* text) {
    return refusal_box(text, core_texts::caption_error);
}

ResultBox refusal_box(const char* text, const char* caption) {
    return {BoxOwner::dialog, caption, text, true, false};
}

ResultBox with_working(ResultBox box, const std::string& working) {
    // One newline is added here, so the blank line appears only when the working already ends with
    // a line break of its own.
    box.text = working + '\n' + box.text;
    box.shows_working = true;
    return box;
}

std::optional<ResultBox> refuse_not_square(std::string_view working_text,
                                           const MatrixReading& reading) {
    const std::size_t columns = count_columns(working_text, reading.rows);
    if (columns != 0 && columns != reading.rows)
        return refusal_box(core_texts::sizes_do_not_fit);
    return std::nullopt;
}

std::optional<ResultBox> refuse_oversized(const MatrixReading& reading, std::size_t columns) {
    // With the default column count of 0 the second test cannot hold, and the reading's own flag
    // decides alone.
    if (reading.exceeds_grid || columns > max_order)
        return refusal_box(core_texts::grid_limit);
    return std::nullopt;
}

std::optional<ResultBox> refuse_zero_denominator(const FractionMatrix& matrix, std::size_t rows,
                                                 std::size_t columns) {
    if (matrix.has_zero_denominator(rows, columns))
        return refusal_box(core_texts::zero_denominator);
    return std::nullopt;
}

std::optional<ResultBox> refuse_unless_square(std::string_view working_text,
                                              const MatrixReading& reading) {
    if (auto refusal = refuse_not_square(working_text, reading))
        return refusal;
    if (auto refusal = refuse_oversized(reading))
        return refusal;
    // The row count serves for both dimensions, and the entries are looked at only once the size
    // has passed.
    return refuse_zero_denominator(reading.matrix, reading.rows, reading.rows);
}
