/*
 * Looks up a calculator's dialog and reports an unknown name, leaving the exit to the caller.
 */
#include "calculator_dialogs.h"

#include <iostream>

const DialogTemplate* calculator_dialog_of_argument(const char* tool, const char* name) {
    const DialogTemplate* dialog = calculator_dialog(name);
    if (dialog == nullptr)
        std::cerr << tool << ": " << name << " is no calculator of this build\n";
    return dialog;
}
