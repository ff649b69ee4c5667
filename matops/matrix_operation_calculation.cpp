/*
 * Reads both boxes, refuses what cannot be calculated, runs the chosen operations on one pair of
 * operands and writes the left matrix as the result. The operations work in place and in a fixed
 * order, so when several are chosen each takes what the earlier ones left. The working is
 * therefore composed before any of them runs, and only when a single operation is chosen.
 */
#include "matrix_operation_calculation.h"

#include "core_texts.h"
#include "matrix_operations.h"
#include "matrix_writer.h"
#include "operation_working.h"

namespace {

using Operand = BoxReading;

// A difference needs the same matching sizes and the same addition as a sum, so the two are asked
// about together.
bool sum_chosen(const OperationChoice& is_chosen) {
    return is_chosen(Operation::subtract) || is_chosen(Operation::add);
}

std::optional<ResultBox> refuse_sizes_or_missing_choice(const Operand& left, const Operand& right,
                                                        const OperationChoice& is_chosen) {
    if (sum_chosen(is_chosen) &&
        (left.reading.rows != right.reading.rows || left.columns != right.columns))
        return refusal_box(core_texts::sizes_do_not_fit);
    // A 2x3 left matrix goes with a 3x4 right one: the right's 3 rows meet the left's 3 columns.
    if (is_chosen(Operation::multiply) && right.reading.rows != left.columns)
        return refusal_box(core_texts::sizes_do_not_fit);
    if (!sum_chosen(is_chosen) && !is_chosen(Operation::scale) && !is_chosen(Operation::multiply))
        return refusal_box(core_texts::choose_operation);
    return std::nullopt;
}

// Only the entries the chosen operations read count: the scalar multiple reads nothing of the
// right matrix but its entry (1, 1).
std::optional<ResultBox> refuse_zero_denominator_in_use(const MatrixOperands& operands,
                                                        const OperationChoice& is_chosen) {
    if (auto refusal =
            refuse_zero_denominator(operands.left, operands.rows_left, operands.cols_left))
        return refusal;
    if (sum_chosen(is_chosen) || is_chosen(Operation::multiply))
        if (auto refusal =
                refuse_zero_denominator(operands.right, operands.rows_right, operands.cols_right))
            return refusal;
    if (is_chosen(Operation::scale))
        return refuse_zero_denominator(operands.right, 1, 1);
    return std::nullopt;
}

} // namespace

// The one operation chosen, which the working is written for; nothing when several are.
std::optional<Operation> single_choice(const OperationChoice& is_chosen) {
    std::optional<Operation> single;
    for (Operation operation :
         {Operation::add, Operation::subtract, Operation::scale, Operation::multiply})
        if (is_chosen(operation)) {
            if (single)
                return std::nullopt;
            single = operation;
        }
    return single;
}

OperationChoice choice_of(Operation operation) {
    return [operation](Operation asked) { return asked == operation; };
}

ResultBox calculate_matrix_operation(std::string_view left_text, std::string_view right_text,
                                     const OperationChoice& is_chosen, Working working) {
    Operand left = read_box(left_text);
    Operand right = read_box(right_text);
    if (auto refusal = refuse_sizes_or_missing_choice(left, right, is_chosen))
        return *refusal;
    // The sizes have been compared by now, so two oversized matrices that do not fit each other
    // for the chosen operation get that refusal, not this one.
    if (auto refusal = refuse_oversized(left.reading, left.columns))
        return *refusal;
    if (auto refusal = refuse_oversized(right.reading, right.columns))
        return *refusal;

    // The matrices are moved out of the readings here, so a check that needs a whole reading, as
    // refuse_oversized does, has to come earlier.
    MatrixOperands operands{std::move(left.reading.matrix),  left.reading.rows,  left.columns,
                            std::move(right.reading.matrix), right.reading.rows, right.columns};
    if (auto refusal = refuse_zero_denominator_in_use(operands, is_chosen))
        return *refusal;

    const std::optional<Operation> single = single_choice(is_chosen);
    const std::string steps = working != Working::hidden && single
                                  ? operation_working(operands, *single, working)
                                  : std::string();
    // A difference is the sum with the right matrix negated first.
    if (is_chosen(Operation::subtract))
        negate_numerators(operands);
    // Runs after the negation, so with subtract chosen too the factor at (1, 1) has already
    // changed sign.
    if (is_chosen(Operation::scale))
        scale_matrix(operands);
    if (sum_chosen(is_chosen))
        add_matrices(operands);
    // Sets cols_left to cols_right, so the text written below has the product's width: 2x3 times
    // 3x4 is written as 2x4.
    if (is_chosen(Operation::multiply))
        multiply_matrices(operands);
    ResultBox box = result_box(
        BoxOwner::none, write_matrix_text(operands.left, operands.rows_left, operands.cols_left));
    // Empty when the working is hidden or when several operations are chosen.
    if (steps.empty())
        return box;
    return with_working(std::move(box), steps);
}
