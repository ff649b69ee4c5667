// The inverse calculator's computation, from the edit box's text to the box to show.
#pragma once

#include "result_box.h"
#include "working.h"

#include <string_view>

// The inverse as the adjugate divided by the determinant, or the singular-matrix refusal when
// the determinant is 0. With the working shown, (A|E) ~ … ~ (E|A^-1) comes before the
// result, or before the refusal the steps up to a row of zeros.
ResultBox calculate_inverse(std::string_view edit_text, Working working = Working::hidden);
