// A user who keeps pressing Calculate: each press inside the box that the press before it
// brought up, as long as that box has no owner and so leaves the dialog usable, and otherwise
// after it is closed. The program runs as its WinMain runs it, on the headless desktop.
#pragma once

#include "headless_desktop.h"
#include "program.h"

#include <functional>
#include <string>
#include <vector>

// One program's part: what press number `press` (counted from 1) types and chooses, and the
// text (UTF-8) of the box it must bring up.
struct PressScript {
    std::function<void(HWND dialog, int press)> prepare;
    std::function<std::string(int press)> expected_text;
    bool result_owned_by_dialog;
};

// When the user closes the dialog.
enum class Ending {
    after_every_box, // once every box is closed again
    inside_last_box, // inside the box of the last press, with all the nested boxes open
    inside_help_box, // after pressing inside the help box, with the help box still open
};

struct NestedRun {
    std::vector<headless::RecordedBox> boxes; // every box shown, the start-up warning first
    int exit_code;
    int deepest_nesting; // the most boxes open at one time
    bool dialog_ended;
};

NestedRun run_presses(const Program& program, const PressScript& script, int presses,
                      Ending ending);

// Every result box shows its own press's result, with the right caption and owner, and the
// program ended with 0.
void expect_every_result_right(const NestedRun& run, const PressScript& script, int presses);
