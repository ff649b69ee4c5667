// The basic operations calculator as its user meets it: two boxes, a radio button, Calculate.
#include "calculator_dialog.h"
#include "matops.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

using namespace matops;

constexpr int no_choice = 0;

struct Press {
    int button; // the radio button clicked before Calculate, or no_choice
    std::string left;
    std::string right;
    std::string shown;
};

// Each press on a freshly opened dialog, so that no earlier choice stays checked.
ShownBox press(const Press& p) {
    CalculatorDialog dialog(matops::program);
    if (p.button != no_choice)
        dialog.click(p.button);
    dialog.type(ID_MATRIX1_EDIT, p.left);
    dialog.type(ID_MATRIX_EDIT, p.right);
    return dialog.calculate();
}

// Every press shows its text in a box with this caption and this owner.
void expect_each_shows(std::span<const Press> presses, const char* caption, bool owned_by_dialog) {
    for (const Press& p : presses) {
        const ShownBox box = press(p);
        const std::string context = "button " + std::to_string(p.button) + ", left [" + p.left +
                                    "], right [" + p.right + "]";
        EXPECT_EQ(box.text, p.shown) << context;
        EXPECT_EQ(box.caption, caption) << context;
        EXPECT_EQ(box.owned_by_dialog, owned_by_dialog) << context;
    }
}

TEST(MatrixOperations, ShowTheResultInAnUnownedBox) {
    const Press presses[] = {
        {ID_OP_ADD, "1/2 2\n3 -4/6", "1/3 1\n0 2/3", "5/6 3 \n3 0 \n"},
        {ID_OP_ADD, "1 2\n3 4", " 5 6\n7 8", "6 8 \n10 12 \n"},
        {ID_OP_ADD, "1 2\n3 4", "5 6\n7 8\n", "6 8 \n10 12 \n"}, // a final line break is no row
        {ID_OP_MULTIPLY, "0.5 1.5", "2\n-0.5", "1/4 \n"},
        {ID_OP_ADD, "", "", "\n"},
        {ID_OP_ADD, "2/4 -3/9", "0 0", "1/2 -1/3 \n"},
        {ID_OP_ADD, "4294967296 1", "4294967296 -1", "8589934592 0 \n"},
        // A short row's missing entry is zero, not whatever an earlier press left.
        {ID_OP_ADD, "1 2\n3", "1 1\n1 1", "2 3 \n4 1 \n"},
        // A zero denominator outside the columns taken from the first line is never read.
        {ID_OP_ADD, "1 2\n3 4 5/0", "1 1\n1 1", "2 3 \n4 5 \n"},
        {ID_OP_SUBTRACT, "1 1/2", "1/3 1/2", "2/3 0 \n"},
        {ID_OP_SUBTRACT, "1/3", "1/2", "-1/6 \n"},
        {ID_OP_SUBTRACT, "-1/2 -3\n0 5", "-1/2 3\n-7/3 5", "0 -6 \n7/3 0 \n"},
        {ID_OP_SCALE, "1/2 2\n3 -4/6", "2/3", "1/3 4/3 \n2 -4/9 \n"},
        {ID_OP_SCALE, "1 -2", "-1/2", "-1/2 1 \n"},
        {ID_OP_SCALE, "1", "2 5\n7 9", "2 \n"},
        {ID_OP_SCALE, "6/4 1/3", "2/3", "1 2/9 \n"},
        {ID_OP_SCALE, "1/2 3", "0/5", "0 0 \n"},
        {ID_OP_SCALE, "1 2", "", "0 0 \n"},
        {ID_OP_SCALE, "3", "1 2/0", "3 \n"},
        {ID_OP_SCALE, "3 4", "1\n\n\n\n", "3 4 \n"},
        {ID_OP_MULTIPLY, "1 2 3\n4 5 6", "1 2\n3 4\n5 6", "22 28 \n49 64 \n"},
        {ID_OP_MULTIPLY, "1/2 1/3\n1 1", "1/2 1/4\n3 6", "5/4 17/8 \n7/2 25/4 \n"},
        {ID_OP_MULTIPLY, "1/2 1/3", "2\n3", "2 \n"},
        {ID_OP_MULTIPLY, "1 -1", "1\n1", "0 \n"},
        {ID_OP_MULTIPLY, "5", "", "\n"},
        {ID_OP_MULTIPLY, "5\n6", "", "\n\n"},
        {ID_OP_MULTIPLY, "65536", "65536", "4294967296 \n"},
    };
    expect_each_shows(presses, "计算完毕", false);
}

// Twenty-one rows of one entry, or one row of twenty-one entries.
std::string past_the_grid(bool rows) {
    std::string text = "1";
    for (int i = 0; i < 20; ++i)
        text += rows ? "\n1" : " 1";
    return text;
}

TEST(MatrixOperations, RefuseInABoxOwnedByTheDialog) {
    const std::string tall = past_the_grid(true), wide = past_the_grid(false);
    const Press presses[] = {
        {no_choice, "1 2", "3 4", "请选择计算方式"},
        {no_choice, "1 2\n3 4", "5 6 7", "请选择计算方式"},
        {no_choice, tall, "1/0", "请选择计算方式"},
        {ID_OP_ADD, "1 2\n3 4", "5 6 7\n7 8 9", "矩阵有误"},
        {ID_OP_SUBTRACT, "1 2\n3 4", "5 6 7\n7 8 9", "矩阵有误"},
        {ID_OP_ADD, "1 2\n3 4", "5 6\n7 8\n\n9 10", "矩阵有误"},
        {ID_OP_SUBTRACT, "1 2", "1\n2", "矩阵有误"},
        {ID_OP_MULTIPLY, "1 2 3\n4 5 6", "1 2\n3 4", "矩阵有误"},
        {ID_OP_MULTIPLY, "1 2", "1 2", "矩阵有误"},
        // The sizes are judged before the grid limit and the denominators.
        {ID_OP_ADD, tall, "1", "矩阵有误"},
        {ID_OP_MULTIPLY, "1/0 2", "3", "矩阵有误"},
        // Either box past the grid is refused, whatever the operation reads of it.
        {ID_OP_SCALE, tall, "2", "矩阵不能超过20行20列"},
        {ID_OP_SCALE, "2", wide, "矩阵不能超过20行20列"},
        {ID_OP_SCALE, "2", tall + "/0", "矩阵不能超过20行20列"},
        {ID_OP_ADD, wide, wide, "矩阵不能超过20行20列"},
        {ID_OP_MULTIPLY, wide, tall, "矩阵不能超过20行20列"},
        {ID_OP_ADD, "1/0 2", "1/2 1", "分母不能为0"},
        {ID_OP_SUBTRACT, "1/2 1", "1 3/", "分母不能为0"},
        {ID_OP_SCALE, "3", "1/0", "分母不能为0"},
        {ID_OP_SCALE, "3", "/", "分母不能为0"},
        {ID_OP_SCALE, "1 2\n3 4/0", "2", "分母不能为0"},
        {ID_OP_MULTIPLY, "1 2", "1\n2/0", "分母不能为0"},
        {ID_OP_MULTIPLY, "1/0 2", "1\n2", "分母不能为0"},
    };
    expect_each_shows(presses, "Error", true);
}

TEST(MatrixOperations, ReadTheWholeTextOfEachBox) {
    // Far beyond what one fixed-size edit buffer would hold.
    std::string left = "1", right = "2";
    for (int column = 2; column <= 20; ++column) {
        left += " 1000000000000000000000/3";
        right += " -1000000000000000000000/3";
    }
    std::string sum = "3 ";
    for (int column = 2; column <= 20; ++column)
        sum += "0 ";
    ASSERT_GT(left.size(), 400u);
    EXPECT_EQ(press({ID_OP_ADD, left, right, ""}).text, sum + "\n");
}

TEST(MatopsProgram, AsksTheRadioButtonsAtEveryPress) {
    CalculatorDialog dialog(matops::program);
    dialog.type(ID_MATRIX1_EDIT, "1 2\n3 4");
    dialog.type(ID_MATRIX_EDIT, "1 0\n0 1");
    dialog.click(ID_OP_MULTIPLY);
    EXPECT_EQ(dialog.calculate().text, "1 2 \n3 4 \n");
    dialog.click(ID_OP_SUBTRACT);
    EXPECT_EQ(dialog.calculate().text, "0 2 \n3 3 \n");
    // Unchecked behind the calculator's back, as BM_SETCHECK would.
    headless::set_checked(dialog.handle(), ID_OP_SUBTRACT, false);
    EXPECT_EQ(dialog.calculate().text, "请选择计算方式");
    // With two buttons checked each step runs for its own button: scale, then add.
    dialog.type(ID_MATRIX_EDIT, "2 0\n0 2");
    headless::set_checked(dialog.handle(), ID_OP_SCALE, true);
    headless::set_checked(dialog.handle(), ID_OP_ADD, true);
    EXPECT_EQ(dialog.calculate().text, "4 4 \n6 10 \n");
    // Difference then product: (left - right) x (-right).
    headless::set_checked(dialog.handle(), ID_OP_SCALE, false);
    headless::set_checked(dialog.handle(), ID_OP_ADD, false);
    headless::set_checked(dialog.handle(), ID_OP_SUBTRACT, true);
    headless::set_checked(dialog.handle(), ID_OP_MULTIPLY, true);
    EXPECT_EQ(dialog.calculate().text, "2 -4 \n-6 -4 \n");
}

TEST(MatopsProgram, APressWhileAResultIsShownRunsOnItsOwnData) {
    HWND dialog = nullptr;
    bool pressed_again = false;
    headless::reset({.on_dialog_open = {}, .while_box_open = [&](const headless::RecordedBox&) {
                         if (pressed_again)
                             return;
                         pressed_again = true;
                         headless::type_text(dialog, ID_MATRIX1_EDIT, "5");
                         headless::type_text(dialog, ID_MATRIX_EDIT, "7");
                         headless::click(dialog, ID_OP_MULTIPLY);
                         headless::click(dialog, ID_CALCULATE);
                     }});
    dialog = headless::open_dialog(matops::program.main_dialog, main_dialog_proc,
                                   reinterpret_cast<LPARAM>(&matops::program));
    headless::type_text(dialog, ID_MATRIX1_EDIT, "1 2\r\n3 4");
    headless::type_text(dialog, ID_MATRIX_EDIT, "1 1\r\n1 1");
    headless::click(dialog, ID_OP_ADD);
    headless::click(dialog, ID_CALCULATE);

    const auto& boxes = headless::boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "2 3 \n4 5 \n");
    EXPECT_EQ(boxes[1].text, "35 \n");
    EXPECT_EQ(boxes[1].owner, nullptr);
}

} // namespace
