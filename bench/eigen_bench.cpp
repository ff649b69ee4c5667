// The exact eigen analysis beside FLINT and Arb on the same matrices: orders 2 to 20 of small
// integers, fractions and 10-digit fractions, and a matrix with a repeated irreducible factor
// (two copies of one block). `eigen_bench --print-matrices` writes the matrices, one a line
// with rows separated by ";", for bench/eigen_sympy.py, which times SymPy on them.
#include "eigen_analysis.h"
#include "eigen_text.h"
#include "random_matrices.h"

#include <acb.h>
#include <arb_fmpz_poly.h>
#include <benchmark/benchmark.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpz_poly_factor.h>

#include <cstring>
#include <iostream>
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
SizedMatrix doubled(std::size_t n, std::uint32_t seed) {
    const std::size_t half = n / 2;
    const SizedMatrix block =
        parse(random_matrix_text(half, half, EntryKind::small_integers, seed), half);
    SizedMatrix a(2 * half, 2 * half);
    for (std::size_t i = 1; i <= half; ++i) {
        for (std::size_t j = 1; j <= half; ++j) {
            a.at(i, j) = block.at(i, j);
            a.at(i + half, j + half) = block.at(i, j);
        }
    }
    return a;
}

struct Case {
    std::string name;
    SizedMatrix matrix;
};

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
    for (std::size_t n : {10u, 20u})
        out.push_back({"doubled" + std::to_string(n), doubled(n, 7)});
    return out;
}

// The whole analysis and the box text, as eigcalc's press will run it.
void ours(benchmark::State& state, const SizedMatrix& a) {
    for (auto _ : state) {
        auto analysis = eigen::analyse(a);
        std::string text = eigen::analysis_box_text(*analysis);
        benchmark::DoNotOptimize(text);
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
        benchmark::RegisterBenchmark(("BM_eigen_" + c.name + "_flint").c_str(), flint_arb, c.matrix)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
