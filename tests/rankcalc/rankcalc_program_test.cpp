// The rank calculator as a whole program: its dialog resource, its start-up and command
// routing through the real WinMain, presses while a result box is open, and fracmat's rank.
#include "commands.h"
#include "rank_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(RankProgram, DialogTemplateHasTheFiveControlsInTemplateOrder) {
    const DialogTemplate* t = find_dialog_template(IDD_MAIN);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(find_dialog_template(IDD_MAIN + 1), nullptr);
    EXPECT_EQ(utf8(t->caption), "矩阵求秩v1.0");
    EXPECT_EQ(t->style, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME |
                            DS_CENTER | DS_SETFONT);
    EXPECT_EQ(t->width, 276);
    EXPECT_EQ(t->height, 161);
    EXPECT_EQ(utf8(t->font_face), "宋体");
    EXPECT_EQ(t->font_points, 9);
    EXPECT_FALSE(t->extended);

    const DWORD child = WS_CHILD | WS_VISIBLE;
    const DWORD radio = child | BS_AUTORADIOBUTTON;
    const struct {
        int id;
        const char* window_class;
        const char* text;
        DWORD style;
        int x, y, width, height;
    } expected[] = {
        {ID_CALCULATE, "BUTTON", "计算", child | WS_TABSTOP | BS_DEFPUSHBUTTON, 201, 30, 48, 19},
        {-1, "BUTTON", "输入矩阵", child | BS_GROUPBOX, 16, 11, 152, 136},
        {ID_MATRIX_EDIT, "EDIT", "",
         child | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL |
             ES_WANTRETURN,
         23, 22, 137, 119},
        {ID_RANK, "BUTTON", "秩", radio, 206, 88, 34, 11},
        {ID_EIGENVALUES, "BUTTON", "特征值", radio | WS_DISABLED, 206, 107, 39, 8},
    };
    ASSERT_EQ(t->controls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ControlTemplate& c = t->controls[i];
        EXPECT_EQ(c.id, expected[i].id) << i;
        EXPECT_STREQ(c.window_class, expected[i].window_class) << i;
        EXPECT_EQ(utf8(c.text), expected[i].text) << i;
        EXPECT_EQ(c.style, expected[i].style) << i;
        EXPECT_EQ(std::tie(c.x, c.y, c.width, c.height),
                  std::tie(expected[i].x, expected[i].y, expected[i].width, expected[i].height))
            << i;
    }
}

TEST(RankProgram, WinMainWarnsThenRunsTheDialogUntilItIsClosed) {
    HWND seen = nullptr;
    headless::User user;
    user.on_dialog_open = [&](HWND dialog) {
        seen = dialog;
        headless::click(dialog, ID_CALCULATE); // nothing chosen yet
        headless::type_text(dialog, ID_MATRIX_EDIT, "1 2\r\n3 4");
        headless::click(dialog, ID_EIGENVALUES); // disabled: stays unchecked
        headless::click(dialog, ID_RANK);        // only checks it: no help button here
        for (int ignored : {IDOK, IDCANCEL, ID_MATRIX_EDIT, 1002})
            headless::send_command(dialog, ignored, BN_CLICKED);
        EXPECT_FALSE(headless::has_ended(dialog));
        EXPECT_EQ(IsDlgButtonChecked(dialog, ID_EIGENVALUES), BST_UNCHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, ID_RANK), BST_CHECKED);
        headless::send_command(dialog, ID_CALCULATE, 1); // any notification code calculates
        headless::close(dialog);
    };
    headless::reset(user);
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
    EXPECT_TRUE(headless::has_ended(seen));

    const auto& boxes = headless::boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(utf8(boxes[0].caption), "使用说明");
    EXPECT_EQ(utf8(boxes[0].text), "输完最后一行请不要换行，否则会计算错误!!");
    EXPECT_EQ(boxes[1].owner, seen);
    EXPECT_EQ(utf8(boxes[1].caption), "Error");
    EXPECT_EQ(utf8(boxes[1].text), "请选择计算方式");
    EXPECT_EQ(boxes[2].owner, nullptr);
    EXPECT_EQ(utf8(boxes[2].caption), "计算完毕");
    EXPECT_EQ(utf8(boxes[2].text), matrix_lines({"1 2", "0 -2"}) + rank_line(2));
}

TEST(RankProgram, APressWhileTheResultBoxIsOpenRunsToItsOwnEnd) {
    HWND dialog = nullptr;
    bool pressed_again = false;
    headless::User user;
    user.while_box_open = [&](const headless::RecordedBox&) {
        if (pressed_again)
            return;
        pressed_again = true;
        headless::type_text(dialog, ID_MATRIX_EDIT, "0 1 1\r\n0 1 1");
        headless::click(dialog, ID_CALCULATE);
    };
    headless::reset(user);
    dialog = headless::open_dialog(*find_dialog_template(IDD_MAIN), main_dialog_proc);
    headless::type_text(dialog, ID_MATRIX_EDIT, "1 2\r\n3 4");
    headless::click(dialog, ID_RANK);
    headless::click(dialog, ID_CALCULATE);

    const auto& boxes = headless::boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(utf8(boxes[0].text), matrix_lines({"1 2", "0 -2"}) + rank_line(2));
    EXPECT_EQ(utf8(boxes[1].text), matrix_lines({"0 1 1", "0 1 1"}) + rank_line(1));
}

TEST(RankProgram, FracmatRankPrintsWhatTheBoxShowsWithTheRankChosen) {
    const auto all = commands();
    const auto rank =
        std::find_if(all.begin(), all.end(), [](const Command& c) { return c.name == "rank"; });
    ASSERT_NE(rank, all.end());
    EXPECT_EQ(rank->inputs, 1u);
    RankDialog dialog;
    for (const char* rows : {"1 2\n3 4", "1/3 1/2\n1/4 1/5\n2 2", "", "1 2\n3 4/0"}) {
        const ShownBox shown = dialog.press(rows, rank_only);
        std::string typed = rows;
        for (std::size_t at = typed.find('\n'); at != std::string::npos;
             at = typed.find('\n', at + 2))
            typed.insert(at, "\r");
        const std::string texts[] = {typed};
        const ResultBox printed = rank->run(texts);
        EXPECT_EQ(utf8(printed.text), shown.text) << rows;
        EXPECT_EQ(printed.refused, shown.owned_by_dialog) << rows;
    }
}

} // namespace
