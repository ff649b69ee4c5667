// The rank calculator pressed two hundred times, each press inside the unowned box of the
// press before, and closed with every box open.
#include "gbk.h"
#include "nested_presses.h"
#include "rankcalc.h"

#include <gtest/gtest.h>

namespace {

constexpr int presses = 200;

// Press i steps the rows (1, i) and (i, 1) to (1, i) and (0, 1 - i^2): rank 1 for i = 1 only.
const PressScript script{
    [](HWND dialog, int i) {
        headless::type_text(dialog, ID_MATRIX_EDIT,
                            "1 " + std::to_string(i) + "\r\n" + std::to_string(i) + " 1");
        headless::click(dialog, ID_RANK);
    },
    [](int i) {
        return "1 " + std::to_string(i) + " \n0 " + std::to_string(1 - i * i) + " \n\n矩阵的秩为" +
               (i == 1 ? "1" : "2");
    },
    false,
};

TEST(RankcalcStress, TwoHundredNestedPressesEachShowTheirOwnResult) {
    expect_presses_nest(script, presses);
}

} // namespace
