// The inverse calculator pressed two hundred times, each press inside the unowned box of the
// press before, and closed with every box still open.
#include "gbk.h"
#include "invcalc.h"
#include "nested_presses.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

namespace {

constexpr int presses = 200;

// Press i inverts the rows (i + 1, 1) and (1, 1), whose determinant is i.
const PressScript script{
    [](HWND dialog, int i) {
        headless::type_text(dialog, ID_MATRIX_EDIT, std::to_string(i + 1) + " 1\r\n1 1");
    },
    [](int i) {
        const auto entry = [i](int numerator) {
            mpq_class value(numerator, i);
            value.canonicalize();
            return value.get_str() + ' ';
        };
        return entry(1) + entry(-1) + '\n' + entry(-1) + entry(i + 1) + '\n';
    },
    false,
};

TEST(InvcalcStress, TwoHundredNestedPressesEachShowTheirOwnResult) {
    expect_presses_nest(script, presses);
}

TEST(InvcalcStress, NestedPressesUnderTheHelpBox) {
    const NestedRun run = run_presses(script, presses, Ending::inside_help_box, ID_HELP_BUTTON);
    expect_every_result_right(run, script, presses);
    EXPECT_EQ(run.deepest_nesting, presses + 1);
}

} // namespace
