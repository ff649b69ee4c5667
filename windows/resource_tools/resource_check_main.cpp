// Checks a built Windows program of one calculator.
//   resource_check <program> <program.exe> <icon group id>
#include "calculator_dialogs.h"
#include "long_box.h"
#include "resource_check.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

// Exits with 0 when the checks find no fault, 1 when they find some or a std::runtime_error cuts
// them short, and 2 when the argument count is wrong or no dialog matches the first argument, in
// which case the built program is never read.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " <program> <program.exe> <icon group id>\n";
        return 2;
    }
    const DialogTemplate* dialog = calculator_dialog_of_argument(argv[0], argv[1]);
    if (dialog == nullptr)
        return 2;
    try {
        const PeImage image(read_file_bytes(argv[2]));
        std::vector<std::string> faults =
            check_program_resources(image, *dialog, std::atoi(argv[3]), {&long_box_template()});
        const std::vector<std::string> import_faults = check_imports(image);
        // Both lists are joined before anything is printed, so one run reports resource and import
        // faults together.
        faults.insert(faults.end(), import_faults.begin(), import_faults.end());
        for (const std::string& fault : faults)
            std::cerr << argv[2] << ": " << fault << "\n";
        return faults.empty() ? 0 : 1;
    } catch (const std::runtime_error& error) {
        std::cerr << argv[2] << ": " << error.what() << "\n";
        return 1;
    }
}
