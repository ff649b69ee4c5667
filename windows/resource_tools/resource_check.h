// Checks a built Windows calculator: its dialog, icon group and manifest must be in language
// 2052 and its dialog must be the one described in the code, and it may import system DLLs
// only, so that it runs without any DLL of the compiler.
#pragma once

#include "dialog_template.h"
#include "pe_image.h"

#include <string>
#include <vector>

// The faults found, one line each; none when the program is as it should be.
// `other_dialogs` are the dialogs the program opens beside its main one.
std::vector<std::string>
check_program_resources(const PeImage& image, const DialogTemplate& dialog, int icon_group_id,
                        const std::vector<const DialogTemplate*>& other_dialogs = {});
std::vector<std::string> check_imports(const PeImage& image);
