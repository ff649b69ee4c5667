// The pivot step every elimination of the engine takes, modulo a prime or on GMP integers.
#pragma once

#include <algorithm>
#include <cstddef>

// Finds the first of rows k..order - 1 of the row-major matrix a (width columns) with a
// non-zero entry in column k and exchanges it with row k over columns from..width - 1,
// flipping odd_exchanges. Returns the row found, or order when the column has no pivot.
template <typename Entry>
std::size_t take_pivot(Entry* a, std::size_t width, std::size_t k, std::size_t order,
                       std::size_t from, bool& odd_exchanges) {
    std::size_t r = k;
    while (r < order && a[r * width + k] == 0)
        ++r;
    if (r != k && r != order) {
        std::swap_ranges(a + k * width + from, a + k * width + width, a + r * width + from);
        odd_exchanges = !odd_exchanges;
    }
    return r;
}
