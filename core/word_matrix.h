// A matrix of WordFractions: what the exact engine writes its inverses and products into. The
// caller owns it and may hand the same one to every call: its storage is kept between results,
// so that a result of small values costs no allocation at all once the matrix has been as
// large, and long members reuse the limbs of those before them.
#pragma once

#include "sized_grid.h"
#include "word_fraction.h"

using WordMatrix = SizedGrid<WordFraction>;
