#include "control_styles.h"
#include "dialog_template.h"
#include "show_working.h"
#include "solvecalc.h"
#include "solvecalc_texts.h"

namespace solvecalc {

namespace {

using namespace control_style;

// matops' two boxes, A on the left and B on the right; the help button beside 计算.
const DialogTemplate main_dialog_template{
    IDD_MAIN,
    solvecalc_texts::caption,
    main_dialog | WS_MINIMIZEBOX,
    328,
    192,
    solvecalc_texts::font_face,
    9,
    false,
    {
        {ID_CALCULATE, "BUTTON", solvecalc_texts::calculate, default_push_button, 261, 163, 50, 17},
        {-1, "BUTTON", solvecalc_texts::coefficient_group, flat_group_box, 17, 23, 124, 124},
        {ID_MATRIX_EDIT, "EDIT", "", matrix_edit, 25, 36, 108, 103},
        {-1, "BUTTON", solvecalc_texts::right_side_group, flat_group_box, 187, 23, 124, 124},
        {ID_RIGHT_SIDE_EDIT, "EDIT", "", matrix_edit, 195, 36, 108, 103},
        {ID_HELP_BUTTON, "BUTTON", solvecalc_texts::help_button, push_button, 203, 163, 50, 17},
        // Under the right-hand side, above the buttons and in their column, so that Tab goes
        // from B to it and on to 使用说明 and 计算.
        show_working_option(195, 150, 52, 10),
    }};

} // namespace

const Program program{main_dialog_template,  solvecalc_texts::warning,      ID_HELP_BUTTON,
                      solvecalc_texts::help, solvecalc_texts::help_caption, on_calculate};

} // namespace solvecalc
