/*
 * Builds the check box's template entry and later reads its state back; both go through
 * ID_SHOW_WORKING, which ties them together.
 */
#include "show_working.h"

#include "control_styles.h"
#include "dialog_io.h"
#include "shell_texts.h"

ControlTemplate show_working_option(int x, int y, int width, int height) {
    return {
        ID_SHOW_WORKING, "BUTTON", shell_texts::show_working, control_style::auto_check_box, x, y,
        width,           height};
}

Working chosen_working(HWND dialog) {
    return is_checked(dialog, ID_SHOW_WORKING) ? Working::shown : Working::hidden;
}
