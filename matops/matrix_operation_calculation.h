// The basic operations calculator's computation, from the two edit boxes' texts and the chosen
// operation to the box to show.
#pragma once

#include "result_box.h"
#include "working.h"

#include <functional>
#include <string_view>

enum class Operation { add, subtract, scale, multiply };

// Asked afresh at every point where the calculation depends on the choice; more than one
// operation may answer true, and then each step of the calculation runs for its own.
using OperationChoice = std::function<bool(Operation)>;

// The choice of exactly one operation.
OperationChoice choice_of(Operation operation);

// left_text is the left operand's edit text, right_text the right operand's. With the working
// shown and one operation chosen, each entry of the result as the sum or product it comes
// from, one line an entry, before the result.
ResultBox calculate_matrix_operation(std::string_view left_text, std::string_view right_text,
                                     const OperationChoice& is_chosen,
                                     Working working = Working::hidden);
