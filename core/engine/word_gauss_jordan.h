// The inverse by fraction-free Gauss-Jordan on words: for a cleared matrix of small integers
// every value the elimination makes is a minor of [C | I], so where those fit in 62 bits the
// whole inverse is word arithmetic with exact divisions, once, where the primes would each
// eliminate and take a modular inverse at every pivot.
#pragma once

#include "cleared_matrix.h"
#include "in_words.h"
#include "word_matrix.h"

#include <cstddef>
#include <cstdint>

// Fraction-free Gauss-Jordan in place on the row-major order x order matrix a of entries below
// 2^62 in magnitude. Done, it leaves d C^-1 in a and d, the last pivot, in `determinant`: the
// determinant up to the sign of the rows' exchanges. With `checked`, every quotient is
// multiplied back and one beyond 62 bits stops it as overflowed; without, the caller has
// bounded the minors of [C | I] (by Hadamard's bound, the product of C's row lengths each
// counted as at least 1) below 2^62.
InWords invert_in_words(std::int64_t* a, std::size_t order, bool checked,
                        std::int64_t& determinant);

// The inverse of the matrix cleared along rows or columns, their multipliers applied, into
// `inverse`: done, singular, or overflowed where a value left the words, `inverse` then of no
// use. `bits` is the clearing's determinant_bits, which decides whether the quotients need
// checking.
InWords inverse_by_gauss_jordan_in_words(const ClearedMatrix& cleared, Clear along,
                                         std::size_t bits, WordMatrix& inverse);

// The same for the matrix cleared by rows (`bits` its bound), or where those overflow and the
// matrix is mostly zeros, cleared by columns; each clearing tried only where its bound passes 62
// bits by at most `margin`, beyond which its minors mostly do too.
InWords inverse_in_words_by_either_clearing(const FractionMatrix& matrix,
                                            const ClearedMatrix& by_rows, std::size_t bits,
                                            std::size_t margin, WordMatrix& inverse);
