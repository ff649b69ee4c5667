// The basic operations calculator pressed two hundred times, each press inside the unowned
// box of the press before and with another operation than it, and closed with every box open.
#include "gbk.h"
#include "matops.h"
#include "nested_presses.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr int presses = 200;

struct PressOfOperation {
    int radio_button;
    std::string (*right_text)(int i);
    std::string (*result)(int i); // of the left matrix (i, 1) with that right matrix
};

std::string text_of(int x) {
    return std::to_string(x);
}

// Press i chooses the operation i mod 4.
const std::array<PressOfOperation, 4> operations{{
    {ID_OP_ADD, [](int i) { return "1 " + text_of(i); },
     [](int i) { return text_of(i + 1) + ' ' + text_of(i + 1) + " \n"; }},
    {ID_OP_SUBTRACT, [](int i) { return "1 " + text_of(i); },
     [](int i) { return text_of(i - 1) + ' ' + text_of(1 - i) + " \n"; }},
    {ID_OP_SCALE, [](int) { return std::string("3 5\r\n7 9"); },
     [](int i) { return text_of(3 * i) + " 3 \n"; }},
    {ID_OP_MULTIPLY, [](int i) { return "1\r\n" + text_of(i); },
     [](int i) { return text_of(2 * i) + " \n"; }},
}};

const PressScript script{
    [](HWND dialog, int i) {
        const PressOfOperation& operation = operations[static_cast<std::size_t>(i % 4)];
        headless::type_text(dialog, ID_MATRIX1_EDIT, text_of(i) + " 1");
        headless::type_text(dialog, ID_MATRIX_EDIT, operation.right_text(i));
        headless::click(dialog, operation.radio_button);
    },
    [](int i) { return operations[static_cast<std::size_t>(i % 4)].result(i); },
    false,
};

TEST(MatopsStress, TwoHundredNestedPressesEachShowTheirOwnResult) {
    expect_presses_nest(script, presses);
}

} // namespace
