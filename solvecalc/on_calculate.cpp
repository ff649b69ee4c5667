/*
 * Reads both matrices and the working option from the dialog at the press, computes the answer,
 * then shows it as a box.
 */
#include "solvecalc.h"

#include "dialog_io.h"
#include "show_working.h"
#include "system_calculation.h"

namespace solvecalc {

void on_calculate(HWND dialog) {
    const std::string coefficients = read_edit_text(dialog, ID_MATRIX_EDIT);
    const std::string right_side = read_edit_text(dialog, ID_RIGHT_SIDE_EDIT);
    show_result_box(dialog,
                    calculate_linear_system(coefficients, right_side, chosen_working(dialog)));
}

} // namespace solvecalc
