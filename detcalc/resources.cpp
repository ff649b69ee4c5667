/*
 * Describes the calculator as data for the shared dialog frame: the window with its controls, the
 * texts, and the handler that runs a calculation.
 */
#include "control_styles.h"
#include "detcalc.h"
#include "detcalc_texts.h"
#include "dialog_template.h"
#include "show_working.h"

namespace detcalc {

namespace {

using namespace control_style;

// Both buttons have the default push button style, and default_button_id takes the first it finds,
// so the calculate button must stay ahead of the help button for Ctrl+Enter to calculate.
const DialogTemplate main_dialog_template{
    IDD_MAIN,
    detcalc_texts::caption,
    main_dialog | WS_MINIMIZEBOX,
    205,
    135,
    "Arial",
    9,
    true,
    {
        {ID_CALCULATE, "BUTTON", detcalc_texts::calculate, default_push_button, 158, 37, 36, 15},
        {ID_MATRIX_EDIT, "EDIT", "", matrix_edit | ES_AUTOVSCROLL, 16, 17, 122, 102},
        {-1, "BUTTON", detcalc_texts::matrix_group, group_box, 8, 7, 138, 119},
        {ID_HELP_BUTTON, "BUTTON", detcalc_texts::help_button, default_push_button, 158, 103, 36,
         12},
        show_working_option(152, 120, 50, 10),
    }};

} // namespace

const Program program{main_dialog_template, detcalc_texts::warning,      ID_HELP_BUTTON,
                      detcalc_texts::help,  detcalc_texts::help_caption, on_calculate};

} // namespace detcalc
