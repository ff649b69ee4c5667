// The eliminated matrix and rank of 20 x 20 matrices, as the rank calculator computes them
// from its text: entries from one digit to forty, dependent rows, zero pivots that need
// repairs, and the small matrices of everyday use; and the press with 特征值 chosen, whose
// eigen analysis costs the most.
#include "random_matrices.h"
#include "rank_calculation.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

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

// Fractions of state.range(0)-digit members.
void long_fractions(benchmark::State& state) {
    const int digits = static_cast<int>(state.range(0));
    rank_of(state, random_fraction_text({.rows = 20, .columns = 20, .digits = digits}, seed));
}

// Ten independent rows of 10-digit fractions and ten sums of two rows above them: zero rows
// and steps without a pivot.
void long_fractions_rank_ten(benchmark::State& state) {
    rank_of(state, random_fraction_text(
                       {.rows = 20, .columns = 20, .digits = 10, .independent_rows = 10}, seed));
}

// 10-digit fractions, 80% zeros: most pivots need a repair.
void long_fractions_mostly_zero(benchmark::State& state) {
    rank_of(state, random_fraction_text(
                       {.rows = 20, .columns = 20, .digits = 10, .zero_percent = 80}, seed));
}

// The small matrices and odd shapes of everyday use, one press each.
void everyday(benchmark::State& state) {
    const std::vector<std::string> texts = {"1 2\r\n3 4",
                                            "1 2 3\r\n2 4 6\r\n1 1 1",
                                            "1 1 1\r\n2 2 2\r\n3 3 4",
                                            "0 1\r\n1 0",
                                            "0 2\r\n-2/4 2",
                                            "1/2 -2/4 3",
                                            "1/3 1/2\r\n1/4 1/5",
                                            "",
                                            "\r\n1 2\r\n3 4",
                                            "1\r\n0 0\r\n4 5",
                                            "1 2 3\r\n4 5 6",
                                            "1 2\r\n3 4\r\n5 6"};
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(calculate_rank(text, RankOptions{.rank = true}));
}

void eigenvalues_of(benchmark::State& state, const std::string& text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate_rank(text, RankOptions{.eigenvalues = true}));
}

void eigenvalues_of_long_fractions(benchmark::State& state) {
    eigenvalues_of(state, random_matrix_text(20, 20, EntryKind::big_fractions, seed));
}

// Two copies of one 10 x 10 block of 10-digit fractions on the diagonal: every irreducible
// factor twice, the analysis' slowest case, its eigenspaces found over Q(λ).
void eigenvalues_of_doubled_block(benchmark::State& state) {
    std::istringstream block(random_matrix_text(10, 10, EntryKind::big_fractions, seed));
    const std::string zeros = "0 0 0 0 0 0 0 0 0 0";
    std::string upper, lower, line;
    while (std::getline(block, line)) {
        if (line.ends_with('\r'))
            line.pop_back();
        upper += line + " " + zeros + "\r\n";
        lower += "\r\n" + zeros + " " + line;
    }
    eigenvalues_of(state, upper + lower.substr(2));
}

BENCHMARK(small_integers)->Unit(benchmark::kMillisecond);
BENCHMARK(fractions)->Unit(benchmark::kMillisecond);
BENCHMARK(rank_ten)->Unit(benchmark::kMillisecond);
BENCHMARK(long_fractions)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(long_fractions_rank_ten)->Unit(benchmark::kMillisecond);
BENCHMARK(long_fractions_mostly_zero)->Unit(benchmark::kMillisecond);
BENCHMARK(everyday)->Unit(benchmark::kMicrosecond);
BENCHMARK(eigenvalues_of_long_fractions)->Unit(benchmark::kMillisecond);
BENCHMARK(eigenvalues_of_doubled_block)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
