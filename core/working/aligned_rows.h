// Matrix rows as lines whose columns line up in a fixed-pitch font.
#pragma once

#include "working.h"

#include <string>
#include <vector>

// Each row's entries right-aligned in their column, one blank apart, " | " after the first
// `split` columns when split is not 0. A GBK text's width is its byte count: its double-byte
// characters take two columns.
std::vector<std::string> aligned_rows(const RationalMatrix& matrix, std::size_t split);

// The same for entries already written (a matrix of polynomials, say), every row as long.
std::vector<std::string> aligned_cells(const std::vector<std::vector<std::string>>& cells,
                                       std::size_t split);
