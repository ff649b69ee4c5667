// The working of the basic operations: each entry of the result as the sum or the product it
// comes from, one line an entry (c11 = 1×5 + 2×7 = 19).
#pragma once

#include "matrix_operation_calculation.h"
#include "matrix_operations.h"

#include <string>

// The operands as read, before the operation changes them; notation not Working::hidden.
std::string operation_working(const MatrixOperands& operands, Operation operation,
                              Working notation);
