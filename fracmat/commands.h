// The calculations fracmat offers, each as the calculator would run it on its edit texts.
#pragma once

#include "result_box.h"
#include "working.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// A command's calculation on its edit texts; without the working, as the calculator answers
// with 显示步骤 unchecked.
class Calculation {
  public:
    Calculation() = default;
    // Any function of the edit texts and the working, as the commands' table writes them.
    template <typename Function> Calculation(Function run) : run_(std::move(run)) {}

    ResultBox operator()(std::span<const std::string> edit_texts,
                         Working working = Working::hidden) const {
        return run_(edit_texts, working);
    }

  private:
    std::function<ResultBox(std::span<const std::string> edit_texts, Working working)> run_;
};

struct Command {
    std::string_view name;
    std::string_view arguments; // for the usage text
    std::string_view summary;
    std::size_t inputs; // matrix texts the calculation takes
    Calculation run;
    std::string_view option = {}; // the one option the command takes, if any
    Calculation run_with_option = {};
    bool last_input_optional = false; // left out, it is an empty box
};

std::span<const Command> commands();

// The command called `name`, or nullptr.
const Command* find_command(std::string_view name);
