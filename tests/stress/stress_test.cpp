// Every calculator pressed two hundred times, through its whole run on the headless desktop.
// Results in a box with no owner leave the dialog usable, so each press runs inside the box
// of the press before; detcalc's result box is owned by the dialog, which that box disables,
// so its presses follow one another, and run inside the help box, which has no owner.
#include "detcalc.h"
#include "gbk.h"
#include "invcalc.h"
#include "matops.h"
#include "nested_presses.h"
#include "program_tests.h"
#include "rankcalc.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

constexpr int presses = 200;

std::string text_of(int x) {
    return std::to_string(x);
}

// Press i calculates the determinant i of the rows (i + 1, 1) and (1, 1).
const PressScript determinant_script{
    [](HWND dialog, int i) {
        headless::type_text(dialog, ID_MATRIX_EDIT, text_of(i + 1) + " 1\r\n1 1");
    },
    [](int i) { return "行列式的值为 " + text_of(i); },
    true,
};

// Press i inverts the rows (i + 1, 1) and (1, 1), whose determinant is i.
const PressScript inverse_script{
    [](HWND dialog, int i) {
        headless::type_text(dialog, ID_MATRIX_EDIT, text_of(i + 1) + " 1\r\n1 1");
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

struct PressOfOperation {
    int radio_button;
    std::string (*right_text)(int i);
    std::string (*result)(int i); // of the left matrix (i, 1) with that right matrix
};

// Press i chooses the operation i mod 4, another one than the press before.
const std::array<PressOfOperation, 4> operations{{
    {matops::ID_OP_ADD, [](int i) { return "1 " + text_of(i); },
     [](int i) { return text_of(i + 1) + ' ' + text_of(i + 1) + " \n"; }},
    {matops::ID_OP_SUBTRACT, [](int i) { return "1 " + text_of(i); },
     [](int i) { return text_of(i - 1) + ' ' + text_of(1 - i) + " \n"; }},
    {matops::ID_OP_SCALE, [](int) { return std::string("3 5\r\n7 9"); },
     [](int i) { return text_of(3 * i) + " 3 \n"; }},
    {matops::ID_OP_MULTIPLY, [](int i) { return "1\r\n" + text_of(i); },
     [](int i) { return text_of(2 * i) + " \n"; }},
}};

const PressScript operation_script{
    [](HWND dialog, int i) {
        const PressOfOperation& operation = operations[static_cast<std::size_t>(i % 4)];
        headless::type_text(dialog, matops::ID_MATRIX1_EDIT, text_of(i) + " 1");
        headless::type_text(dialog, ID_MATRIX_EDIT, operation.right_text(i));
        headless::click(dialog, operation.radio_button);
    },
    [](int i) { return operations[static_cast<std::size_t>(i % 4)].result(i); },
    false,
};

// Press i steps the rows (1, i) and (i, 1) to (1, i) and (0, 1 - i^2): rank 1 for i = 1 only.
const PressScript rank_script{
    [](HWND dialog, int i) {
        headless::type_text(dialog, ID_MATRIX_EDIT, "1 " + text_of(i) + "\r\n" + text_of(i) + " 1");
        headless::click(dialog, rankcalc::ID_RANK);
    },
    [](int i) {
        return "1 " + text_of(i) + " \n0 " + text_of(1 - i * i) + " \n\n矩阵的秩为" +
               (i == 1 ? "1" : "2");
    },
    false,
};

struct StressCase {
    const char* name;
    const Program& program;
    const PressScript& script;
    Ending ending;
    int deepest_nesting; // the most boxes open at one time
};

void PrintTo(const StressCase& c, std::ostream* out) {
    *out << c.name;
}

class Stress : public testing::TestWithParam<StressCase> {};

TEST_P(Stress, TwoHundredPressesEachShowTheirOwnResult) {
    const StressCase& c = GetParam();
    const NestedRun run = run_presses(c.program, c.script, presses, c.ending);
    expect_every_result_right(run, c.script, presses);
    EXPECT_EQ(run.deepest_nesting, c.deepest_nesting);
}

const StressCase cases[] = {
    {"detcalc_one_after_another", detcalc::program, determinant_script, Ending::after_every_box, 1},
    {"detcalc_under_the_help_box", detcalc::program, determinant_script, Ending::inside_help_box,
     2},
    {"invcalc_nested", invcalc::program, inverse_script, Ending::after_every_box, presses},
    {"invcalc_closed_inside_the_last_box", invcalc::program, inverse_script,
     Ending::inside_last_box, presses},
    {"invcalc_nested_under_the_help_box", invcalc::program, inverse_script, Ending::inside_help_box,
     presses + 1},
    {"matops_nested", matops::program, operation_script, Ending::after_every_box, presses},
    {"matops_closed_inside_the_last_box", matops::program, operation_script,
     Ending::inside_last_box, presses},
    {"rankcalc_nested", rankcalc::program, rank_script, Ending::after_every_box, presses},
    {"rankcalc_closed_inside_the_last_box", rankcalc::program, rank_script, Ending::inside_last_box,
     presses},
};

INSTANTIATE_TEST_SUITE_P(EveryCalculator, Stress, testing::ValuesIn(cases), RowName());

} // namespace
