// A second reading of the calculators' matrix text, written straight from the input grammar's
// byte table with one big-integer step per digit and no shortcuts. The fuzz targets hold the
// real reader, and every calculation, against it; it is quadratic in the length of a number,
// which is harmless for fuzz inputs of a few kilobytes.
#pragma once

#include "rational_reference.h"

#include <gmpxx.h>

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr std::size_t grid_order = 20;

// A cell the text does not set is 0/1. The denominator 1 is implied rather than stored, so
// that a fresh grid costs no allocation: the fuzzer builds one for every input.
class ReferenceEntry {
  public:
    const mpz_class& numerator() const { return numerator_; }
    const mpz_class& denominator() const;
    void set(bool numerator, const mpz_class& value);

  private:
    mpz_class numerator_;
    mpz_class denominator_;
    bool denominator_set_ = false;
};

struct ReferenceReading {
    std::array<std::array<ReferenceEntry, grid_order>, grid_order> grid; // [row - 1][column - 1]
    std::size_t rows = 1;
    bool outside_grid = false; // a store past row or column 20, or more than 20 rows

    const ReferenceEntry& entry(std::size_t row, std::size_t column) const {
        return grid[row - 1][column - 1];
    }
    bool has_zero_denominator(std::size_t rows_used, std::size_t columns_used) const;
    // The entries of rows 1..rows_used, columns 1..columns_used as exact rationals; every
    // denominator there must be non-zero.
    RationalMatrix values(std::size_t rows_used, std::size_t columns_used) const;
};

ReferenceReading reference_read(std::string_view working_text);

// The column count: for one row the entries that end in a digit followed by a blank, for
// several rows the blank-separated runs of digits before the first carriage return.
std::size_t reference_count_columns(std::string_view working_text, std::size_t rows);
