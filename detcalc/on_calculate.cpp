/*
 * Connects the dialog to the calculation: the typed matrix and the chosen working go in, and the
 * resulting box is shown.
 */
#include "detcalc.h"

#include "determinant_calculation.h"
#include "dialog_io.h"
#include "show_working.h"

namespace detcalc {

void on_calculate(HWND dialog) {
    show_result_box(dialog, calculate_determinant(read_edit_text(dialog, ID_MATRIX_EDIT),
                                                  chosen_working(dialog)));
}

} // namespace detcalc
