// The determinant and the inverse at orders 1 and 2, on the fractions' own members without
// clearing them: the engine's smallest calls, where the fixed cost of a call is most of its
// time, so each reads the members as they stand and writes its result in words wherever the
// members are short enough.
#pragma once

#include "fraction_matrix.h"
#include "word_matrix.h"

void determinant_of_one(const Fraction& x, WordFraction& determinant);
// False, `inverse` of no use, for a zero entry.
bool inverse_of_one(const Fraction& x, WordMatrix& inverse);

void determinant_of_two(const FractionMatrix& m, WordFraction& determinant);
// False, `inverse` of no use, for a zero determinant.
bool inverse_of_two(const FractionMatrix& m, WordMatrix& inverse);
