// The determinant calculator's computation, from the edit box's text to the box to show.
#pragma once

#include "result_box.h"
#include "working.h"

#include <string_view>

// With the working shown, the elimination to a triangular form comes before the result line.
ResultBox calculate_determinant(std::string_view edit_text, Working working = Working::hidden);
