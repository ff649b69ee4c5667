// The rank calculator's elimination: pivots stay on the main diagonal and rows are never
// exchanged, so the matrix shown keeps its rows where the user typed them.
#pragma once

#include "fraction_matrix.h"

#include <bitset>
#include <cstddef>

// The rows, counted from 1, whose last change was an elimination step.
using UpdatedRows = std::bitset<max_order + 1>;

// Brings rows 1..rows, columns 1..columns to a stepped form in place. A zero pivot is repaired
// by adding to its row, unreduced, the first lower row with a non-zero entry in the pivot
// column; a step that finds no such row changes nothing. Every lower row is rewritten at every
// step, as elimination_update writes it: in lowest terms, its denominator carrying the sign of
// the update's products. Returns the rows left so. Every denominator in the range must be
// non-zero.
UpdatedRows eliminate_matrix(FractionMatrix& matrix, std::size_t rows, std::size_t columns);
