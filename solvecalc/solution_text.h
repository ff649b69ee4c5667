// A linear system's solution written as a textbook writes it (GBK): the ranks and what they
// say, then the solution, or the general solution x = particular + k1 ξ1 + ..., or nothing.
#pragma once

#include "exact_solve.h"

#include <cstddef>
#include <string>

// One answer per column of B, each under its own heading when there are several; the
// homogeneous system's when B has none.
std::string solution_text(const SystemSolution& solution, std::size_t unknowns);
