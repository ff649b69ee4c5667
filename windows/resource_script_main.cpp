// Writes the resource script of the calculator this tool is linked with.
//   <program>_resource_script <script.rc> <icon group id> <icon.ico> <manifest>
#include "program.h"
#include "resource_script.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: " << argv[0] << " <script.rc> <icon group id> <icon.ico> <manifest>\n";
        return 2;
    }
    const DialogTemplate* dialog = find_dialog_template(IDD_MAIN);
    if (dialog == nullptr) {
        std::cerr << argv[0] << ": the program has no main dialog\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << resource_script(*dialog, ResourceFiles{std::atoi(argv[2]), argv[3], argv[4]});
    return out.good() ? 0 : 1;
}
