// Prints what a built Windows program's main dialog is, as its resources hold it, for the Wine
// try-out, which finds the dialog by its caption and clicks its controls by their places:
//   program_dialog <program.exe>
// writes one line, the caption (UTF-8), its width and its height in dialog units, tab-separated.
#include "dialog_resource.h"
#include "program.h"

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <program.exe>\n";
        return 2;
    }
    try {
        const PeImage image(read_file_bytes(argv[1]));
        const auto by_language = image.resource(resource_type_dialog, IDD_MAIN);
        if (by_language.empty()) {
            std::cerr << argv[1] << ": no dialog " << IDD_MAIN << "\n";
            return 1;
        }
        const CompiledDialog dialog = read_dialog_resource(by_language.begin()->second);
        std::cout << dialog.caption << '\t' << dialog.width << '\t' << dialog.height << '\n';
        return 0;
    } catch (const std::runtime_error& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
}
