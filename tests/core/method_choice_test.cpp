// What the engine's choice of method counts on: that primes_for's primes cover their bits, the
// same whose single prime fits_one_prime allows; that the zeros' share of Bareiss's work stays
// a share; and that the determinant's choice takes the method measured faster on the sweep's
// cells.
#include "chinese_remainder.h"
#include "method_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MethodChoice, PrimesForCoverTheirBitsAndAgreeWithOnePrime) {
    // remainders[k] holds the engine's first k primes.
    std::vector<ChineseRemainder> remainders(1, ChineseRemainder(0));
    for (std::size_t bits = 1; bits <= 4000; ++bits) {
        const std::size_t primes = primes_for(bits);
        while (remainders.size() <= primes) {
            remainders.push_back(remainders.back());
            remainders.back().add(engine_field(remainders.size() - 2), nullptr);
        }
        EXPECT_TRUE(remainders[primes].covers(bits)) << bits << " bits, " << primes << " primes";
        EXPECT_EQ(fits_one_prime(bits), primes == 1) << bits << " bits";
    }
}

TEST(MethodChoice, BareissShareRunsFromNoneLeftToAllAndCountsFillIn) {
    for (std::size_t order = 0; order <= 20; ++order) {
        EXPECT_DOUBLE_EQ(bareiss_share_left_by(0, order), 1) << "order " << order;
        double before = 1;
        // More zeros than entries is what a miscounting caller would pass: still all zero.
        for (std::size_t zeros = 0; zeros <= order * order + 3; ++zeros) {
            const double share = bareiss_share_left_by(zeros, order);
            EXPECT_TRUE(share >= 0 && share <= before) << zeros << " zeros, order " << order;
            before = share;
        }
        if (order >= 2) {
            EXPECT_DOUBLE_EQ(bareiss_share_left_by(order * order, order), 0) << "order " << order;
        }
    }
    // The zeros fill in as the steps go: a fifth of the entries make more than a fifth of the
    // work, and less than all of it.
    const double share = bareiss_share_left_by(80, 10);
    EXPECT_GT(share, 0.2);
    EXPECT_LT(share, 0.5);
}

TEST(MethodChoice, DeterminantTakesBareissWhereItMeasuredFaster) {
    // Cells of bench/engine_sweep with Hadamard's bound and zero count of their matrices, and
    // the method that measured faster with each forced (docs/benchmarks.md).
    struct Cell {
        const char* name;
        std::size_t order, bits, zeros;
        bool in_words, bareiss;
    };
    const Cell cells[] = {
        {"integers 5", 5, 19, 0, true, false},
        {"integers 16", 16, 74, 14, true, false},
        {"small fractions 5", 5, 113, 0, true, true},
        {"small fractions 6", 6, 179, 0, true, true},
        {"small fractions 12", 12, 475, 0, true, false},
        {"sparse 6", 6, 49, 26, true, false},
        {"sparse 8", 8, 73, 48, true, true},
        {"sparse 10", 10, 137, 76, true, true},
        {"sparse 16", 16, 296, 198, true, false},
        {"5 digits 6", 6, 517, 0, false, true},
        {"20 digits 8", 8, 4087, 0, false, true},
        {"10 digits 10", 10, 3042, 0, false, false},
        {"5 digits 20", 20, 4964, 0, false, false},
    };
    for (const Cell& cell : cells)
        EXPECT_EQ(determinant_bareiss_is_cheaper(cell.bits, cell.order, cell.zeros, cell.in_words),
                  cell.bareiss)
            << cell.name;
}

TEST(MethodChoice, WordsWithinAWordNeverGoToBareiss) {
    // Their elimination runs in words to the end, however few or many the zeros.
    for (std::size_t order = 5; order <= 20; ++order)
        for (std::size_t zeros = 0; zeros <= order * order; zeros += order)
            EXPECT_FALSE(determinant_bareiss_is_cheaper(62, order, zeros, true))
                << "order " << order << ", " << zeros << " zeros";
}

} // namespace
