// The determinant: by formula at orders 1 to 4 (at 4 only in words), otherwise modulo primes, or by
// Bareiss where a few long numbers make GMP's multiplications cheaper than the primes' residues.
#include "bareiss.h"
#include "chinese_remainder.h"
#include "cleared_matrix.h"
#include "cofactors.h"
#include "engine_methods.h"
#include "lowest_terms.h"
#include "method_choice.h"
#include "modular_elimination.h"
#include "orders_one_and_two.h"
#include "word_bareiss.h"

#include <array>

namespace {

const ClearedMatrix& cleared_rows(const FractionMatrix& matrix, std::size_t order) {
    return clear_into_kept(matrix, order, order, Clear::rows, KeptClearing::first);
}

// The determinant of the cleared matrix over its multipliers' product.
void over_multipliers(const mpz_class& determinant, const ClearedMatrix& cleared,
                      WordFraction& out) {
    assign_lowest_terms(out, determinant, product_of(cleared.multipliers).value());
}

// The determinant modulo primes of the trailing block left by steps in words (all of the
// matrix when there were none), rebuilt once the primes cover `bits`.
mpz_class determinant_modulo_primes(const ClearedMatrix& cleared, const std::int64_t* words,
                                    const WordSteps& head, std::size_t bits) {
    const std::size_t order = cleared.rows, block = order - head.steps;
    std::array<std::uint64_t, max_order * max_order> a;
    ChineseRemainder determinant(1);
    for (std::size_t i = 0; !determinant.covers(bits); ++i) {
        const PrimeField& field = engine_field(i);
        if (head.steps == 0) {
            residues(field, cleared, a.data());
            const std::uint64_t d = determinant_modulo(field, a.data(), order);
            determinant.add(field, &d);
            continue;
        }
        // By Sylvester's identity the block's determinant is det(a) last_pivot^(block - 1).
        const std::uint64_t pivot = field.from_signed_word(head.last_pivot);
        if (pivot == 0)
            continue; // a prime that divides the pivot tells nothing: the next one does
        for (std::size_t r = 0; r < block; ++r)
            for (std::size_t c = 0; c < block; ++c)
                a[r * block + c] =
                    field.from_signed_word(words[(head.steps + r) * order + head.steps + c]);
        const std::uint64_t d = field.multiply(determinant_modulo(field, a.data(), block),
                                               field.inverse(field.power(pivot, block - 1)));
        determinant.add(field, &d);
    }
    mpz_class d = std::move(determinant.take_values()[0]);
    return head.odd_exchanges ? mpz_class(-d) : d;
}

void by_primes(const ClearedMatrix& cleared, std::size_t bits, WordFraction& out) {
    const std::size_t order = cleared.rows;
    const Integer multiplier = product_of(cleared.multipliers);
    // The steps of fraction-free elimination whose minors fit in words are taken once, on the
    // integers themselves; only the block they leave goes modulo each prime.
    std::array<std::int64_t, max_order * max_order> words;
    WordSteps head;
    if (cleared.all_words) {
        for (std::size_t i = 0; i < order * order; ++i)
            words[i] = cleared.entries[i].word;
        head = bareiss_in_words(words.data(), order, steps_in_words(words.data(), order));
        if (head.singular) {
            assign_lowest_terms(out, native::Wide{0}, native::Wide{1});
            return;
        }
        if (head.steps + 1 == order) {
            const std::int64_t last = words[order * order - 1];
            const std::int64_t d = head.odd_exchanges ? -last : last;
            if (multiplier.is_word())
                assign_lowest_terms(out, native::Wide{d}, native::Wide{multiplier.word});
            else
                assign_lowest_terms(out, Integer{d, nullptr}.value(), multiplier.value());
            return;
        }
    }
    if (head.steps == 0 && fits_one_prime(bits) && multiplier.is_word()) {
        std::array<std::uint64_t, max_order * max_order> a;
        const PrimeField& field = engine_field(0);
        residues(field, cleared, a.data());
        const std::int64_t d = least_magnitude(field, determinant_modulo(field, a.data(), order));
        assign_lowest_terms(out, native::Wide{d}, native::Wide{multiplier.word});
        return;
    }
    assign_lowest_terms(out, determinant_modulo_primes(cleared, words.data(), head, bits),
                        multiplier.value());
}

// False, out untouched, when a product leaves the words.
bool by_formula_in_words(const ClearedMatrix& cleared, WordFraction& out) {
    const Integer multiplier = product_of(cleared.multipliers);
    if (!multiplier.is_word())
        return false;
    const auto d = determinant_in_words(cleared);
    if (!d)
        return false;
    assign_lowest_terms(out, *d, native::Wide{multiplier.word});
    return true;
}

void by_bareiss(const ClearedMatrix& cleared, WordFraction& out) {
    const std::size_t order = cleared.rows;
    std::vector<mpz_class> a(order * order);
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = cleared.entries[i].value();
    bool odd_exchanges = false;
    if (!bareiss(a, order, order, Clearing::lower_rows, odd_exchanges)) {
        out = WordFraction{};
        return;
    }
    over_multipliers(odd_exchanges ? mpz_class(-a.back()) : a.back(), cleared, out);
}

} // namespace

void determinant_by_formula(const FractionMatrix& matrix, std::size_t order,
                            WordFraction& determinant) {
    if (order == 1) {
        determinant_of_one(matrix.at(1, 1), determinant);
        return;
    }
    if (order == 2) {
        determinant_of_two(matrix, determinant);
        return;
    }
    const ClearedMatrix& c = cleared_rows(matrix, order);
    if (!by_formula_in_words(c, determinant))
        over_multipliers(determinant_in_numbers(c), c, determinant);
}

void determinant_by_primes(const FractionMatrix& matrix, std::size_t order,
                           WordFraction& determinant) {
    const ClearedMatrix& cleared = cleared_rows(matrix, order);
    by_primes(cleared, determinant_bits(cleared), determinant);
}

void determinant_by_bareiss(const FractionMatrix& matrix, std::size_t order,
                            WordFraction& determinant) {
    by_bareiss(cleared_rows(matrix, order), determinant);
}

void exact_determinant(const FractionMatrix& matrix, std::size_t order, WordFraction& determinant) {
    if (order == 1) { // the most frequent press, where a call's every step shows
        determinant_of_one(matrix.at(1, 1), determinant);
        return;
    }
    if (order < largest_cofactor_order) {
        determinant_by_formula(matrix, order, determinant);
        return;
    }
    const ClearedMatrix& cleared = cleared_rows(matrix, order);
    // At the largest order the formula on GMP numbers costs more than elimination.
    if (order == largest_cofactor_order && by_formula_in_words(cleared, determinant))
        return;
    const std::size_t bits = determinant_bits(cleared);
    if (bareiss_is_cheaper(bits, order, 1))
        by_bareiss(cleared, determinant);
    else
        by_primes(cleared, bits, determinant);
}
