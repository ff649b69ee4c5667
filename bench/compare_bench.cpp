// This project beside FLINT on the same matrices: BM_<op>_<case>_<contender>, with op det, inv
// or mul; case int20 (integers in [-9, 9]), frac20 and frac10 (a/b with |a| <= 99,
// 1 <= b <= 99) or big20 (10-digit numerators and denominators); contender ours (the exact
// engine, from the matrix as read to the result), press (the calculator from the edit text to
// the box text), flint (fmpq_mat) or reference (the elimination the tests hold the engine to);
// and BM_inv_long40_press, the 20 x 20 inverse of 40-digit fractions from text to box.
#include "determinant_calculation.h"
#include "elimination_reference.h"
#include "exact_engine.h"
#include "flint_matrix.h"
#include "inverse_calculation.h"
#include "matrix_operation_calculation.h"
#include "matrix_reader.h"
#include "random_matrices.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr std::uint32_t seed = 20261216;

struct Case {
    const char* name;
    std::size_t order;
    EntryKind kind;
};

constexpr Case cases[] = {{"int20", 20, EntryKind::small_integers},
                          {"frac20", 20, EntryKind::fractions},
                          {"frac10", 10, EntryKind::fractions},
                          {"big20", 20, EntryKind::big_fractions}};

// The two operands of every case: the first for det and inv, both for mul.
struct Operands {
    std::string left_text, right_text;
    FractionMatrix left, right;
    std::size_t order;
};

Operands operands_of(const Case& c) {
    Operands o{random_matrix_text(c.order, c.order, c.kind, seed),
               random_matrix_text(c.order, c.order, c.kind, seed + 1),
               {},
               {},
               c.order};
    o.left = read_matrix_text(working_text(o.left_text)).matrix;
    o.right = read_matrix_text(working_text(o.right_text)).matrix;
    return o;
}

// Each contender of this project is one computation on the operands, timed as a whole.
template <auto compute> void timed(benchmark::State& state, const Operands& o) {
    for (auto _ : state)
        benchmark::DoNotOptimize(compute(o));
}

// One result for every call, as a caller that keeps one would.
const WordFraction& det_ours(const Operands& o) {
    static WordFraction determinant;
    exact_determinant(o.left, o.order, determinant);
    return determinant;
}
const WordMatrix& inv_ours(const Operands& o) {
    static WordMatrix inverse;
    exact_inverse(o.left, o.order, inverse);
    return inverse;
}
const WordMatrix& mul_ours(const Operands& o) {
    static WordMatrix product;
    exact_product(o.left, o.order, o.order, o.right, o.order, product);
    return product;
}

ResultBox det_press(const Operands& o) {
    return calculate_determinant(o.left_text);
}
ResultBox inv_press(const Operands& o) {
    return calculate_inverse(o.left_text);
}
ResultBox mul_press(const Operands& o) {
    return calculate_matrix_operation(o.left_text, o.right_text, choice_of(Operation::multiply));
}

Fraction det_reference(const Operands& o) {
    return determinant_by_elimination(o.left, o.order);
}
std::optional<FractionMatrix> inv_reference(const Operands& o) {
    return inverse_by_cofactors(o.left, o.order);
}
FractionMatrix mul_reference(const Operands& o) {
    return product_by_sums(o.left, o.order, o.order, o.right, o.order);
}

void det_flint(benchmark::State& state, const Operands& o) {
    FlintMatrix a(o.left, o.order);
    fmpq_t determinant;
    fmpq_init(determinant);
    for (auto _ : state)
        fmpq_mat_det(determinant, a.get());
    fmpq_clear(determinant);
}
void inv_flint(benchmark::State& state, const Operands& o) {
    FlintMatrix a(o.left, o.order), inverse(o.order);
    for (auto _ : state)
        benchmark::DoNotOptimize(fmpq_mat_inv(inverse.get(), a.get()));
}
void mul_flint(benchmark::State& state, const Operands& o) {
    FlintMatrix a(o.left, o.order), b(o.right, o.order), product(o.order);
    for (auto _ : state)
        fmpq_mat_mul(product.get(), a.get(), b.get());
}

using Contender = void (*)(benchmark::State&, const Operands&);

struct Op {
    const char* name;
    Contender ours, press, flint, reference;
};

constexpr Op ops[] = {{"det", timed<det_ours>, timed<det_press>, det_flint, timed<det_reference>},
                      {"inv", timed<inv_ours>, timed<inv_press>, inv_flint, timed<inv_reference>},
                      {"mul", timed<mul_ours>, timed<mul_press>, mul_flint, timed<mul_reference>}};

// The reference's inverse takes seconds to minutes beyond small fractions at 10 x 10.
bool reference_finishes(const Op& op, const Case& c) {
    return std::string(op.name) != "inv" || std::string(c.name) == "int20" ||
           std::string(c.name) == "frac10";
}

// The slowest press within the calculators' limits: the 20 x 20 inverse of fractions of
// 40-digit numerators and denominators, from the edit text to the box text (some 12 MB).
void inv_long40_press(benchmark::State& state) {
    const std::string text = random_fraction_text({20, 20, 40}, seed);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate_inverse(text));
}

void register_all() {
    static std::vector<Operands> operands;
    operands.reserve(std::size(cases));
    for (const Case& c : cases)
        operands.push_back(operands_of(c));
    for (const Op& op : ops)
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Operands& o = operands[i];
            const std::string prefix = std::string("BM_") + op.name + "_" + cases[i].name + "_";
            const auto add = [&](const char* contender, Contender run) {
                benchmark::RegisterBenchmark((prefix + contender).c_str(), run, o)
                    ->Unit(benchmark::kMillisecond);
            };
            add("ours", op.ours);
            add("press", op.press);
            add("flint", op.flint);
            if (reference_finishes(op, cases[i]))
                add("reference", op.reference);
        }
    benchmark::RegisterBenchmark("BM_inv_long40_press", inv_long40_press)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    register_all();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
