// The rank calculator as a whole program: presses while a result box is open, and fracmat's
// rank.
#include "commands.h"
#include "rank_dialog.h"

#include <gtest/gtest.h>

namespace {

using namespace rankcalc;

TEST(RankProgram, APressWhileTheResultBoxIsOpenRunsToItsOwnEnd) {
    HWND dialog = nullptr;
    bool pressed_again = false;
    headless::User user;
    // Runs while a box is up, so the second press happens inside the first one's call, before that
    // has returned. The captured handle is still null here and is filled in by open_dialog, ahead
    // of the first press.
    user.while_box_open = [&](const headless::RecordedBox&) {
        // The second press opens a box of its own, which calls this again; without the flag each
        // box would press once more without end.
        if (pressed_again)
            return;
        pressed_again = true;
        headless::type_text(dialog, ID_MATRIX_EDIT, "0 1 1\r\n0 1 1");
        headless::click(dialog, ID_CALCULATE);
    };
    headless::reset(user);
    dialog = headless::open_dialog(rankcalc::program.main_dialog, main_dialog_proc,
                                   reinterpret_cast<LPARAM>(&rankcalc::program));
    headless::type_text(dialog, ID_MATRIX_EDIT, "1 2\r\n3 4");
    headless::click(dialog, ID_RANK);
    headless::click(dialog, ID_CALCULATE);

    // The outer press comes first in the record: its box was already open, with its text fixed,
    // when the nested press replaced the typed matrix.
    const auto& boxes = headless::boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(utf8(boxes[0].text), matrix_lines({"1 2", "0 -2"}) + rank_line(2));
    EXPECT_EQ(utf8(boxes[1].text), matrix_lines({"0 1 1", "0 1 1"}) + rank_line(1));
}

TEST(RankProgram, FracmatRankPrintsWhatTheBoxShowsWithTheRankChosen) {
    const Command* rank = find_command("rank");
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->inputs, 1u);
    RankDialog dialog;
    for (const char* rows : {"1 2\n3 4", "1/3 1/2\n1/4 1/5\n2 2", "", "1 2\n3 4/0"}) {
        const ShownBox shown = dialog.press(rows, rank_only);
        std::string typed = rows;
        // Turns each LF into CR LF. In "1 2\n3 4" the LF is at 3; the insert moves it to 4, so the
        // search goes on from 5 and does not find it again.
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
