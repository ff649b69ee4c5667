// A rows x columns matrix of WordFractions addressed from 1, as the calculators count: what
// the exact engine writes its inverses and products into. The caller owns it and may hand
// the same one to every call: its storage is kept between results, so that a result of
// small values costs no allocation at all once the matrix has been as large.
#pragma once

#include "word_fraction.h"

#include <cassert>
#include <cstddef>
#include <vector>

class WordMatrix {
  public:
    WordMatrix() = default;
    WordMatrix(std::size_t rows, std::size_t columns) { reshape(rows, columns); }

    // Entries kept from an earlier shape hold what they held until written: whoever reshapes
    // writes every entry.
    void reshape(std::size_t rows, std::size_t columns) {
        rows_ = rows;
        columns_ = columns;
        cells_.resize(rows * columns);
    }

    std::size_t rows() const { return rows_; }
    std::size_t columns() const { return columns_; }

    WordFraction& at(std::size_t row, std::size_t column) {
        assert(row >= 1 && row <= rows_ && column >= 1 && column <= columns_);
        return cells_[(row - 1) * columns_ + column - 1];
    }
    const WordFraction& at(std::size_t row, std::size_t column) const {
        assert(row >= 1 && row <= rows_ && column >= 1 && column <= columns_);
        return cells_[(row - 1) * columns_ + column - 1];
    }

  private:
    std::size_t rows_ = 0;
    std::size_t columns_ = 0;
    std::vector<WordFraction> cells_;
};
