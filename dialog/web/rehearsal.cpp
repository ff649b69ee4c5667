#include "rehearsal.h"

#include "win32.h"

#include <emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

int rehearsed_order = 0; // 0 while the program runs for real

// Small matrices first, as the first runs compile the code and so take the longest; the page
// gives the rehearsal one step at a time, each when it is idle. The largest is the largest a
// dialog takes, so that the calculation has also run at full size, long enough for the browser
// to optimise its busiest functions.
constexpr std::array<int, 4> sample_orders{2, 5, 10, 20};

// Fractions of both signs over two-digit denominators, as a user types them, from the seed;
// every diagonal entry outweighs the rest of its row together (no other entry exceeds 9),
// so the matrix is invertible and every calculation runs to its result.
std::string sample_of_order(int order, std::uint32_t seed) {
    std::uint32_t state = seed;
    const auto next = [&state](std::uint32_t values) {
        state = state * 1664525U + 1013904223U;
        return static_cast<int>((state >> 8) % values);
    };
    std::string text;
    for (int row = 0; row < order; ++row) {
        if (row > 0)
            text += "\r\n"; // as GetDlgItemTextA gives line breaks
        for (int column = 0; column < order; ++column) {
            if (column > 0)
                text += ' ';
            const int denominator = 11 + next(89);
            const int numerator = row == column ? 9 * order * denominator + 1 + next(99)
                                                : (next(2) == 0 ? -1 : 1) * (1 + next(99));
            text += std::to_string(numerator) + "/" + std::to_string(denominator);
        }
    }
    return text;
}

} // namespace

namespace rehearsal {

bool rehearsing() {
    return rehearsed_order != 0;
}

std::string sample_matrix(int id) {
    return sample_of_order(rehearsed_order, static_cast<std::uint32_t>(id));
}

} // namespace rehearsal

extern "C" {

// Rehearses step `step` (0, 1, ...) while the program waits for the user; returns 0, having done
// nothing, once the steps are over.
EMSCRIPTEN_KEEPALIVE int page_rehearse(int step) {
    if (step < 0 || static_cast<std::size_t>(step) >= sample_orders.size())
        return 0;
    rehearsed_order = sample_orders[static_cast<std::size_t>(step)];
    char no_command_line[] = "";
    WinMain(nullptr, nullptr, no_command_line, SW_SHOWNORMAL);
    rehearsed_order = 0;
    return 1;
}
}
