// Each calculator's dialog template: caption, style, size, font and its controls in template
// order, as its program finds it by the resource id IDD_MAIN.
#include "detcalc.h"
#include "dialog_rules.h"
#include "eigcalc.h"
#include "invcalc.h"
#include "matops.h"
#include "program_tests.h"
#include "rankcalc.h"
#include "solvecalc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The style words, from the Windows flags themselves.
constexpr DWORD shown = WS_CHILD | WS_VISIBLE;
constexpr DWORD default_button = shown | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD button = shown | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD group = shown | BS_GROUPBOX;
constexpr DWORD flat_group = group | BS_FLAT;
constexpr DWORD edit = shown | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | ES_MULTILINE |
                       ES_AUTOHSCROLL | ES_WANTRETURN;
constexpr DWORD radio = shown | BS_AUTORADIOBUTTON; // one group, no tab stop
constexpr DWORD check_box = shown | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD main_frame =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT;

struct ProgramDialog {
    const char* name;
    const Program& program;
    DialogTemplate expected; // texts in UTF-8
    std::vector<int> tab_order;
};

void PrintTo(const ProgramDialog& dialog, std::ostream* out) {
    *out << dialog.name;
}

class Resources : public testing::TestWithParam<ProgramDialog> {};

TEST_P(Resources, MainDialogTemplate) {
    const Program& program = GetParam().program;
    const HINSTANCE instance = resource_instance(nullptr, program.main_dialog);
    EXPECT_EQ(find_dialog_template(instance, MAKEINTRESOURCEA(IDD_MAIN + 1)), nullptr);
    const DialogTemplate* t = find_dialog_template(instance, MAKEINTRESOURCEA(IDD_MAIN));
    ASSERT_NE(t, nullptr);
    expect_dialog_template(*t, GetParam().expected);
    // The shell answers presses of help_button_id with the help box: it must be the template's
    // 使用说明 button, and 0 in a program without one.
    int help_button = 0;
    for (const ControlTemplate& control : GetParam().expected.controls)
        if (std::string(control.text) == "使用说明")
            help_button = control.id;
    EXPECT_EQ(program.help_button_id, help_button);
}

// The dialog opens with the focus in the (first) matrix box, and Tab goes on as the controls
// are read: left to right, each column top to bottom, the options one group.
TEST_P(Resources, TabGoesInReadingOrderFromTheMatrixBox) {
    const DialogTemplate& t = GetParam().program.main_dialog;
    EXPECT_EQ(tab_order(t), GetParam().tab_order);
    ASSERT_NE(first_tab_stop(t), nullptr);
    EXPECT_EQ(first_tab_stop(t)->id, GetParam().tab_order.front());
    EXPECT_STREQ(first_tab_stop(t)->window_class, "EDIT");
}

// The ids are numbers, not the programs' constants (ID_CALCULATE, ID_MATRIX_EDIT, each
// ID_HELP_BUTTON), which the templates are written with: a constant that changes shows here.
const ProgramDialog program_dialogs[] = {
    {"detcalc",
     detcalc::program,
     {101,
      "分数列式计算器v1.1",
      main_frame | WS_MINIMIZEBOX,
      205,
      135,
      "Arial",
      9,
      true,
      {
          {1000, "BUTTON", "计算", default_button, 158, 37, 36, 15},
          {1004, "EDIT", "", edit | ES_AUTOVSCROLL, 16, 17, 122, 102},
          {-1, "BUTTON", "输入行列式", group, 8, 7, 138, 119},
          {1002, "BUTTON", "使用说明", default_button, 158, 103, 36, 12},
          {1020, "BUTTON", "显示步骤", check_box, 152, 120, 50, 10},
      }},
     {1004, 1000, 1002, 1020}},
    {"invcalc",
     invcalc::program,
     {101,
      "逆矩阵计算器v1.0",
      main_frame | WS_MINIMIZEBOX,
      231,
      158,
      "宋体",
      10,
      false,
      {
          {1000, "BUTTON", "计算", default_button, 165, 36, 43, 17},
          {-1, "BUTTON", "输入原矩阵", group, 17, 14, 134, 129},
          {1004, "EDIT", "", edit, 22, 26, 124, 112},
          {1005, "BUTTON", "使用说明", button, 166, 111, 43, 14},
          {1020, "BUTTON", "显示步骤", check_box, 162, 130, 56, 11},
      }},
     {1004, 1000, 1005, 1020}},
    // No minimise box.
    {"matops",
     matops::program,
     {101,
      "矩阵基本运算器v1.0",
      main_frame,
      328,
      192,
      "宋体",
      9,
      false,
      {
          {1000, "BUTTON", "计算", default_button, 261, 163, 50, 17},
          {-1, "BUTTON", "矩阵2", flat_group, 187, 23, 124, 124},
          {1004, "EDIT", "", edit, 195, 36, 108, 103},
          {1006, "EDIT", "", edit, 25, 36, 110, 105},
          {-1, "BUTTON", "矩阵1", flat_group, 17, 23, 124, 124},
          {1007, "BUTTON", "加法", radio, 149, 59, 30, 8},
          {1008, "BUTTON", "减法", radio, 149, 76, 30, 8},
          {1009, "BUTTON", "数乘", radio, 149, 107, 32, 8},
          {1011, "BUTTON", "乘法", radio, 149, 92, 29, 8},
          {1020, "BUTTON", "显示步骤", check_box, 197, 167, 52, 10},
      }},
     {1006, 1007, 1008, 1011, 1009, 1004, 1000, 1020}},
    {"rankcalc",
     rankcalc::program,
     {101,
      "矩阵求秩v1.0",
      main_frame | WS_MINIMIZEBOX,
      276,
      161,
      "宋体",
      9,
      false,
      {
          {1000, "BUTTON", "计算", default_button, 201, 30, 48, 19},
          {-1, "BUTTON", "输入矩阵", group, 16, 11, 152, 136},
          {1004, "EDIT", "", edit, 23, 22, 137, 119},
          {1005, "BUTTON", "秩", radio, 206, 88, 34, 11},
          {1006, "BUTTON", "特征值", radio, 206, 107, 39, 8},
          {1020, "BUTTON", "显示步骤", check_box, 201, 126, 52, 10},
      }},
     {1004, 1000, 1005, 1006, 1020}},
    // matops' boxes, A (ID_MATRIX_EDIT) on the left; the help button beside 计算.
    {"solvecalc",
     solvecalc::program,
     {101,
      "线性方程组求解器v1.0",
      main_frame | WS_MINIMIZEBOX,
      328,
      192,
      "宋体",
      9,
      false,
      {
          {1000, "BUTTON", "计算", default_button, 261, 163, 50, 17},
          {-1, "BUTTON", "系数矩阵", flat_group, 17, 23, 124, 124},
          {1004, "EDIT", "", edit, 25, 36, 108, 103},
          {-1, "BUTTON", "常数项", flat_group, 187, 23, 124, 124},
          {1003, "EDIT", "", edit, 195, 36, 108, 103},
          {1005, "BUTTON", "使用说明", button, 203, 163, 50, 17},
          {1020, "BUTTON", "显示步骤", check_box, 195, 150, 52, 10},
      }},
     {1004, 1003, 1020, 1005, 1000}},
    // rankcalc's frame, 使用说明 and 显示步骤 where its options are.
    {"eigcalc",
     eigcalc::program,
     {101,
      "特征值与特征向量计算器v1.0",
      main_frame | WS_MINIMIZEBOX,
      276,
      161,
      "宋体",
      9,
      false,
      {
          {1000, "BUTTON", "计算", default_button, 201, 30, 48, 19},
          {-1, "BUTTON", "输入方阵", group, 16, 11, 152, 136},
          {1004, "EDIT", "", edit, 23, 22, 137, 119},
          {1005, "BUTTON", "使用说明", button, 201, 100, 48, 17},
          {1020, "BUTTON", "显示步骤", check_box, 201, 126, 52, 10},
      }},
     {1004, 1000, 1005, 1020}},
};

INSTANTIATE_TEST_SUITE_P(EveryCalculator, Resources, testing::ValuesIn(program_dialogs), RowName());

} // namespace
