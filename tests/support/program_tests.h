// Helpers for the calculators' program tests: the program run from start-up to its end as its
// WinMain runs it, its dialog template and help text checked, and matrix texts to type.
#pragma once

#include "calculator_dialog.h"
#include "dialog_template.h"
#include "gbk.h"
#include "headless_desktop.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

// Runs the program as its WinMain does, with `user` playing the dialog, which `dialog_seen`
// receives; the boxes shown, in order. The program must end by itself with exit code 0.
inline std::vector<ShownBox> run_program(const Program& program, headless::User user,
                                         HWND& dialog_seen) {
    auto on_open = std::move(user.on_dialog_open);
    user.on_dialog_open = [&dialog_seen, on_open](HWND dialog) {
        dialog_seen = dialog;
        if (on_open)
            on_open(dialog);
    };
    headless::reset(std::move(user));
    EXPECT_EQ(run_calculator(nullptr, program), 0);
    std::vector<ShownBox> shown;
    for (const headless::RecordedBox& box : headless::boxes()) {
        EXPECT_EQ(box.type, MB_OK);
        shown.push_back({box.owner != nullptr, utf8(box.caption), utf8(box.text)});
    }
    return shown;
}

// The rows of an identity-like matrix: ones on the diagonal, zeros elsewhere, each entry
// followed by a blank, rows separated by "\n".
inline std::string rows_of_ones(std::size_t rows, std::size_t columns) {
    std::string text;
    for (std::size_t r = 0; r < rows; ++r) {
        if (r > 0)
            text += "\n";
        for (std::size_t c = 0; c < columns; ++c)
            text += r == c ? "1 " : "0 ";
    }
    return text;
}

// A text typed into the matrix edit box just as it stands, and what the box it brings up shows.
struct TypedText {
    std::string typed; // bytes, line breaks as they are
    std::string shown; // UTF-8
};

// Types each text into ID_MATRIX_EDIT in turn and presses Calculate.
inline void expect_each_typed_text_shows(CalculatorDialog& dialog,
                                         std::span<const TypedText> cases) {
    for (const TypedText& c : cases) {
        headless::type_text(dialog.handle(), ID_MATRIX_EDIT, c.typed);
        EXPECT_EQ(dialog.calculate().text, c.shown) << c.typed.substr(0, 40);
    }
}

// The name of a row of a table of test cases, for INSTANTIATE_TEST_SUITE_P: its `name`.
struct RowName {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

// `expected` is written with UTF-8 texts; the template holds GBK.
inline void expect_dialog_template(const DialogTemplate& actual, const DialogTemplate& expected) {
    EXPECT_EQ(actual.id, expected.id);
    EXPECT_EQ(utf8(actual.caption), expected.caption);
    EXPECT_EQ(actual.style, expected.style);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
    EXPECT_EQ(utf8(actual.font_face), expected.font_face);
    EXPECT_EQ(actual.font_points, expected.font_points);
    EXPECT_EQ(actual.extended, expected.extended);
    ASSERT_EQ(actual.controls.size(), expected.controls.size());
    for (std::size_t i = 0; i < expected.controls.size(); ++i) {
        const ControlTemplate& c = actual.controls[i];
        const ControlTemplate& e = expected.controls[i];
        EXPECT_EQ(c.id, e.id) << "control " << i;
        EXPECT_EQ(std::string(c.window_class), e.window_class) << "control " << i;
        EXPECT_EQ(utf8(c.text), e.text) << "control " << i;
        EXPECT_EQ(c.style, e.style) << "control " << i;
        EXPECT_EQ(std::vector({c.x, c.y, c.width, c.height}),
                  std::vector({e.x, e.y, e.width, e.height}))
            << "control " << i;
    }
}

// Lines 1 to 10 as given; line 11 a contact line indented by four blanks, line 12 empty,
// line 13 a credit line indented by 37 blanks; no carriage return, no line feed at the end.
inline void expect_help_text(const std::string& utf8_text,
                             std::span<const char* const, 10> fixed_lines) {
    EXPECT_EQ(utf8_text.find('\r'), std::string::npos);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = utf8_text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(utf8_text.substr(start, end - start));
    lines.push_back(utf8_text.substr(start));
    ASSERT_EQ(lines.size(), 13u);
    for (std::size_t i = 0; i < fixed_lines.size(); ++i)
        EXPECT_EQ(lines[i], fixed_lines[i]) << "line " << i + 1;
    EXPECT_EQ(lines[10].find_first_not_of(' '), 4u);
    EXPECT_GT(lines[10].size(), 4u);
    EXPECT_EQ(lines[11], "");
    EXPECT_EQ(lines[12].find_first_not_of(' '), 37u);
    EXPECT_GT(lines[12].size(), 37u);
}
