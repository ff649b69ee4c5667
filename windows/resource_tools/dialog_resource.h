// A compiled dialog resource (DLGTEMPLATE or DLGTEMPLATEEX) read back into its fields, texts
// as UTF-8, to compare with the dialog description it was written from.
#pragma once

#include "pe_image.h"

#include <cstdint>
#include <string>
#include <vector>

struct CompiledControl {
    int id;
    std::string window_class; // predefined classes by name: "BUTTON", "EDIT", ...
    std::string text;
    std::uint32_t style;
    int x, y, width, height;
};

struct CompiledDialog {
    bool extended;
    std::uint32_t style;
    int x, y, width, height;
    std::string caption;
    int font_points;
    int font_weight, font_italic, font_charset; // extended dialogs only
    std::string font_face;
    std::vector<CompiledControl> controls;
};

// Throws std::runtime_error when the bytes end early or name a menu or window class, which
// the calculators' dialogs never have.
CompiledDialog read_dialog_resource(const Bytes& resource);
