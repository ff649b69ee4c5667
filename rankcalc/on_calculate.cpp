/*
 * Gathers the matrix text, both radio buttons and the choice of working from the dialog, then
 * shows what calculate_rank returns.
 */
#include "rankcalc.h"

#include "dialog_io.h"
#include "rank_calculation.h"
#include "show_working.h"

namespace rankcalc {

void on_calculate(HWND dialog) {
    const std::string text = read_edit_text(dialog, ID_MATRIX_EDIT);
    const RankOptions chosen{is_checked(dialog, ID_EIGENVALUES), is_checked(dialog, ID_RANK)};
    show_result_box(dialog, calculate_rank(text, chosen, chosen_working(dialog)));
}

} // namespace rankcalc
