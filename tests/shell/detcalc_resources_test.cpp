// detcalc's dialog template: caption, size, font and the four controls in template order.
#include "control_styles.h"
#include "detcalc.h"
#include "dialog_template.h"
#include "program_tests.h"

#include <gtest/gtest.h>

namespace {

TEST(DetcalcResources, MainDialogTemplate) {
    // The neighbouring id must find nothing, which shows that the lookup compares ids and does not
    // hand back its one template for whatever it is asked.
    EXPECT_EQ(find_dialog_template(IDD_MAIN + 1), nullptr);
    const DialogTemplate* t = find_dialog_template(IDD_MAIN);
    // Ends the test here on a null pointer, because the comparison below dereferences it.
    ASSERT_NE(t, nullptr);
    using namespace control_style;
    expect_dialog_template(*t,
                           {101,
                            "分数列式计算器v1.1",
                            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME |
                                DS_CENTER | DS_SETFONT,
                            205,
                            135,
                            "Arial",
                            9,
                            true,
                            {
                                {1000, "BUTTON", "计算", default_push_button, 158, 37, 36, 15},
                                {1004, "EDIT", "", matrix_edit | ES_AUTOVSCROLL, 16, 17, 122, 102},
                                {-1, "BUTTON", "输入行列式", group_box, 8, 7, 138, 119},
                                {1002, "BUTTON", "使用说明", default_push_button, 158, 103, 36, 12},
                            }});
    // The table above spells its ids as plain numbers. These checks tie the constants to the same
    // controls: 1000 is the 计算 button, 1004 the edit and 1002 the 使用说明 button.
    EXPECT_EQ(ID_CALCULATE, 1000);
    EXPECT_EQ(ID_MATRIX_EDIT, 1004);
    EXPECT_EQ(ID_HELP_BUTTON, 1002);
}

} // namespace
