#include "resource_script.h"

#include "control_styles.h"
#include "gbk.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourceString, QuotesAndEscapesAsTheResourceCompilerReadsThem) {
    struct Case {
        std::string text, literal;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"计算", R"("计算")"},
        {R"(say "hi")", R"("say ""hi""")"},
        {R"(C:\icons\a.ico)", R"("C:\\icons\\a.ico")"},
        {"two\nlines", R"("two\nlines")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resource_string(c.text), c.literal) << c.text;
}

class ResourceScriptTest : public ::testing::Test {
  protected:
    std::string caption = gbk("矩阵求秩v1.0");
    std::string font = gbk("宋体");
    std::string group_text = gbk("输入矩阵");
    ResourceFiles files{104, "/icons/rank.ico", "/app.manifest"};

    DialogTemplate dialog(bool extended) const {
        return {101,
                caption.c_str(),
                control_style::main_dialog,
                276,
                161,
                font.c_str(),
                9,
                extended,
                {{-1, "BUTTON", group_text.c_str(), control_style::group_box, 16, 11, 152, 136},
                 {1004, "EDIT", "", control_style::matrix_edit, 23, 22, 137, 119}}};
    }
};

TEST_F(ResourceScriptTest, WritesTheDialogInLanguage2052WithItsIconAndManifest) {
    EXPECT_EQ(resource_script(dialog(false), files),
              "// Generated from the calculator's dialog description; do not edit.\n"
              "#pragma code_page(65001)\n"
              "LANGUAGE 4, 2\n"
              "\n"
              "101 DIALOG 0, 0, 276, 161\n"
              "STYLE 0x80C808C0\n"
              "CAPTION \"矩阵求秩v1.0\"\n"
              "FONT 9, \"宋体\"\n"
              "BEGIN\n"
              "    CONTROL \"输入矩阵\", -1, \"BUTTON\", 0x50000007, 16, 11, 152, 136\n"
              "    CONTROL \"\", 1004, \"EDIT\", 0x50B11084, 23, 22, 137, 119\n"
              "END\n"
              "\n"
              "104 ICON \"/icons/rank.ico\"\n"
              "1 24 \"/app.manifest\"\n");
}

TEST_F(ResourceScriptTest, ExtendedDialogsNameWeightSlantAndCharacterSetOfTheirFont) {
    const std::string script = resource_script(dialog(true), files);
    EXPECT_NE(script.find("101 DIALOGEX 0, 0, 276, 161\n"), std::string::npos) << script;
    EXPECT_NE(script.find("FONT 9, \"宋体\", 0, 0, 1\n"), std::string::npos) << script;
}

// The long box a program opens for results too large for the screen lives in the same script.
TEST_F(ResourceScriptTest, WritesTheProgramsOtherDialogsAfterItsMainOne) {
    DialogTemplate other = dialog(false);
    other.id = 201;
    other.caption = "";
    const std::string script = resource_script(dialog(true), files, {&other});
    const std::size_t main_dialog = script.find("101 DIALOGEX 0, 0, 276, 161\n");
    const std::size_t other_dialog = script.find("\n201 DIALOG 0, 0, 276, 161\n");
    ASSERT_NE(main_dialog, std::string::npos) << script;
    ASSERT_NE(other_dialog, std::string::npos) << script;
    EXPECT_LT(main_dialog, other_dialog);
    EXPECT_NE(script.find("CAPTION \"\"\nFONT 9, \"宋体\"\n", other_dialog), std::string::npos);
    EXPECT_LT(other_dialog, script.find("104 ICON"));
}

} // namespace
