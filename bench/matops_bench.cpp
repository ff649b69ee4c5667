// The basic operations calculator on 20 x 20 matrices of fractions, from its two edit texts.
#include "matrix_operation_calculation.h"
#include "random_matrices.h"

#include <benchmark/benchmark.h>

namespace {

void matrix_operation(benchmark::State& state, Operation operation) {
    const std::string left = random_matrix_text(20, 20, EntryKind::fractions, 20261216);
    const std::string right = random_matrix_text(20, 20, EntryKind::fractions, 20261217);
    const OperationChoice chosen = choice_of(operation);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate_matrix_operation(left, right, chosen));
}

BENCHMARK_CAPTURE(matrix_operation, product, Operation::multiply)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(matrix_operation, sum, Operation::add)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
