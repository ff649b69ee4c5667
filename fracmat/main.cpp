// fracmat: the calculators' computations on matrix text files, for scripts and checks.
// It prints exactly the text the calculator's message box would show, as UTF-8.
//
// Exit status: 0 a result, 1 a refusal, 2 a usage, input or output error. Every message on
// standard error starts with "fracmat: ", then the name of the file it concerns, if any. Notes
// on text the calculators read otherwise than it was probably meant go there too, and change
// neither the output nor the status.

#include "code_page.h"
#include "commands.h"
#include "core_texts.h"
#include "input_text.h"
#include "reading_notes.h"
#include "system_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int exit_refused = 1;
constexpr int exit_trouble = 2;

void print_usage() {
    std::string usage =
        "usage: fracmat COMMAND [--steps[=latex]] [FILE...]\n"
        "Reads matrix text (one row per line, entries separated by blanks, fractions\n"
        "as a/b or decimals) from each FILE, or from standard input for '-' or a\n"
        "missing FILE, and prints the calculator's result. Files may be UTF-8, UTF-16\n"
        "with a byte-order mark, or GBK. Text the calculators read otherwise than it\n"
        "looks (a second point or a letter in a number, a line without numbers) is\n"
        "noted on standard error.\n"
        "--steps prints the working before the result (the calculator's 显示步骤),\n"
        "--steps=latex the working as LaTeX (amsmath).\n\n"
        "commands:\n";
    for (const Command& c : commands())
        usage += "  " + std::string(c.name) + ' ' + std::string(c.arguments) + "\n      " +
                 std::string(c.summary) + '\n';
    usage += "  --help\n      this text\n"
             "  --version\n      the version\n\n"
             "Exit status: 0 a result, 1 a refusal (on standard error), 2 a usage, input or\n"
             "output error.\n";
    write_text(stdout, usage);
}

// "fracmat: [name: ]message" on standard error.
void complain(const std::string& name, const std::string& message) {
    write_text(stderr, "fracmat: " + (name.empty() ? "" : name + ": ") + message + '\n');
}

int usage_error(const std::string& problem) {
    complain("", problem);
    write_text(stderr, "Try 'fracmat --help'.\n");
    return exit_trouble;
}

// The whole content of the file `name` ("-" for standard input), or nullopt after saying why
// it cannot be read.
std::optional<std::string> read_file(const std::string& name) {
    std::FILE* file = name == "-" ? stdin : open_for_reading(name);
    if (file == nullptr) {
        complain(name, std::strerror(errno));
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    std::size_t got;
    errno = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        content.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    if (file != stdin)
        std::fclose(file);
    if (failed) {
        complain(name, std::strerror(error != 0 ? error : EIO));
        return std::nullopt;
    }
    return content;
}

std::string shown_name(const std::string& name) {
    return name == "-" ? "standard input" : name;
}

int run(std::vector<std::string> args) {
    if (args.empty())
        return usage_error("missing command");
    if (args[0] == "--help" || args[0] == "-h") {
        print_usage();
        return 0;
    }
    if (args[0] == "--version") {
        write_text(stdout, "fracmat (fracmat-calculators) " FRACMAT_VERSION "\n");
        return 0;
    }
    const Command* command = find_command(args[0]);
    if (command == nullptr)
        return usage_error((args[0].starts_with('-') ? "unknown option '" : "unknown command '") +
                           args[0] + "'");
    std::vector<std::string> names(args.begin() + 1, args.end());
    Working working = Working::hidden;
    std::erase_if(names, [&](const std::string& name) {
        if (name == "--steps")
            working = Working::shown;
        else if (name == "--steps=latex")
            working = Working::latex;
        else
            return false;
        return true;
    });
    const bool option_given =
        !command->option.empty() && !names.empty() && names.front() == command->option;
    if (option_given)
        names.erase(names.begin());
    for (const std::string& name : names)
        if (name.starts_with('-') && name != "-")
            return usage_error("unknown option '" + name + "'");
    if (command->inputs == 1 && names.empty())
        names.push_back("-");
    const bool last_left_out = command->last_input_optional && names.size() + 1 == command->inputs;
    if (names.size() != command->inputs && !last_left_out)
        return usage_error("'" + std::string(command->name) + "' takes " +
                           std::string(command->arguments));
    std::vector<std::string> texts;
    bool stdin_used = false;
    for (const std::string& name : names) {
        if (name == "-" && std::exchange(stdin_used, true))
            return usage_error("standard input can be read only once");
        const std::optional<std::string> content = read_file(name);
        if (!content)
            return exit_trouble;
        const std::optional<std::string> text = gbk_text_from_file(*content);
        if (!text) {
            complain(name, "not UTF-8, UTF-16 or GBK text");
            return exit_trouble;
        }
        texts.push_back(edit_text_from_file(*text));
        std::string notes; // written at once: a text may have a note for every entry
        for (const ReadingNote& note : reading_notes(texts.back()))
            notes += "fracmat: " + shown_name(name) + ":" + std::to_string(note.line) + ": " +
                     note.text + '\n';
        write_text(stderr, notes);
    }
    if (last_left_out)
        texts.emplace_back();
    const ResultBox box = (option_given ? command->run_with_option : command->run)(texts, working);
    std::string shown = gbk_to_utf8(box.text);
    if (box.refused && box.shows_working) {
        // The working of a refused calculation (a singular inverse's steps) is output like
        // any other; only the refusal after its blank line goes to standard error.
        const std::size_t blank_line = shown.rfind("\n\n");
        write_text(stdout, shown.substr(0, blank_line + 1));
        shown.erase(0, blank_line + 2);
    }
    if (shown.ends_with('\n'))
        shown.pop_back();
    if (box.refused) {
        if (box.text == core_texts::sizes_do_not_fit) {
            std::string sizes;
            for (std::size_t i = 0; i < names.size(); ++i)
                sizes += (i == 0 ? "" : ", ") + shown_name(names[i]) + " is " +
                         matrix_size_text(texts[i]);
            complain("", sizes + " (rows x columns)");
        }
        // A refusal names the file when there is just one, read from a file.
        complain(names.size() == 1 && names[0] != "-" ? names[0] : "", shown);
        return exit_refused;
    }
    write_text(stdout, shown + '\n');
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    prepare_standard_streams();
    const int status = run(program_arguments(argc, argv));
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        complain("write error", std::strerror(errno != 0 ? errno : EIO));
        return exit_trouble;
    }
    return status;
}
