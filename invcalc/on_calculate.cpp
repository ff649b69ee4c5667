/*
 * Passes the dialog's matrix text and working option to the calculation and shows whichever box
 * returns.
 */
#include "invcalc.h"

#include "dialog_io.h"
#include "inverse_calculation.h"
#include "show_working.h"

namespace invcalc {

void on_calculate(HWND dialog) {
    show_result_box(
        dialog, calculate_inverse(read_edit_text(dialog, ID_MATRIX_EDIT), chosen_working(dialog)));
}

} // namespace invcalc
