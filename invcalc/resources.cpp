/*
 * Describes the calculator's window as data and bundles it with its texts and the click handler
 * for the shared frame to run.
 */
#include "control_styles.h"
#include "dialog_template.h"
#include "invcalc.h"
#include "invcalc_texts.h"
#include "show_working.h"

namespace invcalc {

namespace {

using namespace control_style;

// A control's last four numbers are its left, top, width and height: the edit box spans 22 to 146
// across, inside the group box's 17 to 151, so the two have to move together.
const DialogTemplate main_dialog_template{
    IDD_MAIN,
    invcalc_texts::caption,
    main_dialog | WS_MINIMIZEBOX,
    231,
    158,
    invcalc_texts::font_face,
    10,
    false,
    {
        {ID_CALCULATE, "BUTTON", invcalc_texts::calculate, default_push_button, 165, 36, 43, 17},
        {-1, "BUTTON", invcalc_texts::matrix_group, group_box, 17, 14, 134, 129},
        {ID_MATRIX_EDIT, "EDIT", "", matrix_edit, 22, 26, 124, 112},
        {ID_HELP_BUTTON, "BUTTON", invcalc_texts::help_button, push_button, 166, 111, 43, 14},
        show_working_option(162, 130, 56, 11),
    }};

} // namespace

const Program program{main_dialog_template, invcalc_texts::warning,      ID_HELP_BUTTON,
                      invcalc_texts::help,  invcalc_texts::help_caption, on_calculate};

} // namespace invcalc
