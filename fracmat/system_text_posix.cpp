/*
 * Passes arguments, file names and text through as plain bytes; POSIX streams translate no line
 * breaks, so nothing needs readying.
 */
#include "system_text.h"

void prepare_standard_streams() {}

std::vector<std::string> program_arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

std::FILE* open_for_reading(const std::string& name) {
    return std::fopen(name.c_str(), "rb");
}

void write_text(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}
