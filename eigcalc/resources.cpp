#include "control_styles.h"
#include "dialog_template.h"
#include "eigcalc.h"
#include "eigcalc_texts.h"
#include "show_working.h"

namespace eigcalc {

namespace {

using namespace control_style;

// rankcalc's frame with the buttons in the column its options take: 计算 at the top, then
// 使用说明 and 显示步骤, so that Tab goes from the matrix down that column.
const DialogTemplate main_dialog_template{
    IDD_MAIN,
    eigcalc_texts::caption,
    main_dialog | WS_MINIMIZEBOX,
    276,
    161,
    eigcalc_texts::font_face,
    9,
    false,
    {
        {ID_CALCULATE, "BUTTON", eigcalc_texts::calculate, default_push_button, 201, 30, 48, 19},
        {-1, "BUTTON", eigcalc_texts::matrix_group, group_box, 16, 11, 152, 136},
        {ID_MATRIX_EDIT, "EDIT", "", matrix_edit, 23, 22, 137, 119},
        {ID_HELP_BUTTON, "BUTTON", eigcalc_texts::help_button, push_button, 201, 100, 48, 17},
        show_working_option(201, 126, 52, 10),
    }};

} // namespace

const Program program{main_dialog_template, eigcalc_texts::warning,      ID_HELP_BUTTON,
                      eigcalc_texts::help,  eigcalc_texts::help_caption, on_calculate};

} // namespace eigcalc
