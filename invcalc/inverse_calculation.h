// The inverse calculator's computation, from the edit box's text to the box to show.
#pragma once

#include "result_box.h"

#include <string_view>

// The inverse as the adjugate divided by the determinant, or the singular-matrix refusal when
// the determinant is 0.
ResultBox calculate_inverse(std::string_view edit_text);
