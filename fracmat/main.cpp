// fracmat: the calculators' computations on matrix text files, for scripts and checks.
// It prints exactly the text the calculator's message box would show, as UTF-8.

#include "code_page.h"
#include "commands.h"
#include "input_text.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int exit_refused = 1;
constexpr int exit_usage = 2;

void print_usage(std::ostream& out) {
    out << "usage: fracmat COMMAND [FILE...]\n"
           "Reads matrix text (one row per line, entries separated by blanks, fractions as a/b)\n"
           "from each FILE, or from standard input for '-' or a missing FILE, and prints the\n"
           "calculator's result. A refusal goes to standard error with exit status 1.\n\n"
           "commands:\n";
    for (const Command& c : commands())
        out << "  " << c.name << ' ' << c.arguments << "\n      " << c.summary << '\n';
    out << "  --help\n      this text\n";
}

std::optional<std::string> read_input(const std::string& name, bool& stdin_used) {
    std::ostringstream content;
    if (name == "-") {
        if (stdin_used) {
            std::cerr << "fracmat: standard input can be read only once\n";
            return std::nullopt;
        }
        stdin_used = true;
        content << std::cin.rdbuf();
    } else {
        std::ifstream file(name, std::ios::binary);
        if (!file) {
            std::cerr << "fracmat: cannot read " << name << ": " << std::strerror(errno) << '\n';
            return std::nullopt;
        }
        content << file.rdbuf();
    }
    return edit_text_from_file(content.str());
}

const Command* find_command(std::string_view name) {
    for (const Command& c : commands())
        if (c.name == name)
            return &c;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        print_usage(std::cout);
        return 0;
    }
    const Command* command = args.empty() ? nullptr : find_command(args[0]);
    if (command == nullptr) {
        if (!args.empty())
            std::cerr << "fracmat: unknown command '" << args[0] << "'\n";
        print_usage(std::cerr);
        return exit_usage;
    }
    std::vector<std::string> names(args.begin() + 1, args.end());
    if (command->inputs == 1 && names.empty())
        names.push_back("-");
    if (names.size() != command->inputs) {
        std::cerr << "fracmat: '" << command->name << "' takes " << command->arguments << '\n';
        return exit_usage;
    }
    std::vector<std::string> texts;
    bool stdin_used = false;
    for (const std::string& name : names) {
        std::optional<std::string> text = read_input(name, stdin_used);
        if (!text)
            return exit_usage;
        texts.push_back(std::move(*text));
    }
    const ResultBox box = command->run(texts);
    std::string shown = gbk_to_utf8(box.text);
    if (!shown.ends_with('\n'))
        shown += '\n';
    (box.refused ? std::cerr : std::cout) << shown;
    return box.refused ? exit_refused : 0;
}
