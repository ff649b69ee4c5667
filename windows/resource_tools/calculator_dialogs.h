// The main dialog template of each calculator of the build, by the calculator's name, for the
// tools that write and check the Windows resources.
#pragma once

#include "dialog_template.h"

#include <string_view>

// nullptr for a name that is no calculator of the build.
const DialogTemplate* calculator_dialog(std::string_view name);

// The same for a tool's command line: a name that is no calculator is reported on standard
// error, in the name of `tool`.
const DialogTemplate* calculator_dialog_of_argument(const char* tool, const char* name);
