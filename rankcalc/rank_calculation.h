// The rank calculator's computation, from the edit box's text and the options chosen to the
// box to show.
#pragma once

#include "result_box.h"

#include <string_view>

// The two radio buttons, as the dialog reports them for this press.
struct RankOptions {
    bool eigenvalues = false;
    bool rank = false;
};

ResultBox calculate_rank(std::string_view edit_text, RankOptions chosen);
