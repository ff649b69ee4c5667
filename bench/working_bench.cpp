// The working of the largest determinant, inverse and rank cases, from the edit text to the
// box's text (and its LaTeX), beside the same presses without it: 20 x 20 of 10-digit
// fractions, the largest the calculators take, and 20 x 20 small integers.
#include "determinant_calculation.h"
#include "inverse_calculation.h"
#include "random_matrices.h"
#include "rank_calculation.h"

#include <benchmark/benchmark.h>

namespace {

// Fixed and shared by both texts, so the hidden, shown and latex runs of a calculator time the
// same matrix and their differences come from the working alone.
constexpr std::uint32_t seed = 20270103;

// The capture macro evaluates its arguments whenever the benchmark function is entered, which can
// be several times while the library settles the iteration count; the static builds the text once.
const std::string& long_fractions() {
    // With independent_rows left out it defaults to rows, here 20, so no row is made as a sum of
    // two others.
    static const std::string text =
        random_fraction_text({.rows = 20, .columns = 20, .digits = 10}, seed);
    return text;
}

const std::string& small_integers() {
    static const std::string text = random_matrix_text(20, 20, EntryKind::small_integers, seed);
    return text;
}

// The text is bound before the loop starts, so generating it is not timed, while reading it inside
// the calculation is.
template <typename Calculation>
void press(benchmark::State& state, Calculation calculation, const std::string& text,
           Working working) {
    for (auto _ : state)
        benchmark::DoNotOptimize(calculation(text, working));
}

const auto determinant = [](const std::string& text, Working working) {
    return calculate_determinant(text, working);
};
const auto inverse = [](const std::string& text, Working working) {
    return calculate_inverse(text, working);
};
// The options sit between the text and the working in calculate_rank, so this wrapper gives it the
// two-argument call that press makes.
const auto rank = [](const std::string& text, Working working) {
    return calculate_rank(text, RankOptions{.rank = true}, working);
};

} // namespace

// The baseline: subtracting its time from the shown or latex run's leaves the cost of the working.
BENCHMARK_CAPTURE(press, determinant_long_fractions_hidden, determinant, long_fractions(),
                  Working::hidden)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(press, determinant_long_fractions_shown, determinant, long_fractions(),
                  Working::shown)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(press, determinant_long_fractions_latex, determinant, long_fractions(),
                  Working::latex)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(press, inverse_long_fractions_hidden, inverse, long_fractions(), Working::hidden)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(press, inverse_long_fractions_shown, inverse, long_fractions(), Working::shown)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(press, inverse_long_fractions_latex, inverse, long_fractions(), Working::latex)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(press, rank_long_fractions_hidden, rank, long_fractions(), Working::hidden)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(press, rank_long_fractions_shown, rank, long_fractions(), Working::shown)
    ->Unit(benchmark::kMillisecond);
// The small integers have no hidden run, so these times include the calculation itself.
BENCHMARK_CAPTURE(press, determinant_small_integers_shown, determinant, small_integers(),
                  Working::shown)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(press, inverse_small_integers_shown, inverse, small_integers(), Working::shown)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(press, rank_small_integers_shown, rank, small_integers(), Working::shown)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
