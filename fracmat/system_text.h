// Where fracmat meets the system: its arguments, the files it opens and the text it writes,
// all UTF-8 inside fracmat. On Linux they are bytes as they are; on Windows the arguments and
// file names come as UTF-16, and a console is written in UTF-16 so that Chinese shows whatever
// the console's code page, while a redirected stream gets UTF-8 bytes as on Linux.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Readies the standard streams: bytes in and out, no line-break translation.
void prepare_standard_streams();

// The arguments after the program's name.
std::vector<std::string> program_arguments(int argc, char** argv);

// The file for reading, as std::fopen does.
std::FILE* open_for_reading(const std::string& name);

// Writes the text to stdout or stderr.
void write_text(std::FILE* stream, std::string_view text);
