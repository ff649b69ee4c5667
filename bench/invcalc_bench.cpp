// Inverse of random matrices, as the inverse calculator computes it from its text: every
// cofactor by its own elimination, then the division by the determinant.
#include "inverse_calculation.h"
#include "random_matrices.h"

#include <benchmark/benchmark.h>

namespace {

void inverse(benchmark::State& state, EntryKind kind) {
    const auto order = static_cast<std::size_t>(state.range(0));
    const std::string text = random_matrix_text(order, order, kind, 20261216);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate_inverse(text));
}

BENCHMARK_CAPTURE(inverse, small_integers, EntryKind::small_integers)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(inverse, fractions, EntryKind::fractions)
    ->Arg(10)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
