#include "control_styles.h"
#include "dialog_template.h"
#include "matops.h"
#include "matops_texts.h"
#include "show_working.h"

namespace matops {

namespace {

using namespace control_style;

const DialogTemplate main_dialog_template{
    IDD_MAIN,
    matops_texts::caption,
    main_dialog,
    328,
    192,
    matops_texts::font_face,
    9,
    false,
    {
        {ID_CALCULATE, "BUTTON", matops_texts::calculate, default_push_button, 261, 163, 50, 17},
        {-1, "BUTTON", matops_texts::right_matrix_group, flat_group_box, 187, 23, 124, 124},
        {ID_MATRIX_EDIT, "EDIT", "", matrix_edit, 195, 36, 108, 103},
        {ID_MATRIX1_EDIT, "EDIT", "", matrix_edit, 25, 36, 110, 105},
        {-1, "BUTTON", matops_texts::left_matrix_group, flat_group_box, 17, 23, 124, 124},
        {ID_OP_ADD, "BUTTON", matops_texts::add, auto_radio, 149, 59, 30, 8},
        {ID_OP_SUBTRACT, "BUTTON", matops_texts::subtract, auto_radio, 149, 76, 30, 8},
        {ID_OP_SCALE, "BUTTON", matops_texts::scale, auto_radio, 149, 107, 32, 8},
        {ID_OP_MULTIPLY, "BUTTON", matops_texts::multiply, auto_radio, 149, 92, 29, 8},
        // Level with the middle of 计算 beside it, and after it in tab order, so that Tab from the
        // right matrix still reaches 计算 first.
        show_working_option(197, 167, 52, 10),
    }};

} // namespace

// Stays below the template: namespace-scope objects in one source file are initialised in order of
// definition, and this one is built from it.
const Program program{main_dialog_template, matops_texts::warning, 0, nullptr, nullptr,
                      on_calculate};

} // namespace matops
