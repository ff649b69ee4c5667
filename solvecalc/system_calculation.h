// The linear system solver's computation, from the two edit boxes' texts to the box to show.
#pragma once

#include "result_box.h"
#include "working.h"

#include <string_view>

// coefficient_text is A's edit text, right_side_text B's: AX = B, each column of B answered in
// turn, or Ax = 0 when B holds no entry; with the working shown, [A | B]'s reduction and the
// reading of the answer from it come first (system_working.h).
ResultBox calculate_linear_system(std::string_view coefficient_text,
                                  std::string_view right_side_text,
                                  Working working = Working::hidden);
