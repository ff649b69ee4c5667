// The dialog font and dialog units, computed as the Windows dialog manager does, so that a
// template keeps its proportions: a dialog unit is a quarter of the font's average character
// width across and an eighth of its character height down.
#pragma once

#include <QFont>
#include <QRect>

#include <string_view>

// The Linux font standing in for a template's face ("宋体" and "Arial" have metric twins here),
// at the pixel size Windows gives the point size on a 96-dpi screen. Chinese text in a Latin
// face falls back to the Song font, as Windows' font linking does.
QFont dialog_font(std::string_view gbk_face, int points);

// The font of a text whose columns are aligned by blanks: every ASCII character one column and
// every Chinese character two, at the size of the dialogs' 9-point Song font.
QFont fixed_pitch_font();

struct BaseUnits {
    int width;  // average character width, pixels
    int height; // character height, pixels
};

BaseUnits base_units(const QFont& font);

// A rectangle in dialog units as pixels; each member is converted on its own and rounded.
QRect to_pixels(const BaseUnits& units, int x, int y, int width, int height);
