/*
 * Runs a calculator under a scripted user who presses Calculate a given number of times, then
 * checks each result box against the script. The user is driven by two callbacks, one for the
 * opened dialog and one for each open box. A press made from the box callback runs inside that
 * box, so unowned boxes nest while owned ones follow one another in a loop.
 */
#include "nested_presses.h"

#include "gbk.h"
#include "shell.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class PressingUser {
  public:
    PressingUser(const PressScript& script, int presses, Ending ending, int help_button_id)
        : script_(script), presses_(presses), ending_(ending), help_button_id_(help_button_id) {}

    headless::User user() {
        // Both callbacks capture this, so the object must stay alive and in place for the whole
        // run.
        return {.on_dialog_open = [this](HWND dialog) { on_dialog_open(dialog); },
                .while_box_open = [this](const headless::RecordedBox& box) { inside(box); }};
    }

    int deepest() const { return deepest_; }
    bool dialog_ended() const { return dialog_ != nullptr && headless::has_ended(dialog_); }

  private:
    void on_dialog_open(HWND dialog) {
        dialog_ = dialog;
        if (ending_ == Ending::inside_help_box)
            headless::click(dialog_, help_button_id_);
        else
            press_all();
    }

    void press_all() {
        while (pressed_ < presses_ && !closed_)
            press();
    }

    void press() {
        // Counted before the click, because the box callback runs during the click and reads the
        // count to number the next press.
        ++pressed_;
        script_.prepare(dialog_, pressed_);
        headless::click(dialog_, ID_CALCULATE);
    }

    void close() {
        // Set first, so that neither the loop nor an outer box presses again while the nesting
        // unwinds.
        closed_ = true;
        headless::close(dialog_);
    }

    void inside(const headless::RecordedBox& box) {
        if (dialog_ == nullptr)
            return; // the start-up warning, before the dialog opens
        // Under the help box, 200 owned results reach depth 2, but 200 unowned ones reach 201.
        ++open_;
        deepest_ = std::max(deepest_, open_);
        // With no press made yet, this can only be the help box.
        if (ending_ == Ending::inside_help_box && !closed_ && pressed_ == 0) {
            press_all();
            close();
        } else if (box.owner == nullptr && pressed_ < presses_ && !closed_) {
            press();
        } else if (ending_ == Ending::inside_last_box && pressed_ == presses_ && !closed_) {
            close();
        }
        --open_;
    }

    const PressScript& script_;
    const int presses_;
    const Ending ending_;
    const int help_button_id_;
    HWND dialog_ = nullptr;
    int pressed_ = 0;
    int open_ = 0;
    int deepest_ = 0;
    bool closed_ = false;
};

} // namespace

NestedRun run_presses(const Program& program, const PressScript& script, int presses,
                      Ending ending) {
    PressingUser user(script, presses, ending, program.help_button_id);
    headless::reset(user.user());
    const int exit_code = run_calculator(nullptr, program);
    return {headless::boxes(), exit_code, user.deepest(), user.dialog_ended()};
}

void expect_every_result_right(const NestedRun& run, const PressScript& script, int presses) {
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.dialog_ended);
    std::vector<const headless::RecordedBox*> results;
    for (const headless::RecordedBox& box : run.boxes)
        if (utf8(box.caption) == "计算完毕")
            results.push_back(&box);
    // Guards the indexing below, where result press - 1 belongs to that press: boxes must be
    // listed as they open, since nested ones close in reverse.
    ASSERT_EQ(results.size(), static_cast<std::size_t>(presses));
    for (int press = 1; press <= presses; ++press) {
        const headless::RecordedBox& box = *results[static_cast<std::size_t>(press - 1)];
        EXPECT_EQ(utf8(box.text), script.expected_text(press)) << "press " << press;
        EXPECT_EQ(box.owner != nullptr, script.result_owned_by_dialog) << "press " << press;
        EXPECT_EQ(box.type, static_cast<UINT>(MB_OK));
    }
}
