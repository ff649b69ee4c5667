// The exact engine beside FLINT's fmpq_mat over every order and kind of entry: the determinant,
// the inverse and the product of the same matrices, timed in one process, the two contenders
// interleaved round by round, every result checked equal. Prints one table per operation of
// the median thread-CPU time of ours over FLINT's (rows: the order; columns: the kind), as
// docs/benchmarks.md shows them. Each cell's matrices come from a seed of its own, so that one
// cell is the same work whichever cells run with it.
//
//   engine_sweep [rounds]      the tables (9 rounds unless told; a round times a batch of each)
//   engine_sweep --list [rounds [op]]
//                              one line a cell: op, n, kind, our and FLINT's seconds a call, ratio
//                              (of that operation's cells alone when one is named)
//   engine_sweep --run op n kind seconds
//                              ours alone on that cell, for that much thread-CPU time: what
//                              bench/profile_cells.py runs under perf
#include "exact_engine.h"
#include "flint_matrix.h"
#include "matrix_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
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
        WordFraction determinant;
        exact_determinant(m, order, determinant);
        if (!determinant.is_zero())
            return m;
    }
}

double thread_seconds() {
    timespec t{};
#ifdef __EMSCRIPTEN__
    // WebAssembly under Node has no CPU-time clocks, and its one thread runs alone.
    clock_gettime(CLOCK_MONOTONIC, &t);
#else
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
#endif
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

// One cell's two computations on the same operands, which they own.
struct Contenders {
    std::function<void()> ours;
    std::function<void()> flint;
};

struct Times {
    double ours;
    double flint;
};

// The median seconds a call of each, the two timed in alternating order round by round.
Times median_times(const Contenders& cell, int rounds) {
    constexpr double batch_seconds = 2e-3;
    const double one_call = std::max(time_batch(cell.ours, 1), time_batch(cell.flint, 1));
    const auto calls = static_cast<std::size_t>(std::max(1.0, batch_seconds / one_call));
    std::vector<double> our_times, flint_times;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            our_times.push_back(time_batch(cell.ours, calls));
            flint_times.push_back(time_batch(cell.flint, calls));
        } else {
            flint_times.push_back(time_batch(cell.flint, calls));
            our_times.push_back(time_batch(cell.ours, calls));
        }
    }
    return {median(our_times), median(flint_times)};
}

[[noreturn]] void disagree(const char* op, const Kind& kind, std::size_t order) {
    std::fprintf(stderr, "%s of %s at order %zu: ours and FLINT's differ\n", op, kind.name, order);
    std::exit(1);
}

// An fmpq of FLINT's, owned.
struct FlintFraction {
    FlintFraction() { fmpq_init(value); }
    FlintFraction(const FlintFraction&) = delete;
    FlintFraction& operator=(const FlintFraction&) = delete;
    ~FlintFraction() { fmpq_clear(value); }
    fmpq_t value;
};

// Each operation's contenders on a matrix (two for the product) of the kind, after checking
// that their results are equal. Each writes into an output of its own, kept for every call,
// as a caller that keeps one would.
Contenders det_contenders(const Kind& kind, std::size_t order, Random& random) {
    const auto m = std::make_shared<const FractionMatrix>(invertible_matrix(kind, order, random));
    const auto a = std::make_shared<FlintMatrix>(*m, order);
    const auto d = std::make_shared<FlintFraction>();
    fmpq_mat_det(d->value, a->get());
    const auto ours = std::make_shared<WordFraction>();
    exact_determinant(*m, order, *ours);
    if (fraction_text(*ours) != text_of(d->value))
        disagree("det", kind, order);
    return {[m, order, ours] { exact_determinant(*m, order, *ours); },
            [a, d] { fmpq_mat_det(d->value, a->get()); }};
}

Contenders inv_contenders(const Kind& kind, std::size_t order, Random& random) {
    const auto m = std::make_shared<const FractionMatrix>(invertible_matrix(kind, order, random));
    const auto a = std::make_shared<FlintMatrix>(*m, order);
    const auto inverse = std::make_shared<FlintMatrix>(order);
    const bool found = fmpq_mat_inv(inverse->get(), a->get()) != 0;
    const auto ours = std::make_shared<WordMatrix>();
    if (!found || !exact_inverse(*m, order, *ours) ||
        write_matrix_text(*ours) != flint_text(*inverse, order))
        disagree("inv", kind, order);
    return {[m, order, ours] { (void)exact_inverse(*m, order, *ours); },
            [a, inverse] { fmpq_mat_inv(inverse->get(), a->get()); }};
}

Contenders mul_contenders(const Kind& kind, std::size_t order, Random& random) {
    const auto x = std::make_shared<const FractionMatrix>(invertible_matrix(kind, order, random));
    const auto y = std::make_shared<const FractionMatrix>(invertible_matrix(kind, order, random));
    const auto a = std::make_shared<FlintMatrix>(*x, order);
    const auto b = std::make_shared<FlintMatrix>(*y, order);
    const auto product = std::make_shared<FlintMatrix>(order);
    fmpq_mat_mul(product->get(), a->get(), b->get());
    const auto ours = std::make_shared<WordMatrix>();
    exact_product(*x, order, order, *y, order, *ours);
    if (write_matrix_text(*ours) != flint_text(*product, order))
        disagree("mul", kind, order);
    return {[x, y, order, ours] { exact_product(*x, order, order, *y, order, *ours); },
            [a, b, product] { fmpq_mat_mul(product->get(), a->get(), b->get()); }};
}

struct Op {
    const char* name;
    Contenders (*contenders)(const Kind&, std::size_t, Random&);
};

constexpr Op ops[] = {{"det", det_contenders}, {"inv", inv_contenders}, {"mul", mul_contenders}};

Contenders cell(std::size_t op, std::size_t order, std::size_t kind) {
    std::seed_seq seed{std::size_t{20261217}, op, order, kind};
    Random random(seed);
    return ops[op].contenders(kinds[kind], order, random);
}

void print_tables(int rounds) {
    for (std::size_t op = 0; op < std::size(ops); ++op) {
        std::printf("\n%s, ours / FLINT (median of %d interleaved rounds)\n\n| n |", ops[op].name,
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
            for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
                const Times t = median_times(cell(op, order, kind), rounds);
                behind += t.ours > t.flint;
                std::printf(" %.2f |", t.ours / t.flint);
                std::fflush(stdout);
            }
            std::printf("\n");
        }
        std::printf("\n%d of %zu cells above 1.0\n", behind, std::size(orders) * std::size(kinds));
    }
}

void print_list(int rounds, const std::string& only) {
    for (std::size_t op = 0; op < std::size(ops); ++op) {
        if (!only.empty() && only != ops[op].name)
            continue;
        for (std::size_t order : orders)
            for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
                const Times t = median_times(cell(op, order, kind), rounds);
                std::printf("%s\t%zu\t%s\t%.4g\t%.4g\t%.3f\n", ops[op].name, order,
                            kinds[kind].name, t.ours, t.flint, t.ours / t.flint);
                std::fflush(stdout);
            }
    }
}

// The index of the entry of `names` (each with a member `name`) called `name`.
template <typename Named, std::size_t count>
std::optional<std::size_t> index_of(const Named (&names)[count], const std::string& name) {
    for (std::size_t i = 0; i < count; ++i)
        if (name == names[i].name)
            return i;
    return std::nullopt;
}

int run_ours(const std::string& op_name, std::size_t order, const std::string& kind_name,
             double seconds) {
    const auto op = index_of(ops, op_name);
    const auto kind = index_of(kinds, kind_name);
    if (!op || !kind ||
        std::find(std::begin(orders), std::end(orders), order) == std::end(orders)) {
        std::fprintf(stderr, "engine_sweep: no cell %s %zu %s\n", op_name.c_str(), order,
                     kind_name.c_str());
        return 2;
    }
    const Contenders c = cell(*op, order, *kind);
    // Batches of about a millisecond, so that reading the clock stays out of the profile.
    const auto calls = static_cast<std::size_t>(std::max(1.0, 1e-3 / time_batch(c.ours, 1)));
    const double end = thread_seconds() + seconds;
    while (thread_seconds() < end)
        time_batch(c.ours, calls);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto rounds_at = [&](std::size_t i) {
        return args.size() > i ? std::max(1, std::atoi(args[i].c_str())) : 9;
    };
    if (!args.empty() && args[0] == "--run" && args.size() == 5)
        return run_ours(args[1], std::strtoul(args[2].c_str(), nullptr, 10), args[3],
                        std::atof(args[4].c_str()));
    if (!args.empty() && args[0] == "--list") {
        print_list(rounds_at(1), args.size() > 2 ? args[2] : "");
        return 0;
    }
    if (!args.empty() && args[0].starts_with("--")) {
        std::fprintf(stderr,
                     "usage: engine_sweep [rounds] | --list [rounds [op]] | --run op n kind "
                     "seconds\n");
        return 2;
    }
    print_tables(rounds_at(0));
    return 0;
}
