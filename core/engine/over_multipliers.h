// A determinant of a matrix cleared along its rows, over the product of the rows' multipliers,
// in lowest terms. Each multiplier's common part with the determinant is taken out on its own:
// a gcd against a short multiplier (a word gcd where it fits) costs far less than one against
// the whole product, which is nearly as long as the determinant itself.
#pragma once

#include "cleared_matrix.h"
#include "word_fraction.h"

#include <gmpxx.h>

#include <vector>

// determinant / (product of the multipliers, each positive) into out. The determinant is
// divided in place by what it shares with them.
void assign_over_multipliers(WordFraction& out, mpz_class& determinant,
                             const std::vector<Integer>& multipliers);
