// Writes the resource script of one calculator.
//   resource_script <program> <script.rc> <icon group id> <icon.ico> <manifest>
#include "calculator_dialogs.h"
#include "long_box.h"
#include "resource_script.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: " << argv[0]
                  << " <program> <script.rc> <icon group id> <icon.ico> <manifest>\n";
        return 2;
    }
    const DialogTemplate* dialog = calculator_dialog_of_argument(argv[0], argv[1]);
    if (dialog == nullptr)
        return 2;
    std::ofstream out(argv[2], std::ios::binary);
    out << resource_script(*dialog, ResourceFiles{std::atoi(argv[3]), argv[4], argv[5]},
                           {&long_box_template()});
    return out.good() ? 0 : 1;
}
