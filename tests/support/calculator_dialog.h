// A program's main dialog opened on the headless desktop, played as a user would: type into
// an edit box, choose a radio button, press Calculate and read the box that comes up.
#pragma once

#include "dialog_template.h"
#include "gbk.h"
#include "headless_desktop.h"
#include "program.h"
#include "shell.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

struct ShownBox {
    bool owned_by_dialog;
    std::string caption; // UTF-8
    std::string text;    // UTF-8
};

class CalculatorDialog {
  public:
    explicit CalculatorDialog(const Program& program) {
        headless::reset();
        handle_ = headless::open_dialog(program.main_dialog, main_dialog_proc,
                                        reinterpret_cast<LPARAM>(&program));
    }

    HWND handle() const { return handle_; }

    // Rows separated by "\n" in the test become the edit box's CR LF.
    void type(int id, std::string_view utf8_rows) {
        std::string text;
        for (char c : utf8_rows) {
            if (c == '\n')
                text += '\r';
            text += c;
        }
        headless::type_text(handle_, id, gbk(text));
    }

    void click(int id) { headless::click(handle_, id); }

    // Presses Calculate; exactly one box must come up.
    ShownBox calculate() {
        const std::size_t before = headless::boxes().size();
        headless::click(handle_, ID_CALCULATE);
        EXPECT_EQ(headless::boxes().size(), before + 1) << "one box per press";
        const headless::RecordedBox& box = headless::boxes().back();
        EXPECT_EQ(box.type, MB_OK);
        return {box.owner == handle_, utf8(box.caption), utf8(box.text)};
    }

  private:
    HWND handle_;
};
