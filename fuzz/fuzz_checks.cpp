/*
 * Compares a calculator's result box with what an independent reference reading of the same text
 * calls for, and aborts the process at the first difference. The refused_ functions return true
 * once the reference demands a refusal and the box has proved to be exactly that one. False means
 * only that this refusal is not due, and the box itself is still unchecked.
 */
#include "fuzz_checks.h"

#include "core_texts.h"

#include <cstdio>
#include <cstdlib>

void require(bool condition, std::string_view what) {
    if (condition)
        return;
    // The length goes along as an int because a string_view need not end in a null character.
    std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

namespace {

void require_text(std::string_view shown, std::string_view expected, std::string_view what) {
    if (shown == expected)
        return;
    std::fprintf(stderr, "%.*s\n  shown:    [%.*s]\n  expected: [%.*s]\n",
                 static_cast<int>(what.size()), what.data(), static_cast<int>(shown.size()),
                 shown.data(), static_cast<int>(expected.size()), expected.data());
    std::abort();
}

} // namespace

void require_refusal(const ResultBox& box, std::string_view text, std::string_view caption) {
    require(box.refused, "a refusal is marked as one");
    require(box.owner == BoxOwner::dialog, "a refusal is owned by the dialog");
    require_text(box.caption, caption, "refusal caption");
    require_text(box.text, text, "refusal text");
}

// Leaves the text unchecked, for callers that judge it themselves; the overload with a text adds
// that comparison.
void require_result(const ResultBox& box, BoxOwner owner) {
    require(!box.refused, "a result is not marked as a refusal");
    require(box.owner == owner, "the result box's owner");
    require_text(box.caption, core_texts::caption_done, "result caption");
}

void require_result(const ResultBox& box, BoxOwner owner, std::string_view text) {
    require_result(box, owner);
    require_text(box.text, text, "result text");
}

bool refused_beyond_grid(const ResultBox& box, const ReferenceReading& reading,
                         std::size_t columns) {
    // A column count equal to grid_order still fits; one more calls for the refusal.
    if (!reading.outside_grid && columns <= grid_order)
        return false;
    require_refusal(box, core_texts::grid_limit, core_texts::caption_error);
    return true;
}

bool refused_zero_denominator(const ResultBox& box, bool has_zero_denominator) {
    if (!has_zero_denominator)
        return false;
    require_refusal(box, core_texts::zero_denominator, core_texts::caption_error);
    return true;
}

bool refused_reading(const ResultBox& box, const ReferenceReading& reading, std::size_t rows,
                     std::size_t columns) {
    // The order matters: a text that breaks both rules must show the grid refusal. Swapped, the
    // zero denominator check would expect its own message and abort on a correct box.
    return refused_beyond_grid(box, reading, columns) ||
           refused_zero_denominator(box, reading.has_zero_denominator(rows, columns));
}

std::optional<RationalMatrix> accepted_square_matrix(const ResultBox& box,
                                                     std::string_view edit_text) {
    const std::string text = working_text(edit_text);
    const ReferenceReading reading = reference_read(text);
    const std::size_t order = reading.rows;
    // The text's own column count, where it has one, must be the order: first of all refusals.
    const std::size_t columns = reference_count_columns(text, order);
    // Zero columns means the text gives no count of its own, and it passes as square. With 2 rows,
    // a count of 3 must be refused, while 0 or 2 goes on as 2 x 2.
    if (columns != 0 && columns != order) {
        require_refusal(box, core_texts::sizes_do_not_fit, core_texts::caption_error);
        return std::nullopt;
    }
    if (refused_reading(box, reading, order, order))
        return std::nullopt;
    // Reached only when no refusal is due. The caller gets the reference values and still has to
    // check the box against them; nullopt means the refusal was already verified.
    return reading.values(order, order);
}

ReferenceBox reference_box(std::string_view edit_text) {
    const std::string text = working_text(edit_text);
    ReferenceReading reading = reference_read(text);
    // Counted before the return statement moves reading away, since the count needs its rows.
    const std::size_t columns = reference_count_columns(text, reading.rows);
    return {std::move(reading), columns};
}
