#include "matops.h"

#include "dialog_io.h"
#include "matrix_operation_calculation.h"
#include "show_working.h"

namespace matops {

namespace {

// The radio buttons are never remembered: each question goes to the button itself.
bool is_chosen(HWND dialog, Operation operation) {
    switch (operation) {
    case Operation::add:
        return is_checked(dialog, ID_OP_ADD);
    case Operation::subtract:
        return is_checked(dialog, ID_OP_SUBTRACT);
    case Operation::scale:
        return is_checked(dialog, ID_OP_SCALE);
    case Operation::multiply:
        return is_checked(dialog, ID_OP_MULTIPLY);
    }
    return false; // not an operation of this dialog
}

} // namespace

void on_calculate(HWND dialog) {
    const std::string left_text = read_edit_text(dialog, ID_MATRIX1_EDIT);
    const std::string right_text = read_edit_text(dialog, ID_MATRIX_EDIT);
    const OperationChoice asks_the_buttons = [dialog](Operation operation) {
        return is_chosen(dialog, operation);
    };
    show_result_box(dialog, calculate_matrix_operation(left_text, right_text, asks_the_buttons,
                                                       chosen_working(dialog)));
}

} // namespace matops
