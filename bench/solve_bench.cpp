// The linear system solver beside FLINT on the same 20 x 20 systems of fractions with 20-digit
// numerators and denominators: BM_solve_<case>_<contender>, case unique20 (A x = b with A
// regular) or singular20 (A of rank 15, b in its column space, so infinitely many solutions);
// contender ours (exact_solve on the matrices as read), press (the calculator from the edit
// texts to the box text) or flint (fmpq_mat_solve for the unique system, fmpq_mat_rref of
// [A | b] for the singular one, what each answer needs). Before timing, each case's ranks are
// checked against FLINT's rank of A and of [A | b].
#include "exact_solve.h"
#include "matrix_reader.h"
#include "random_matrices.h"
#include "system_calculation.h"

#include <flint/fmpq_mat.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

constexpr std::uint32_t seed = 20270103;
constexpr std::size_t order = 20;

struct System {
    const char* name;
    std::string a_text, b_text;
    FractionMatrix a, b;
    bool regular;
};

// b = A x for a random x, so that the singular system is consistent.
std::string product_column_text(const FractionMatrix& a, std::uint32_t x_seed) {
    const FractionMatrix x =
        read_matrix_text(working_text(random_fraction_text({order, 1, 20}, x_seed))).matrix;
    std::string text;
    for (std::size_t r = 1; r <= order; ++r) {
        mpq_class sum = 0;
        for (std::size_t c = 1; c <= order; ++c)
            sum += mpq_class(a.at(r, c).numerator, a.at(r, c).denominator) *
                   mpq_class(x.at(c, 1).numerator, x.at(c, 1).denominator);
        sum.canonicalize();
        text += (r > 1 ? "\r\n" : "") + sum.get_str();
    }
    return text;
}

System system_of(const char* name, std::size_t independent_rows) {
    System s{name, random_fraction_text({order, order, 20, 0, independent_rows}, seed),
             "",   {},
             {},   independent_rows == order};
    s.a = read_matrix_text(working_text(s.a_text)).matrix;
    s.b_text = product_column_text(s.a, seed + 1);
    s.b = read_matrix_text(working_text(s.b_text)).matrix;
    return s;
}

class Flint {
  public:
    Flint(slong rows, slong columns) { fmpq_mat_init(m_, rows, columns); }
    Flint(const Flint&) = delete;
    Flint& operator=(const Flint&) = delete;
    ~Flint() { fmpq_mat_clear(m_); }
    fmpq_mat_struct* get() { return m_; }
    void set(slong r, slong c, const Fraction& f) {
        fmpq* e = fmpq_mat_entry(m_, r, c);
        fmpz_set_mpz(fmpq_numref(e), f.numerator.get_mpz_t());
        fmpz_set_mpz(fmpq_denref(e), f.denominator.get_mpz_t());
        fmpq_canonicalise(e);
    }

  private:
    fmpq_mat_t m_;
};

// A, or [A | b] with the right-hand side's column.
void fill(Flint& m, const System& s, bool with_b) {
    for (std::size_t r = 1; r <= order; ++r) {
        for (std::size_t c = 1; c <= order; ++c)
            m.set(static_cast<slong>(r - 1), static_cast<slong>(c - 1), s.a.at(r, c));
        if (with_b)
            m.set(static_cast<slong>(r - 1), static_cast<slong>(order), s.b.at(r, 1));
    }
}

std::size_t flint_rank(const System& s, bool with_b) {
    Flint m(order, with_b ? order + 1 : order), reduced(order, with_b ? order + 1 : order);
    fill(m, s, with_b);
    return static_cast<std::size_t>(fmpq_mat_rref(reduced.get(), m.get()));
}

void check_ranks(const System& s) {
    const SystemSolution ours = exact_solve(s.a, order, order, s.b, 1);
    const std::size_t rank_a = flint_rank(s, false), rank_ab = flint_rank(s, true);
    const std::size_t ours_ab = ours.particular[0] ? ours.rank : ours.rank + 1;
    if (ours.rank != rank_a || ours_ab != rank_ab) {
        std::fprintf(stderr, "%s: ranks %zu, %zu; FLINT's %zu, %zu\n", s.name, ours.rank, ours_ab,
                     rank_a, rank_ab);
        std::exit(1);
    }
}

void ours(benchmark::State& state, const System& s) {
    for (auto _ : state)
        benchmark::DoNotOptimize(exact_solve(s.a, order, order, s.b, 1));
}

void press(benchmark::State& state, const System& s) {
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate_linear_system(s.a_text, s.b_text));
}

void flint(benchmark::State& state, const System& s) {
    if (s.regular) {
        Flint a(order, order), b(order, 1), x(order, 1);
        fill(a, s, false);
        for (std::size_t r = 1; r <= order; ++r)
            b.set(static_cast<slong>(r - 1), 0, s.b.at(r, 1));
        for (auto _ : state)
            benchmark::DoNotOptimize(fmpq_mat_solve(x.get(), a.get(), b.get()));
    } else {
        Flint ab(order, order + 1), reduced(order, order + 1);
        fill(ab, s, true);
        for (auto _ : state)
            benchmark::DoNotOptimize(fmpq_mat_rref(reduced.get(), ab.get()));
    }
}

void register_all() {
    static const System systems[] = {system_of("unique20", order), system_of("singular20", 15)};
    for (const System& s : systems) {
        check_ranks(s);
        const std::string prefix = std::string("BM_solve_") + s.name + "_";
        using Contender = void (*)(benchmark::State&, const System&);
        const std::pair<const char*, Contender> contenders[] = {
            {"ours", ours}, {"press", press}, {"flint", flint}};
        for (const auto& [contender, run] : contenders)
            benchmark::RegisterBenchmark((prefix + contender).c_str(), run, s)
                ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    register_all();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
