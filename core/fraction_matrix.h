// A grid of fractions addressed by row and column from 1 to max_order, as the calculators
// count them. A fresh matrix holds 0/1 everywhere.
#pragma once

#include "fraction.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <vector>

inline constexpr std::size_t max_order = 20;

class FractionMatrix {
  public:
    // Rows and columns from 1 to max_order; debug builds check it.
    Fraction& at(std::size_t row, std::size_t column) {
        assert(in_grid(row, column));
        return cells_[row - 1][column - 1];
    }
    const Fraction& at(std::size_t row, std::size_t column) const {
        assert(in_grid(row, column));
        return cells_[row - 1][column - 1];
    }

    void swap_rows(std::size_t a, std::size_t b) {
        assert(in_grid(a, 1) && in_grid(b, 1));
        cells_[a - 1].swap(cells_[b - 1]);
    }

    // True when an entry in rows 1..rows, columns 1..columns has the denominator 0.
    bool has_zero_denominator(std::size_t rows, std::size_t columns) const;

  private:
    static bool in_grid(std::size_t row, std::size_t column) {
        return row >= 1 && row <= max_order && column >= 1 && column <= max_order;
    }
    std::array<std::array<Fraction, max_order>, max_order> cells_;
};

// A rows x columns matrix of fractions sized to what it holds, addressed from 1 like a
// FractionMatrix: what the exact engine hands back, so that a small result costs a few numbers
// rather than a whole grid.
class SizedMatrix {
  public:
    SizedMatrix(std::size_t rows, std::size_t columns)
        : rows_(rows), columns_(columns), cells_(rows * columns) {}

    std::size_t rows() const { return rows_; }
    std::size_t columns() const { return columns_; }

    Fraction& at(std::size_t row, std::size_t column) {
        assert(row >= 1 && row <= rows_ && column >= 1 && column <= columns_);
        return cells_[(row - 1) * columns_ + column - 1];
    }
    const Fraction& at(std::size_t row, std::size_t column) const {
        assert(row >= 1 && row <= rows_ && column >= 1 && column <= columns_);
        return cells_[(row - 1) * columns_ + column - 1];
    }

  private:
    std::size_t rows_;
    std::size_t columns_;
    std::vector<Fraction> cells_;
};
