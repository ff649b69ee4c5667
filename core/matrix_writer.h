// The text of a result matrix, as the calculators show it and as the tests compare it.
#pragma once

#include "fraction_matrix.h"
#include "word_matrix.h"

#include <cstddef>
#include <string>

// One line per row, each entry as fraction_text followed by a blank, each line ended by a
// line feed.
std::string write_matrix_text(const FractionMatrix& matrix, std::size_t rows, std::size_t columns);
std::string write_matrix_text(const SizedMatrix& matrix);
std::string write_matrix_text(const WordMatrix& matrix);
