// A grid of fractions addressed by row and column from 1 to max_order, as the calculators
// count them. A fresh matrix holds 0/1 everywhere.
#pragma once

#include "fraction.h"
#include "sized_grid.h"

#include <array>
#include <cassert>
#include <cstddef>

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

// A matrix of fractions sized to what it holds: what the eigen analysis reads and writes, so
// that a small matrix costs a few numbers rather than a whole grid.
using SizedMatrix = SizedGrid<Fraction>;
