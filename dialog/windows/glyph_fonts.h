// Fonts that have the glyphs of the controls' texts. A dialog's template names its font, and
// where that font lacks Chinese glyphs (Arial on a system without Chinese font linking) every
// Chinese character would draw as an empty box; such controls are given a font of the system
// that has them, of the same size.
#pragma once

#include "win32.h"

// For each child of the window whose font has no glyph for some character of its text (an edit
// box: of its text and of the full-width characters a user may type), a font of the template's
// size from an installed Chinese font that has all of them, if there is one.
void give_fonts_with_glyphs(HWND window);

// A font of the given font's size in which every ASCII digit, '/', '-' and the blank are equally
// wide and a Chinese character twice as wide: NSimSun (新宋体) where it is installed, else the
// first installed Chinese font that measures so; nullptr when there is none.
HFONT fixed_pitch_chinese_font(HFONT like);
