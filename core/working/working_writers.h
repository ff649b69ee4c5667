// The two writers of a working: the box's text and LaTeX.
#pragma once

#include "working.h"

#include <string>

// Each step on its own lines: its operations, then "= " (a determinant, with its
// coefficient) or "~" (a matrix) before the matrix, its columns aligned for a fixed-pitch
// font. A determinant ends with its value; an inverse that reached E with "A^-1 =", for the
// result lines after it. Every line ends in a line feed. GBK.
std::string working_text(const Elimination& working);

// The same steps as amsmath: one aligned display, the determinants as vmatrix with the
// operations over "=", the matrices as bmatrix (an array with a bar for (A|E)) with them
// over \xrightarrow. GBK, like every text of a box.
std::string working_latex(const Elimination& working);

// working_text or working_latex, as chosen (not Working::hidden).
std::string written_working(const Elimination& working, Working notation);
