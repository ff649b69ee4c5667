// Elimination modulo a word-size prime, on row-major order x order matrices of values in the
// field's form: the determinant, and the inverse by Gauss-Jordan.
#pragma once

#include "prime_field.h"

#include <cstddef>
#include <cstdint>

// The determinant of a, which is changed.
std::uint64_t determinant_modulo(const PrimeField& field, std::uint64_t* a, std::size_t order);

// The determinant of a; a holds the inverse when it is not zero.
std::uint64_t invert_modulo(const PrimeField& field, std::uint64_t* a, std::size_t order);
