/*
 * Holds the rank calculator's constant data: the main dialog's layout, and the Program record that
 * ties it to on_calculate.
 */
#include "control_styles.h"
#include "dialog_template.h"
#include "rankcalc.h"
#include "rankcalc_texts.h"
#include "show_working.h"

namespace rankcalc {

namespace {

using namespace control_style;

// The edit box ends at 23 + 137 = 160 across and 22 + 119 = 141 down, inside the group box's 168
// and 147.
const DialogTemplate main_dialog_template{
    IDD_MAIN,
    rankcalc_texts::caption,
    main_dialog | WS_MINIMIZEBOX,
    276,
    161,
    rankcalc_texts::font,
    9,
    false,
    {
        {ID_CALCULATE, "BUTTON", rankcalc_texts::calculate, default_push_button, 201, 30, 48, 19},
        {-1, "BUTTON", rankcalc_texts::matrix_group, group_box, 16, 11, 152, 136},
        {ID_MATRIX_EDIT, "EDIT", "", matrix_edit, 23, 22, 137, 119},
        {ID_RANK, "BUTTON", rankcalc_texts::rank_option, auto_radio, 206, 88, 34, 11},
        {ID_EIGENVALUES, "BUTTON", rankcalc_texts::eigenvalues_option, auto_radio, 206, 107, 39, 8},
        show_working_option(201, 126, 52, 10),
    }};

} // namespace

// Stays below the template, since objects in one file are initialised in order of definition.
const Program program{main_dialog_template, rankcalc_texts::warning, 0, nullptr, nullptr,
                      on_calculate};

} // namespace rankcalc
