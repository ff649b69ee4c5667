#include "matops.h"

#include "dialog_io.h"
#include "matrix_operation_calculation.h"

namespace {

int radio_button_of(Operation operation) {
    switch (operation) {
    case Operation::add:
        return ID_OP_ADD;
    case Operation::subtract:
        return ID_OP_SUBTRACT;
    case Operation::scale:
        return ID_OP_SCALE;
    case Operation::multiply:
        break;
    }
    return ID_OP_MULTIPLY;
}

} // namespace

void on_calculate(HWND dialog) {
    const std::string left_text = read_edit_text(dialog, ID_MATRIX1_EDIT);
    const std::string right_text = read_edit_text(dialog, ID_MATRIX_EDIT);
    // The radio buttons are never remembered: each question goes to the button itself.
    const OperationChoice is_chosen = [dialog](Operation operation) {
        return is_checked(dialog, radio_button_of(operation));
    };
    show_result_box(dialog, calculate_matrix_operation(left_text, right_text, is_chosen));
}
