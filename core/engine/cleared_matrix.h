// Matrices of fractions cleared of their denominators, each row (or column) multiplied by the
// least common multiple of its denominators, and the bounds, in bits, on what the integer
// matrices' determinants, minors and products can reach.
#pragma once

#include "fraction_matrix.h"
#include "prime_field.h"

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// An integer in a word while it fits, which it mostly does: GMP numbers cost an allocation
// each.
struct Integer {
    std::int64_t word = 0;
    std::unique_ptr<mpz_class> number; // set when the value does not fit in the word

    bool is_word() const { return number == nullptr; }
    void set(mpz_class value);
    // The number to write a value that does not fit in the word into: one that a cleared word
    // gave back to the thread's spares where there is one, its limbs and all, so that a kept
    // clearing sets its long entries with no allocation a call.
    mpz_class& set_in_place();
    // Back to a word; the number, if any, goes to the thread's spares.
    void set_word(std::int64_t value);
    mpz_class value() const;
    // The value modulo the field's prime, in form.
    std::uint64_t residue(const PrimeField& field) const;
};

// Integers in row-major order.
struct ClearedMatrix {
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::vector<Integer> entries;
    std::vector<Integer> multipliers; // one per row, or one per column
    bool all_words = true;            // every entry and multiplier in its word

    const Integer& at(std::size_t r, std::size_t c) const { return entries[r * columns + c]; }
};

enum class Clear { rows, columns };

// Rows and columns 1..rows and 1..columns of the matrix, cleared along rows or columns.
ClearedMatrix clear_denominators(const FractionMatrix& matrix, std::size_t rows,
                                 std::size_t columns, Clear along);
// The same into `cleared`, whatever it held, reusing its storage.
void clear_denominators(const FractionMatrix& matrix, std::size_t rows, std::size_t columns,
                        Clear along, ClearedMatrix& cleared);

// The clearings the engine keeps for each thread, so that clearing a matrix no larger than
// the one before costs no allocation: a small one would otherwise spend much of its time
// there. The product clears two matrices at once, so there are two.
enum class KeptClearing { first, second };
// The matrix cleared into that kept clearing, which holds it until the next call for it.
const ClearedMatrix& clear_into_kept(const FractionMatrix& matrix, std::size_t rows,
                                     std::size_t columns, Clear along, KeptClearing kept);

// Hadamard's bound on the determinant and on every minor of order n - 1 of a square matrix.
std::size_t determinant_bits(const ClearedMatrix& m);

// How many entries are zero: what elimination may leave alone.
std::size_t zero_entries(const ClearedMatrix& m);

// A bound on every entry of the product a b: a row of a times a column of b.
std::size_t product_bits(const ClearedMatrix& a, const ClearedMatrix& b);

// The matrix modulo the field's prime, in form.
void residues(const PrimeField& field, const ClearedMatrix& m, std::uint64_t* out);

// The product of the factors, in the word while it fits.
Integer product_of(const std::vector<Integer>& factors);
