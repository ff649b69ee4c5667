// A rows x columns grid of entries sized to what it holds, addressed from 1 as the calculators
// count: the shape of every matrix result, whatever its entries.
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

template <typename Entry> class SizedGrid {
  public:
    SizedGrid() = default;
    SizedGrid(std::size_t rows, std::size_t columns) { reshape(rows, columns); }

    // Entries kept from an earlier shape hold what they held until written: whoever reshapes
    // writes every entry. The storage is kept, so a grid no larger than before costs nothing.
    void reshape(std::size_t rows, std::size_t columns) {
        rows_ = rows;
        columns_ = columns;
        cells_.resize(rows * columns);
    }

    std::size_t rows() const { return rows_; }
    std::size_t columns() const { return columns_; }

    Entry& at(std::size_t row, std::size_t column) {
        assert(row >= 1 && row <= rows_ && column >= 1 && column <= columns_);
        return cells_[(row - 1) * columns_ + column - 1];
    }
    const Entry& at(std::size_t row, std::size_t column) const {
        assert(row >= 1 && row <= rows_ && column >= 1 && column <= columns_);
        return cells_[(row - 1) * columns_ + column - 1];
    }

  private:
    std::size_t rows_ = 0;
    std::size_t columns_ = 0;
    std::vector<Entry> cells_;
};
