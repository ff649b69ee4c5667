// The exact eigen analysis beside FLINT and Arb on the same matrices: orders 2 to 20 of small
// integers, fractions and 10-digit fractions; repeated irreducible factors (two copies of one
// block, of small integers or of 10-digit fractions); repeated rational eigenvalues in Jordan
// blocks that a change of basis hides; and companion matrices of Mignotte's polynomials, whose
// two clustered roots and huge coefficients drive the root isolation to its precision cap, and
// of a polynomial with two ten-fold clusters, the slowest kind found for it.
// Each analysis must finish within limit_seconds. `eigen_bench --print-matrices` writes the
// matrices, one a line with rows separated by ";", for bench/eigen_sympy.py, which times SymPy on
// them.
#include "eigen_analysis.h"
#include "eigen_text.h"
#include "random_matrices.h"

#include <acb.h>
#include <arb_fmpz_poly.h>
#include <benchmark/benchmark.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpz_poly_factor.h>

#include <cstring>
#include <ctime>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

SizedMatrix parse(const std::string& text, std::size_t n) {
    SizedMatrix a(n, n);
    std::istringstream entries(text);
    std::string word;
    for (std::size_t k = 0; k < n * n && entries >> word; ++k) {
        const mpq_class q(word);
        a.at(k / n + 1, k % n + 1) = Fraction{q.get_num(), q.get_den()};
    }
    return a;
}

// Two copies of a random block of order n/2 on the diagonal: every factor twice, each root
// with a two-dimensional eigenspace.
SizedMatrix doubled(std::size_t n, EntryKind kind, std::uint32_t seed) {
    const std::size_t half = n / 2;
    const SizedMatrix block = parse(random_matrix_text(half, half, kind, seed), half);
    SizedMatrix a(2 * half, 2 * half);
    for (std::size_t i = 1; i <= half; ++i) {
        for (std::size_t j = 1; j <= half; ++j) {
            a.at(i, j) = block.at(i, j);
            a.at(i + half, j + half) = block.at(i, j);
        }
    }
    return a;
}

// U L J L^-1 U^-1 with J Jordan blocks of the eigenvalues 2 (sizes 3, 1 and 1), -1 (sizes 2
// and 2) and 0, 1, 3 once each, the rest of order n on the diagonal as 12, 13, ...; L the
// lower triangle of ones, whose inverse is E less the ones below the diagonal, and U its
// transpose: dense integer entries that hide the repeats.
SizedMatrix hidden_jordan(std::size_t n) {
    std::vector<mpz_class> j(n * n);
    const int eigenvalues[] = {2, 2, 2, 2, 2, -1, -1, -1, -1, 0, 1, 3};
    const bool joined[] = {true, true, false, false, false, true, false, true};
    for (std::size_t i = 0; i < n; ++i) {
        j[i * n + i] = i < std::size(eigenvalues) ? eigenvalues[i] : static_cast<int>(i);
        if (i > 0 && i - 1 < std::size(joined) && joined[i - 1])
            j[(i - 1) * n + i] = 1;
    }
    const auto at = [&](std::size_t row, std::size_t column) -> mpz_class& {
        return j[row * n + column];
    };
    // L J L^-1: each row plus the rows above it, then each column less the one after it.
    for (std::size_t i = 1; i < n; ++i) {
        for (std::size_t k = 0; k < n; ++k)
            at(i, k) += at(i - 1, k);
    }
    for (std::size_t k = 0; k + 1 < n; ++k) {
        for (std::size_t i = 0; i < n; ++i)
            at(i, k) -= at(i, k + 1);
    }
    // U (L J L^-1) U^-1: each row plus the rows below it, then each column less the one before.
    for (std::size_t i = n - 1; i-- > 0;) {
        for (std::size_t k = 0; k < n; ++k)
            at(i, k) += at(i + 1, k);
    }
    for (std::size_t k = n; k-- > 1;) {
        for (std::size_t i = 0; i < n; ++i)
            at(i, k) -= at(i, k - 1);
    }
    SizedMatrix a(n, n);
    for (std::size_t k = 0; k < n * n; ++k)
        a.at(k / n + 1, k % n + 1) = Fraction{j[k], 1};
    return a;
}

// The companion matrix of the monic polynomial with these coefficients below its leading one
// (constant term first).
SizedMatrix companion(const std::vector<mpz_class>& coefficients) {
    const std::size_t n = coefficients.size();
    SizedMatrix m(n, n);
    for (std::size_t i = 2; i <= n; ++i)
        m.at(i, i - 1) = Fraction{1, 1};
    for (std::size_t i = 0; i < n; ++i)
        m.at(i + 1, n) = Fraction{-coefficients[i], 1};
    return m;
}

mpz_class power_of_ten(unsigned long k) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, k);
    return p;
}

// Mignotte's x^n - 2 (10^k x - 1)^2: two real roots about 10^-(k n / 2) apart near 10^-k,
// beside coefficients of 2k digits.
SizedMatrix mignotte(std::size_t n, unsigned long k) {
    const mpz_class a = power_of_ten(k);
    std::vector<mpz_class> coefficients(n, 0);
    coefficients[0] = -2;
    coefficients[1] = 4 * a;
    coefficients[2] = -2 * a * a;
    return companion(coefficients);
}

// (x^2 - 2 10^(2k))^10 - 2, irreducible by Eisenstein's criterion at 2: two clusters of ten
// roots each, within about 10^-k of their centres ±10^k √2 relative to them.
SizedMatrix clusters(unsigned long k) {
    const mpz_class c = -2 * power_of_ten(2 * k);
    std::vector<mpz_class> coefficients(20, 0);
    for (unsigned long j = 0; j < 10; ++j) {
        mpz_class binomial;
        mpz_bin_uiui(binomial.get_mpz_t(), 10, j);
        mpz_class power;
        mpz_pow_ui(power.get_mpz_t(), c.get_mpz_t(), 10 - j);
        coefficients[2 * j] = binomial * power;
    }
    coefficients[0] -= 2;
    return companion(coefficients);
}

struct Case {
    std::string name;
    SizedMatrix matrix;
    // Arb's own isolation (arb_fmpz_poly_complex_roots) raises its precision without a cap, so
    // that FLINT and Arb alone do not finish two roots closer than about 10^-1000: Mignotte's
    // order 20 with k = 100 ran over 8 minutes before a timeout stopped it. The analysis stops at
    // its cap.
    bool flint_finishes = true;
};

// What one analysis, its box text included, may take at most: the press must not freeze
// eigcalc or rankcalc, whatever the matrix. A case over it is reported as an error.
constexpr double limit_seconds = 2.0;

std::vector<Case> cases() {
    std::vector<Case> out;
    const std::pair<const char*, EntryKind> kinds[] = {{"int", EntryKind::small_integers},
                                                       {"frac", EntryKind::fractions},
                                                       {"big", EntryKind::big_fractions}};
    for (std::size_t n : {2u, 5u, 10u, 15u, 20u}) {
        for (const auto& [name, kind] : kinds) {
            out.push_back(
                {std::string(name) + std::to_string(n),
                 parse(random_matrix_text(n, n, kind, static_cast<std::uint32_t>(n)), n)});
        }
    }
    for (std::size_t n : {10u, 20u}) {
        out.push_back({"doubled" + std::to_string(n), doubled(n, EntryKind::small_integers, 7)});
        out.push_back({"doubledbig" + std::to_string(n), doubled(n, EntryKind::big_fractions, 7)});
    }
    for (std::size_t n : {12u, 20u})
        out.push_back({"jordan" + std::to_string(n), hidden_jordan(n)});
    for (unsigned long k : {10ul, 20ul, 100ul, 1000ul})
        out.push_back({"mignotte20_" + std::to_string(k), mignotte(20, k), k < 100});
    for (unsigned long k : {30ul, 100ul})
        out.push_back({"clusters20_" + std::to_string(k), clusters(k), false});
    return out;
}

// The whole analysis and the box text, as eigcalc's press will run it.
void ours(benchmark::State& state, const SizedMatrix& a) {
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        auto analysis = eigen::analyse(a);
        std::string text = eigen::analysis_box_text(*analysis);
        benchmark::DoNotOptimize(text);
        if (static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC > limit_seconds) {
            state.SkipWithError("over the limit");
            break;
        }
    }
}

// FLINT and Arb alone: the characteristic polynomial, its factors and every root of each
// factor to 53 bits, with no eigenvectors and no text: the floor under what ours does.
void flint_arb(benchmark::State& state, const SizedMatrix& a) {
    const slong n = static_cast<slong>(a.rows());
    fmpq_mat_t m;
    fmpq_mat_init(m, n, n);
    for (slong i = 0; i < n; ++i) {
        for (slong j = 0; j < n; ++j) {
            const Fraction& f =
                a.at(static_cast<std::size_t>(i + 1), static_cast<std::size_t>(j + 1));
            fmpq_set_mpq(fmpq_mat_entry(m, i, j),
                         mpq_class(f.numerator, f.denominator).get_mpq_t());
        }
    }
    for (auto _ : state) {
        fmpq_poly_t p;
        fmpq_poly_init(p);
        fmpq_mat_charpoly(p, m);
        fmpz_poly_t z;
        fmpz_poly_init(z);
        fmpq_poly_get_numerator(z, p);
        fmpz_poly_factor_t factors;
        fmpz_poly_factor_init(factors);
        fmpz_poly_factor(factors, z);
        for (slong k = 0; k < factors->num; ++k) {
            const slong d = fmpz_poly_degree(factors->p + k);
            acb_ptr roots = _acb_vec_init(d);
            arb_fmpz_poly_complex_roots(roots, factors->p + k, 0, 53);
            _acb_vec_clear(roots, d);
        }
        fmpz_poly_factor_clear(factors);
        fmpz_poly_clear(z);
        fmpq_poly_clear(p);
    }
    fmpq_mat_clear(m);
}

void print(const std::vector<Case>& all) {
    for (const Case& c : all) {
        std::cout << c.name << ' ';
        for (std::size_t i = 1; i <= c.matrix.rows(); ++i) {
            for (std::size_t j = 1; j <= c.matrix.columns(); ++j) {
                const Fraction& f = c.matrix.at(i, j);
                std::cout << mpq_class(f.numerator, f.denominator).get_str()
                          << (j < c.matrix.columns() ? "," : "");
            }
            std::cout << (i < c.matrix.rows() ? ";" : "\n");
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    static const std::vector<Case> all = cases();
    if (argc == 2 && std::strcmp(argv[1], "--print-matrices") == 0) {
        print(all);
        return 0;
    }
    for (const Case& c : all) {
        benchmark::RegisterBenchmark(("BM_eigen_" + c.name + "_ours").c_str(), ours, c.matrix)
            ->Unit(benchmark::kMillisecond);
        if (c.flint_finishes) {
            benchmark::RegisterBenchmark(("BM_eigen_" + c.name + "_flint").c_str(), flint_arb,
                                         c.matrix)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
