// The determinant calculator's computation, from the edit box's text to the box to show.
#pragma once

#include "result_box.h"

#include <string_view>

ResultBox calculate_determinant(std::string_view edit_text);
