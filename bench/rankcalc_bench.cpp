// The eliminated matrix and rank of 20 x 20 matrices, as the rank calculator computes them
// from its text.
#include "random_matrices.h"
#include "rank_calculation.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::uint32_t seed = 20261216;

void rank_of(benchmark::State& state, const std::string& text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate_rank(text, RankOptions{.rank = true}));
}

void small_integers(benchmark::State& state) {
    rank_of(state, random_matrix_text(20, 20, EntryKind::small_integers, seed));
}

void fractions(benchmark::State& state) {
    rank_of(state, random_matrix_text(20, 20, EntryKind::fractions, seed));
}

void rank_ten(benchmark::State& state) {
    rank_of(state, random_matrix_text_of_rank(20, 20, 10, seed));
}

BENCHMARK(small_integers)->Unit(benchmark::kMillisecond);
BENCHMARK(fractions)->Unit(benchmark::kMillisecond);
BENCHMARK(rank_ten)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
