// What each calculator hands to the shared dialog shell: its start-up warning, its help box
// (if it has a help button) and its computation for the Calculate button.
#pragma once

#include "win32.h"

inline constexpr int IDD_MAIN = 101;
inline constexpr int ID_CALCULATE = 1000;
inline constexpr int ID_MATRIX_EDIT = 1004;

struct Program {
    const char* warning_text; // GBK
    int help_button_id;       // 0 when the program has no help button
    const char* help_text;    // GBK
    const char* help_caption; // GBK
    void (*on_calculate)(HWND dialog);
};

// Defined once by each program.
extern const Program program;
