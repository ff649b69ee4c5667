// The rank calculator's computation, from the edit box's text and the options chosen to the
// box to show.
#pragma once

#include "result_box.h"
#include "working.h"

#include <string_view>

// The two radio buttons, as the dialog reports them for this press.
struct RankOptions {
    bool eigenvalues = false;
    bool rank = false;
};

// With the working shown, the elimination's steps come before the matrix shown.
ResultBox calculate_rank(std::string_view edit_text, RankOptions chosen,
                         Working working = Working::hidden);
