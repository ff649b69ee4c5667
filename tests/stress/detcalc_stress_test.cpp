// The determinant calculator pressed two hundred times. Its result box is owned by the
// dialog, which that box disables, so the presses follow one another; under the help box,
// which has no owner, they run inside it, and the dialog can be closed from there.
#include "detcalc.h"
#include "gbk.h"
#include "nested_presses.h"

#include <gtest/gtest.h>

namespace {

constexpr int presses = 200;

// Press i calculates the determinant i of the rows (i + 1, 1) and (1, 1).
const PressScript script{
    [](HWND dialog, int i) {
        headless::type_text(dialog, ID_MATRIX_EDIT, std::to_string(i + 1) + " 1\r\n1 1");
    },
    [](int i) { return "行列式的值为 " + std::to_string(i); },
    true,
};

TEST(DetcalcStress, TwoHundredPressesEachShowTheirOwnResult) {
    const NestedRun run = run_presses(script, presses, Ending::after_every_box, ID_HELP_BUTTON);
    expect_every_result_right(run, script, presses);
    EXPECT_EQ(run.deepest_nesting, 1);
}

TEST(DetcalcStress, PressesUnderTheHelpBoxAndClosingWhileItIsOpen) {
    const NestedRun run = run_presses(script, presses, Ending::inside_help_box, ID_HELP_BUTTON);
    expect_every_result_right(run, script, presses);
    EXPECT_EQ(run.deepest_nesting, 2);
}

} // namespace
