#include "commands.h"

#include "determinant_calculation.h"

#include <array>

std::span<const Command> commands() {
    static const std::array<Command, 1> all{{
        {"det", "[FILE]", "determinant of a square matrix", 1,
         [](std::span<const std::string> texts) { return calculate_determinant(texts[0]); }},
    }};
    return all;
}
