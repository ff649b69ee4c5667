// Determinant of 20 x 20 matrices, as the determinant calculator computes it from its text.
#include "determinant_calculation.h"
#include "random_matrices.h"

#include <benchmark/benchmark.h>

namespace {

void determinant(benchmark::State& state, EntryKind kind) {
    const auto order = static_cast<std::size_t>(state.range(0));
    const std::string text = random_matrix_text(order, order, kind, 20261216);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate_determinant(text));
}

BENCHMARK_CAPTURE(determinant, small_integers, EntryKind::small_integers)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(determinant, fractions, EntryKind::fractions)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
