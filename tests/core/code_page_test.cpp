#include "code_page.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, RoundTripsChineseThroughGbk) {
    const std::string text = "行列式的值为 -217/6，①。";
    const std::string bytes = utf8_to_gbk(text);
    EXPECT_EQ(bytes.substr(0, 4), "\xD0\xD0\xC1\xD0"); // 行列
    EXPECT_EQ(gbk_to_utf8(bytes), text);
}

TEST(CodePage, ReplacesWhatCannotBeConverted) {
    EXPECT_EQ(utf8_to_gbk("a\xF0\x9F\x98\x80"
                          "b"),
              "a?b"); // an emoji has no GBK form
    EXPECT_EQ(gbk_to_utf8("a\xFF"
                          "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(gbk_to_utf8("x\xD0"), "x\xEF\xBF\xBD"); // a lead byte cut off at the end
}

} // namespace
