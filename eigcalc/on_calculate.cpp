/*
 * Takes the matrix text and the chosen working through the eigen calculation and shows the outcome
 * in the result box.
 */
#include "dialog_io.h"
#include "eigcalc.h"
#include "eigen_calculation.h"
#include "show_working.h"

namespace eigcalc {

void on_calculate(HWND dialog) {
    show_result_box(dialog, eigen::calculate_eigen_analysis(read_edit_text(dialog, ID_MATRIX_EDIT),
                                                            chosen_working(dialog)));
}

} // namespace eigcalc
