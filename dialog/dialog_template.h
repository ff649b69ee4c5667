// A dialog template as a resource script describes it: caption, size and font of the dialog,
// and its controls in template order, positions in dialog units. Texts are GBK bytes.
// Each program describes its dialog once; our dialog layers build windows from it, and the
// Windows build writes its resource script from it.
#pragma once

#include "win32.h"

#include <vector>

struct ControlTemplate {
    int id;                   // -1 for controls that are never addressed
    const char* window_class; // "BUTTON" or "EDIT"
    const char* text;
    DWORD style;
    int x, y, width, height;
};

struct DialogTemplate {
    int id;
    const char* caption;
    DWORD style;
    int width, height;
    const char* font_face;
    int font_points;
    bool extended; // DIALOGEX rather than DIALOG
    std::vector<ControlTemplate> controls;
};
