// The system's headers before FLINT's: FLINT defines ulong as a macro, which a system header
// included after it (Emscripten's sys/types.h) would typedef again.
#include <cstddef>
#include <optional>
#include <utility>

#include "modular_null_space.h"

#include "flint_bridge.h"
#include "polynomial_grid.h"

#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <flint/nmod_poly.h>
#include <flint/ulong_extras.h>

namespace eigen {
namespace {

// Elements of (Z/p)[λ]/(f mod p), held as polynomials of degree below f's.
using ResidueGrid = PolynomialGrid<nmod_poly_struct, nmod_poly_clear>;

ulong residue(const fmpz_t numerator, const fmpz_t denominator, nmod_t mod) {
    return nmod_div(fmpz_fdiv_ui(numerator, mod.n), fmpz_fdiv_ui(denominator, mod.n), mod);
}

// The reduced echelon form of λE-A modulo a prime: its pivot columns and, for each other
// column in order, the coefficients of its entries in the pivot rows, row by row.
struct Echelon {
    std::vector<slong> pivots;
    std::vector<ulong> free_entries;
};

// Gauss-Jordan elimination over (Z/p)[λ]/(f mod p), with the pivot the first non-zero entry
// of its column as over Q[λ]/f; nothing when a pivot has no inverse there (p divides the norm
// of an entry that is not zero over the rationals, or f splits with a repeated factor mod p).
// p divides no denominator of A or f, so reduction mod p maps Q[λ]/f's elements, minors
// included, onto the residues: a pivot invertible mod p is not zero over Q[λ]/f.
std::optional<Echelon> echelon_modulo(const fmpq_mat_t a, const fmpq_poly_t f, ulong p) {
    const slong n = fmpq_mat_nrows(a);
    const slong d = fmpq_poly_degree(f);
    nmod_t mod;
    nmod_init(&mod, p);
    nmod_poly_t modulus;
    nmod_poly_init(modulus, p);
    for (slong k = 0; k <= d; ++k) {
        nmod_poly_set_coeff_ui(modulus, k, residue(f->coeffs + k, fmpq_poly_denref(f), mod));
    }
    ResidueGrid m(n, n, [p](nmod_poly_struct* c) { nmod_poly_init(c, p); });
    for (slong i = 0; i < n; ++i) {
        for (slong j = 0; j < n; ++j) {
            const fmpq* q = fmpq_mat_entry(a, i, j);
            nmod_poly_set_coeff_ui(m.at(i, j), 0,
                                   nmod_neg(residue(fmpq_numref(q), fmpq_denref(q), mod), mod));
            if (i == j) {
                nmod_poly_set_coeff_ui(m.at(i, j), 1, 1);
                nmod_poly_rem(m.at(i, j), m.at(i, j), modulus);
            }
        }
    }
    nmod_poly_t inverse;
    nmod_poly_t t;
    nmod_poly_t product;
    nmod_poly_init(inverse, p);
    nmod_poly_init(t, p);
    nmod_poly_init(product, p);
    Echelon echelon;
    bool invertible = true;
    slong row = 0;
    for (slong column = 0; column < n && row < n; ++column) {
        slong pivot = row;
        while (pivot < n && nmod_poly_is_zero(m.at(pivot, column)))
            ++pivot;
        if (pivot == n)
            continue;
        for (slong j = 0; j < n; ++j)
            nmod_poly_swap(m.at(row, j), m.at(pivot, j));
        if (d == 1) {
            const ulong c = nmod_poly_get_coeff_ui(m.at(row, column), 0);
            nmod_poly_set_coeff_ui(inverse, 0, nmod_inv(c, mod));
        } else if (!nmod_poly_invmod(inverse, m.at(row, column), modulus)) {
            invertible = false;
            break;
        }
        for (slong j = column; j < n; ++j)
            nmod_poly_mulmod(m.at(row, j), m.at(row, j), inverse, modulus);
        for (slong i = 0; i < n; ++i) {
            if (i == row || nmod_poly_is_zero(m.at(i, column)))
                continue;
            nmod_poly_set(t, m.at(i, column));
            for (slong j = column; j < n; ++j) {
                nmod_poly_mulmod(product, t, m.at(row, j), modulus);
                nmod_poly_sub(m.at(i, j), m.at(i, j), product);
            }
        }
        echelon.pivots.push_back(column);
        ++row;
    }
    if (invertible) {
        std::size_t next_pivot = 0;
        for (slong column = 0; column < n; ++column) {
            if (next_pivot < echelon.pivots.size() && echelon.pivots[next_pivot] == column) {
                ++next_pivot;
                continue;
            }
            for (slong r = 0; r < row; ++r) {
                for (slong k = 0; k < d; ++k) {
                    echelon.free_entries.push_back(nmod_poly_get_coeff_ui(m.at(r, column), k));
                }
            }
        }
    }
    nmod_poly_clear(product);
    nmod_poly_clear(t);
    nmod_poly_clear(inverse);
    nmod_poly_clear(modulus);
    if (!invertible)
        return std::nullopt;
    return echelon;
}

// The primes above a quarter of the word's range, in increasing order, that divide no
// denominator of A or f.
class Primes {
  public:
    Primes(const fmpq_mat_t a, const fmpq_poly_t f) : p_(UWORD(1) << (FLINT_BITS - 2)) {
        fmpz_init_set(denominators_, fmpq_poly_denref(f));
        for (slong i = 0; i < fmpq_mat_nrows(a); ++i) {
            for (slong j = 0; j < fmpq_mat_ncols(a); ++j)
                fmpz_lcm(denominators_, denominators_, fmpq_mat_entry_den(a, i, j));
        }
    }
    ~Primes() { fmpz_clear(denominators_); }
    Primes(const Primes&) = delete;
    Primes& operator=(const Primes&) = delete;

    ulong next() {
        do {
            p_ = n_nextprime(p_, 1);
        } while (fmpz_fdiv_ui(denominators_, p_) == 0);
        return p_;
    }

  private:
    ulong p_;
    fmpz_t denominators_;
};

// An echelon form is nearer the one over Q[λ]/f when its rank is larger or, at equal rank, its
// pivot columns come earlier: a prime's pivots are independent columns over Q[λ]/f (their
// minor is invertible mod p), and the reduced echelon form's pivots are the earliest of those.
bool nearer(const Echelon& a, const std::vector<slong>& pivots) {
    if (a.pivots.size() != pivots.size())
        return a.pivots.size() > pivots.size();
    return a.pivots < pivots;
}

// The free entries of the echelon forms of one shape, modulo each prime that gave it.
class Residues {
  public:
    Residues(Echelon first, ulong p)
        : pivots_(std::move(first.pivots)), length_(first.free_entries.size()),
          entries_(std::move(first.free_entries)), primes_{p} {}

    void add(const Echelon& e, ulong p) {
        entries_.insert(entries_.end(), e.free_entries.begin(), e.free_entries.end());
        primes_.push_back(p);
    }

    const std::vector<slong>& pivots() const { return pivots_; }
    std::size_t primes() const { return primes_.size(); }

    // The rationals the residues stand for, each with numerator and denominator below the
    // square root of half the primes' product; nothing when one has none. The residues of an
    // entry are put together by a product tree over the primes (fmpz_comb), and each entry is
    // first multiplied by the denominators found so far, since the entries of an echelon form
    // share most of theirs.
    std::optional<std::vector<mpq_class>> reconstructed() const {
        fmpz_comb_t comb;
        fmpz_comb_temp_t temp;
        fmpz_comb_init(comb, primes_.data(), static_cast<slong>(primes_.size()));
        fmpz_comb_temp_init(temp, comb);
        fmpz_t modulus;
        fmpz_t value;
        fmpz_t denominator;
        fmpq_t q;
        fmpz_init_set_ui(modulus, 1);
        fmpz_init(value);
        fmpz_init_set_ui(denominator, 1);
        fmpq_init(q);
        for (const ulong p : primes_)
            fmpz_mul_ui(modulus, modulus, p);
        // Reconstruction's bound on numerator and denominator, sqrt((modulus - 1) / 2).
        fmpz_t half_modulus;
        fmpz_t bound;
        fmpz_init(half_modulus);
        fmpz_init(bound);
        fmpz_fdiv_q_2exp(half_modulus, modulus, 1);
        fmpz_sub_ui(bound, modulus, 1);
        fmpz_fdiv_q_2exp(bound, bound, 1);
        fmpz_sqrt(bound, bound);
        std::vector<ulong> of_entry(primes_.size());
        std::vector<mpq_class> out;
        bool found = true;
        for (std::size_t k = 0; k < length_ && found; ++k) {
            for (std::size_t i = 0; i < primes_.size(); ++i)
                of_entry[i] = entries_[i * length_ + k];
            fmpz_multi_CRT_ui(value, of_entry.data(), comb, temp, 0);
            fmpz_mul(value, value, denominator);
            fmpz_mod(value, value, modulus);
            // A residue within the bound either side of 0 is its own numerator over 1, as
            // reconstruction would find, without its extended gcd.
            if (fmpz_cmp(value, half_modulus) > 0)
                fmpz_sub(value, value, modulus);
            if (fmpz_cmpabs(value, bound) <= 0) {
                fmpz_set(fmpq_numref(q), value);
                fmpz_one(fmpq_denref(q));
            } else {
                fmpz_add(value, value, modulus);
                fmpz_mod(value, value, modulus);
                found = fmpq_reconstruct_fmpz(q, value, modulus) != 0;
            }
            if (found) {
                fmpz_mul(fmpq_denref(q), fmpq_denref(q), denominator);
                fmpq_canonicalise(q);
                out.push_back(from_flint(q));
                fmpz_lcm(denominator, denominator, fmpq_denref(q));
            }
        }
        fmpz_clear(bound);
        fmpz_clear(half_modulus);
        fmpq_clear(q);
        fmpz_clear(denominator);
        fmpz_clear(value);
        fmpz_clear(modulus);
        fmpz_comb_temp_clear(temp);
        fmpz_comb_clear(comb);
        if (!found)
            return std::nullopt;
        return out;
    }

  private:
    std::vector<slong> pivots_;
    std::size_t length_;
    std::vector<ulong> entries_; // prime by prime, each the free entries in order
    std::vector<ulong> primes_;
};

// The basis vector of each free column: 1 there, minus the column's entries at the pivots,
// scaled to integers without a common factor.
std::vector<std::vector<IntegerPolynomial>> basis_of(const std::vector<slong>& pivots,
                                                     const std::vector<mpq_class>& entries, slong n,
                                                     slong d) {
    std::vector<std::vector<IntegerPolynomial>> basis;
    const std::size_t rank = pivots.size();
    std::size_t next_pivot = 0;
    std::size_t at = 0;
    for (slong free = 0; free < n; ++free) {
        if (next_pivot < rank && pivots[next_pivot] == free) {
            ++next_pivot;
            continue;
        }
        std::vector<std::vector<mpq_class>> v(static_cast<std::size_t>(n));
        v[static_cast<std::size_t>(free)] = {1};
        mpz_class common_denominator = 1;
        for (std::size_t r = 0; r < rank; ++r) {
            auto& entry = v[static_cast<std::size_t>(pivots[r])];
            for (slong k = 0; k < d; ++k, ++at) {
                entry.push_back(-entries[at]);
                mpz_lcm(common_denominator.get_mpz_t(), common_denominator.get_mpz_t(),
                        entries[at].get_den_mpz_t());
            }
        }
        mpz_class content = 0;
        std::vector<IntegerPolynomial> vector(static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < v.size(); ++i) {
            for (const mpq_class& c : v[i]) {
                const mpz_class integer = c.get_num() * (common_denominator / c.get_den());
                vector[i].push_back(integer);
                mpz_gcd(content.get_mpz_t(), content.get_mpz_t(), integer.get_mpz_t());
            }
            while (!vector[i].empty() && vector[i].back() == 0)
                vector[i].pop_back();
        }
        for (auto& entry : vector) {
            for (mpz_class& c : entry)
                c /= content;
        }
        basis.push_back(std::move(vector));
    }
    return basis;
}

// Whether (λE-A)v = 0 in Q[λ]/f, exactly: row i times the common denominator D of its
// entries is an integer polynomial s of degree at most deg f, a multiple of f, that is of
// F = f's numerator, just when F's leading coefficient times s is s's times F.
bool in_null_space(const fmpq_mat_t a, const fmpq_poly_t f,
                   const std::vector<IntegerPolynomial>& v) {
    const slong n = fmpq_mat_nrows(a);
    const slong d = fmpq_poly_degree(f);
    fmpz_poly_t big_f;
    fmpz_poly_t s;
    fmpz_poly_t term;
    fmpz_t row_denominator;
    fmpz_t c;
    fmpz_poly_init(big_f);
    fmpz_poly_init(s);
    fmpz_poly_init(term);
    fmpz_init(row_denominator);
    fmpz_init(c);
    fmpq_poly_get_numerator(big_f, f);
    std::vector<fmpz_poly_struct> w(static_cast<std::size_t>(n));
    for (slong i = 0; i < n; ++i) {
        fmpz_poly_init(&w[static_cast<std::size_t>(i)]);
        const IntegerPolynomial& entry = v[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < entry.size(); ++k) {
            fmpz_poly_set_coeff_mpz(&w[static_cast<std::size_t>(i)], static_cast<slong>(k),
                                    entry[k].get_mpz_t());
        }
    }
    bool zero = true;
    for (slong i = 0; i < n && zero; ++i) {
        fmpz_one(row_denominator);
        for (slong j = 0; j < n; ++j)
            fmpz_lcm(row_denominator, row_denominator, fmpq_mat_entry_den(a, i, j));
        fmpz_poly_shift_left(s, &w[static_cast<std::size_t>(i)], 1);
        fmpz_poly_scalar_mul_fmpz(s, s, row_denominator);
        for (slong j = 0; j < n; ++j) {
            const fmpq* q = fmpq_mat_entry(a, i, j);
            fmpz_divexact(c, row_denominator, fmpq_denref(q));
            fmpz_mul(c, c, fmpq_numref(q));
            fmpz_poly_scalar_submul_fmpz(s, &w[static_cast<std::size_t>(j)], c);
        }
        fmpz_poly_get_coeff_fmpz(c, s, d);
        fmpz_poly_scalar_mul_fmpz(term, big_f, c);
        fmpz_poly_scalar_mul_fmpz(s, s, fmpz_poly_lead(big_f));
        zero = fmpz_poly_equal(s, term);
    }
    for (auto& e : w)
        fmpz_poly_clear(&e);
    fmpz_clear(c);
    fmpz_clear(row_denominator);
    fmpz_poly_clear(term);
    fmpz_poly_clear(s);
    fmpz_poly_clear(big_f);
    return zero;
}

} // namespace

slong rank_lower_bound(const fmpq_mat_t a, const fmpq_poly_t f) {
    Primes primes(a, f);
    std::optional<Echelon> e;
    while (!e)
        e = echelon_modulo(a, f, primes.next());
    return static_cast<slong>(e->pivots.size());
}

std::vector<std::vector<IntegerPolynomial>> modular_null_space(const fmpq_mat_t a,
                                                               const fmpq_poly_t f) {
    const slong n = fmpq_mat_nrows(a);
    const slong d = fmpq_poly_degree(f);
    Primes primes(a, f);
    std::optional<Residues> residues;
    std::size_t next_attempt = 1;
    for (;;) {
        const ulong p = primes.next();
        std::optional<Echelon> e = echelon_modulo(a, f, p);
        if (!e)
            continue;
        if (!residues || nearer(*e, residues->pivots())) {
            residues.emplace(std::move(*e), p);
            next_attempt = 1;
        } else if (e->pivots == residues->pivots()) {
            residues->add(*e, p);
        } else {
            continue;
        }
        // Trying again each time the primes have grown by an eighth wastes at most an eighth
        // of the primes the answer needs, while a failed try stops at the first entry.
        if (residues->primes() < next_attempt)
            continue;
        next_attempt = residues->primes() + (residues->primes() + 7) / 8;
        const auto entries = residues->reconstructed();
        if (!entries)
            continue;
        // Vectors that lie in the null space and number n - rank, while the rank is at least
        // the prime's, are its reduced echelon basis: their pivot columns are independent and
        // each free column depends on the pivot columns before it, so no earlier pivots exist.
        auto basis = basis_of(residues->pivots(), *entries, n, d);
        bool verified = true;
        for (const auto& v : basis)
            verified = verified && in_null_space(a, f, v);
        if (verified)
            return basis;
    }
}

} // namespace eigen
