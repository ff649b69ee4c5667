// Checks a built Windows program of the calculator this tool is linked with.
//   <program>_resource_check <program.exe> <icon group id>
#include "program.h"
#include "resource_check.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

// Exit code 2 means a wrong command line; 1 means an unreadable file or a fault found; 0 means
// that both checks came back empty.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <program.exe> <icon group id>\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    try {
        // The whole file is held in memory, since the image is read by offsets. Bytes that are no
        // PE image throw here, before a check runs.
        const PeImage image(Bytes(std::istreambuf_iterator<char>(file), {}));
        std::vector<std::string> faults =
            check_program_resources(image, *find_dialog_template(IDD_MAIN), std::atoi(argv[2]));
        // Import faults join the resource faults, so one run reports both kinds.
        const std::vector<std::string> import_faults = check_imports(image);
        faults.insert(faults.end(), import_faults.begin(), import_faults.end());
        for (const std::string& fault : faults)
            std::cerr << argv[1] << ": " << fault << "\n";
        return faults.empty() ? 0 : 1;
    } catch (const std::runtime_error& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
}
