// Matrices of word-size integers for the tests of the engine's word paths, entry by entry from
// a function of the row and column.
#pragma once

#include "fraction_matrix.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

using Entry = std::function<Fraction(std::size_t row, std::size_t column)>;

// Through text: GMP's own conversions take a long, of 32 bits on Windows.
inline mpz_class number(std::int64_t x) {
    return mpz_class(std::to_string(x));
}

inline Fraction integer(std::int64_t x) {
    return Fraction{number(x), 1};
}

inline FractionMatrix matrix_of(std::size_t order, const Entry& entry) {
    FractionMatrix m;
    for (std::size_t r = 1; r <= order; ++r)
        for (std::size_t c = 1; c <= order; ++c)
            m.at(r, c) = entry(r, c);
    return m;
}

// Integers from -largest to largest, the same ones for the same seed.
inline Entry random_integers(std::int64_t largest, unsigned seed) {
    auto random = std::make_shared<std::mt19937_64>(seed);
    return [random, largest](std::size_t, std::size_t) {
        std::uniform_int_distribution<std::int64_t> pick(-largest, largest);
        return integer(pick(*random));
    };
}
