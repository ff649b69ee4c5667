#include "input_text.h"

#include <gtest/gtest.h>

namespace {

TEST(EditTextFromFile, GivesTheEditBoxLineBreaksAndDropsTheFinalOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 2\n3 4\n", "1 2\r\n3 4"},
        {"1 2\r\n3 4\r\n", "1 2\r\n3 4"},
        {"1 2\n3 4", "1 2\r\n3 4"},
        {"1 2\n3 4\n\n", "1 2\r\n3 4\r\n"},
        {"\n", ""},
        {"", ""},
        {"1\r2", "1\r2"},
        {"1\r\n\n2", "1\r\n\r\n2"},
    };
    for (const auto& [file, edit] : cases)
        EXPECT_EQ(edit_text_from_file(file), edit) << file;
}

} // namespace
