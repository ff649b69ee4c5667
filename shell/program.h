// One calculator as a value: everything the shared dialog frame needs of it, its dialog
// template, texts, help and computation. Each program defines one and hands it to
// run_calculator from its WinMain, so one binary can hold any number of calculators.
#pragma once

#include "dialog_template.h"
#include "win32.h"

inline constexpr int IDD_MAIN = 101;
inline constexpr int ID_CALCULATE = 1000;
inline constexpr int ID_MATRIX_EDIT = 1004;

struct Program {
    const DialogTemplate& main_dialog; // IDD_MAIN
    const char* warning_text;          // GBK
    int help_button_id;                // 0 when the program has no help button
    const char* help_text;             // GBK
    const char* help_caption;          // GBK
    void (*on_calculate)(HWND dialog);
};
