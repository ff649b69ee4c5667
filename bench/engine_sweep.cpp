// The exact engine beside FLINT's fmpq_mat over every order and kind of entry: the determinant,
// the inverse and the product of the same matrices, timed in one process, the two contenders
// interleaved round by round, every result checked equal. Prints one table per operation of
// the median thread-CPU time of ours over FLINT's (rows: the order; columns: the kind), as
// docs/benchmarks.md shows them.
//
//   engine_sweep [rounds]   (9 rounds unless told; each round times a batch of each contender)
#include "exact_engine.h"
#include "flint_matrix.h"
#include "matrix_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Random = std::mt19937_64;

struct Kind {
    const char* name;
    std::function<Fraction(Random&)> entry;
};

mpz_class in_range(Random& random, long low, long high) {
    return std::uniform_int_distribution<long>(low, high)(random);
}

// A number of exactly `digits` decimal digits.
mpz_class digits_long(Random& random, int digits) {
    mpz_class x = in_range(random, 1, 9);
    for (int i = 1; i < digits; ++i)
        x = x * 10 + in_range(random, 0, 9);
    return x;
}

Fraction long_fraction(Random& random, int digits) {
    const mpz_class numerator = digits_long(random, digits);
    return {random() % 2 ? numerator : mpz_class(-numerator), digits_long(random, digits)};
}

Fraction small_fraction(Random& random) {
    return {in_range(random, -99, 99), in_range(random, 1, 99)};
}

const Kind kinds[] = {
    {"integers",
     [](Random& r) {
         return Fraction{in_range(r, -9, 9), 1};
     }},
    {"fractions", small_fraction},
    {"5 digits", [](Random& r) { return long_fraction(r, 5); }},
    {"10 digits", [](Random& r) { return long_fraction(r, 10); }},
    {"20 digits", [](Random& r) { return long_fraction(r, 20); }},
    {"sparse", [](Random& r) { return r() % 5 ? Fraction{} : small_fraction(r); }},
};

constexpr std::size_t orders[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 16, 20};

std::string text_of(const fmpq_t x) {
    char* chars = fmpq_get_str(nullptr, 10, x);
    std::string text = chars;
    flint_free(chars);
    return text;
}

std::string flint_text(FlintMatrix& m, std::size_t order) {
    std::string text;
    for (std::size_t r = 0; r < order; ++r) {
        for (std::size_t c = 0; c < order; ++c)
            text += text_of(m.at(r, c)) + ' ';
        text += '\n';
    }
    return text;
}

// A matrix of the kind with a non-zero determinant, so that every inverse exists.
FractionMatrix invertible_matrix(const Kind& kind, std::size_t order, Random& random) {
    for (;;) {
        FractionMatrix m;
        for (std::size_t r = 1; r <= order; ++r)
            for (std::size_t c = 1; c <= order; ++c)
                m.at(r, c) = kind.entry(random);
        if (!exact_determinant(m, order).is_zero())
            return m;
    }
}

double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Seconds a call of `run`, over a batch of `calls`.
double time_batch(const std::function<void()>& run, std::size_t calls) {
    const double start = thread_seconds();
    for (std::size_t i = 0; i < calls; ++i)
        run();
    return (thread_seconds() - start) / static_cast<double>(calls);
}

double median(std::vector<double> xs) {
    std::sort(xs.begin(), xs.end());
    return xs[xs.size() / 2];
}

// The median of ours over FLINT's, the two timed in alternating order round by round.
double ratio(const std::function<void()>& ours, const std::function<void()>& flint, int rounds) {
    constexpr double batch_seconds = 2e-3;
    const double one_call = std::max(time_batch(ours, 1), time_batch(flint, 1));
    const auto calls = static_cast<std::size_t>(std::max(1.0, batch_seconds / one_call));
    std::vector<double> our_times, flint_times;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            our_times.push_back(time_batch(ours, calls));
            flint_times.push_back(time_batch(flint, calls));
        } else {
            flint_times.push_back(time_batch(flint, calls));
            our_times.push_back(time_batch(ours, calls));
        }
    }
    return median(our_times) / median(flint_times);
}

[[noreturn]] void disagree(const char* op, const Kind& kind, std::size_t order) {
    std::fprintf(stderr, "%s of %s at order %zu: ours and FLINT's differ\n", op, kind.name, order);
    std::exit(1);
}

// Ours over FLINT's for one operation, order and kind, after checking the results are equal.
double det_ratio(const Kind& kind, std::size_t order, Random& random, int rounds) {
    const FractionMatrix m = invertible_matrix(kind, order, random);
    FlintMatrix a(m, order);
    fmpq_t d;
    fmpq_init(d);
    fmpq_mat_det(d, a.get());
    const bool equal = fraction_text(exact_determinant(m, order)) == text_of(d);
    const double r = ratio([&] { (void)exact_determinant(m, order); },
                           [&] { fmpq_mat_det(d, a.get()); }, rounds);
    fmpq_clear(d);
    if (!equal)
        disagree("det", kind, order);
    return r;
}

double inv_ratio(const Kind& kind, std::size_t order, Random& random, int rounds) {
    const FractionMatrix m = invertible_matrix(kind, order, random);
    FlintMatrix a(m, order), inverse(order);
    const bool found = fmpq_mat_inv(inverse.get(), a.get()) != 0;
    const auto ours = exact_inverse(m, order);
    if (!found || !ours || write_matrix_text(*ours) != flint_text(inverse, order))
        disagree("inv", kind, order);
    return ratio([&] { (void)exact_inverse(m, order); },
                 [&] { fmpq_mat_inv(inverse.get(), a.get()); }, rounds);
}

double mul_ratio(const Kind& kind, std::size_t order, Random& random, int rounds) {
    const FractionMatrix x = invertible_matrix(kind, order, random);
    const FractionMatrix y = invertible_matrix(kind, order, random);
    FlintMatrix a(x, order), b(y, order), product(order);
    fmpq_mat_mul(product.get(), a.get(), b.get());
    if (write_matrix_text(exact_product(x, order, order, y, order)) != flint_text(product, order))
        disagree("mul", kind, order);
    return ratio([&] { (void)exact_product(x, order, order, y, order); },
                 [&] { fmpq_mat_mul(product.get(), a.get(), b.get()); }, rounds);
}

struct Op {
    const char* name;
    double (*ratio)(const Kind&, std::size_t, Random&, int);
};

constexpr Op ops[] = {{"det", det_ratio}, {"inv", inv_ratio}, {"mul", mul_ratio}};

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    Random random(20261217);
    for (const Op& op : ops) {
        std::printf("\n%s, ours / FLINT (median of %d interleaved rounds)\n\n| n |", op.name,
                    rounds);
        for (const Kind& kind : kinds)
            std::printf(" %s |", kind.name);
        std::printf("\n|--:|");
        for (std::size_t i = 0; i < std::size(kinds); ++i)
            std::printf("--:|");
        std::printf("\n");
        int behind = 0;
        for (std::size_t order : orders) {
            std::printf("| %zu |", order);
            for (const Kind& kind : kinds) {
                const double r = op.ratio(kind, order, random, rounds);
                behind += r > 1.0;
                std::printf(" %.2f |", r);
                std::fflush(stdout);
            }
            std::printf("\n");
        }
        std::printf("\n%d of %zu cells above 1.0\n", behind, std::size(orders) * std::size(kinds));
    }
    return 0;
}
